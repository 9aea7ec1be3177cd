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

bool isLatinLetterOrDigit(unsigned char byte)
{
    return (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

// The words of a text of Latin and Russian letters only (a directory's
// names nearly always are) split here, as unicode61 splits and folds them,
// without its tables: a build of a large directory spends a third of its time
// in the tokenizer. Any other letter leaves the text to unicode61. False where
// it was left.
bool tokenizeRussian(const char* text, int size, void* context, TokenCallback callback, int* rc)
{
    // Looked through first, so that a text left to unicode61 gave no token yet.
    int run = 0;
    for (int i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            run = isLatinLetterOrDigit(byte) ? run + 1 : 0;
        } else {
            // А to я, Ѐ to џ: two bytes, D0 80 to D1 9F.
            const auto next = i + 1 < size ? static_cast<unsigned char>(text[i + 1]) : 0;
            if (!((byte == 0xD0 && next >= 0x80 && next <= 0xBF) || (byte == 0xD1 && next >= 0x80 && next <= 0x9F)))
                return false;
            run += 2;
            ++i;
        }
        if (run > kLongestToken)
            return false;
    }
    char token[kLongestToken];
    int length = 0;
    int start = 0;
    const auto flush = [&](int end) {
        if (length > 0 && *rc == SQLITE_OK)
            *rc = callback(context, 0, token, length, start, end);
        length = 0;
    };
    for (int i = 0; i < size && *rc == SQLITE_OK;) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            if (!isLatinLetterOrDigit(byte)) {
                flush(i);
                ++i;
                continue;
            }
            if (length == 0)
                start = i;
            token[length++] = char(byte >= 'A' && byte <= 'Z' ? byte + 32 : byte);
            ++i;
            continue;
        }
        char32_t letter = (char32_t(byte & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
        if (letter >= 0x410 && letter <= 0x42F)
            letter += 0x20;
        else if (letter >= 0x400 && letter <= 0x40F)
            letter += 0x50;
        if (letter == 0x451) // ё
            letter = 0x435;
        if (length == 0)
            start = i;
        token[length++] = char(0xC0 | (letter >> 6));
        token[length++] = char(0x80 | (letter & 0x3F));
        i += 2;
    }
    flush(size);
    return true;
}

int tokenize(Fts5Tokenizer* handle, void* context, int flags, const char* text, int size, TokenCallback callback)
{
    auto* tokenizer = reinterpret_cast<Tokenizer*>(handle);
    if (tokenizer->documents && (flags & FTS5_TOKENIZE_DOCUMENT))
        ++*tokenizer->documents;
    int rc = SQLITE_OK;
    if (tokenizeRussian(text, size, context, callback, &rc) || rc != SQLITE_OK)
        return rc;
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
