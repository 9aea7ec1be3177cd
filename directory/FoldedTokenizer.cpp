#include "directory/FoldedTokenizer.h"

#include <sqlite3.h>

#include <cstring>

namespace {

// ё (U+0451) and е (U+0435) in UTF-8: the same length, so a token is mended in
// place. unicode61 has made Ё lower case already.
constexpr unsigned char kYo[] = {0xD1, 0x91};
constexpr unsigned char kYe[] = {0xD0, 0xB5};

// The longest token mended on the stack; FTS5 itself never indexes a token
// longer than this.
constexpr int kLongestToken = 1024;

struct Registration {
    fts5_api* api = nullptr;
    qint64* documents = nullptr;
};

struct Tokenizer {
    fts5_tokenizer unicode61{};
    Fts5Tokenizer* inner = nullptr;
    qint64* documents = nullptr;
};

using TokenCallback = int (*)(void*, int, const char*, int, int, int);

struct Passing {
    void* context;
    TokenCallback callback;
};

int passFolded(void* passing, int flags, const char* token, int size, int start, int end)
{
    const auto* to = static_cast<const Passing*>(passing);
    const char* yo = size >= 2 ? static_cast<const char*>(memmem(token, std::size_t(size), kYo, 2)) : nullptr;
    if (!yo || size > kLongestToken)
        return to->callback(to->context, flags, token, size, start, end);
    char mended[kLongestToken];
    std::memcpy(mended, token, std::size_t(size));
    for (int i = int(yo - token); i + 1 < size; ++i) {
        if (static_cast<unsigned char>(mended[i]) == kYo[0] && static_cast<unsigned char>(mended[i + 1]) == kYo[1]) {
            mended[i] = char(kYe[0]);
            mended[i + 1] = char(kYe[1]);
            ++i;
        }
    }
    return to->callback(to->context, flags, mended, size, start, end);
}

int create(void* userData, const char**, int, Fts5Tokenizer** out)
{
    auto* registration = static_cast<Registration*>(userData);
    auto* tokenizer = new Tokenizer;
    tokenizer->documents = registration->documents;
    void* innerData = nullptr;
    int rc = registration->api->xFindTokenizer(registration->api, "unicode61", &innerData, &tokenizer->unicode61);
    if (rc == SQLITE_OK) {
        const char* arguments[] = {"remove_diacritics", "0"};
        rc = tokenizer->unicode61.xCreate(innerData, arguments, 2, &tokenizer->inner);
    }
    if (rc != SQLITE_OK) {
        delete tokenizer;
        return rc;
    }
    *out = reinterpret_cast<Fts5Tokenizer*>(tokenizer);
    return SQLITE_OK;
}

void destroy(Fts5Tokenizer* handle)
{
    auto* tokenizer = reinterpret_cast<Tokenizer*>(handle);
    tokenizer->unicode61.xDelete(tokenizer->inner);
    delete tokenizer;
}

int tokenize(Fts5Tokenizer* handle, void* context, int flags, const char* text, int size, TokenCallback callback)
{
    auto* tokenizer = reinterpret_cast<Tokenizer*>(handle);
    if (tokenizer->documents && (flags & FTS5_TOKENIZE_DOCUMENT))
        ++*tokenizer->documents;
    Passing passing{context, callback};
    return tokenizer->unicode61.xTokenize(tokenizer->inner, &passing, flags, text, size, passFolded);
}

void forget(void* registration)
{
    delete static_cast<Registration*>(registration);
}

fts5_api* fts5Of(sqlite3* db)
{
    fts5_api* api = nullptr;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "select fts5(?1)", -1, &statement, nullptr) == SQLITE_OK) {
        sqlite3_bind_pointer(statement, 1, &api, "fts5_api_ptr", nullptr);
        sqlite3_step(statement);
    }
    sqlite3_finalize(statement);
    return api;
}

} // namespace

int FoldedTokenizer::registerWith(sqlite3* db, qint64* documents)
{
    fts5_api* api = fts5Of(db);
    if (!api || api->iVersion < 2)
        return SQLITE_ERROR;
    auto* registration = new Registration{api, documents};
    fts5_tokenizer methods{create, destroy, tokenize};
    const int rc = api->xCreateTokenizer(api, kName, registration, &methods, forget);
    if (rc != SQLITE_OK)
        delete registration;
    return rc;
}
