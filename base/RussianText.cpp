#include "base/RussianText.h"

#include "base/AppError.h"
#include "base/LetterCase.h"

#include <sqlite3.h>
#include <unicode/ucol.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <new>
#include <vector>

namespace RussianText {

namespace {

// The Russian order of ICU's collator: case ignored (the secondary strength
// still tells е from ё, so Ё stands beside Е), digits as characters, blanks
// and punctuation counted, texts compared in their canonical form. Opened once
// and only read afterwards; null if ICU cannot open it.
UCollator* openCollator()
{
    UErrorCode status = U_ZERO_ERROR;
    UCollator* collator = ucol_open("ru", &status);
    ucol_setAttribute(collator, UCOL_STRENGTH, UCOL_SECONDARY, &status);
    ucol_setAttribute(collator, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
    ucol_setAttribute(collator, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    ucol_setAttribute(collator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    if (U_FAILURE(status)) {
        ucol_close(collator);
        return nullptr;
    }
    return collator;
}

const UCollator* collator()
{
    static const UCollator* const instance = openCollator();
    return instance;
}

// The collator's answer as a sign. An empty text sorts before every other one,
// even one made only of characters the collator ignores (control characters).
int orderOf(qsizetype sizeA, qsizetype sizeB, UCollationResult result)
{
    if (sizeA == 0 || sizeB == 0)
        return sizeA ? 1 : sizeB ? -1 : 0;
    return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
}

// --- Collation -------------------------------------------------------------

// The collation as SQLite calls it: ICU reads the UTF-8 texts where they lie,
// so nothing is decoded or allocated here and nothing can throw. SQLite takes no
// error from a collation; where ICU fails (only when memory runs out), the
// statement is interrupted, so that the store refuses it with its own error
// rather than going on in a wrong order.
int collate(void* connection, int sizeA, const void* a, int sizeB, const void* b)
{
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result = sizeA == 0 || sizeB == 0
        ? UCOL_EQUAL
        : ucol_strcollUTF8(collator(), static_cast<const char*>(a), sizeA, static_cast<const char*>(b), sizeB,
                           &status);
    if (U_FAILURE(status) && connection)
        sqlite3_interrupt(static_cast<sqlite3*>(connection));
    return orderOf(sizeA, sizeB, result);
}

// --- like() ----------------------------------------------------------------

// Reads one code point of UTF-8. A byte that does not begin a valid sequence
// reads as itself above the Unicode range (0x110000 + byte), one byte at a
// time, so that it still equals only the same byte.
inline char32_t nextCodePoint(const unsigned char*& p, const unsigned char* end)
{
    const unsigned char b = *p;
    if (b < 0x80) {
        ++p;
        return b;
    }
    const int length = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    bool valid = length > 0 && end - p >= length;
    char32_t c = b & (0x7F >> length);
    for (int i = 1; valid && i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            valid = false;
        else
            c = (c << 6) | (p[i] & 0x3F);
    }
    if (!valid) {
        ++p;
        return char32_t(0x110000 + b);
    }
    p += length;
    return c;
}

// "_" in a compiled pattern: any one character.
constexpr char32_t kAnyOne = 0xFFFFFFFEu;

// A character as the directory's search compares it: case folded, and Ё and ё
// searched as е, so that a name typed without the dots finds one written with
// them and the other way round. The street list's selection folds case alone.
inline char32_t searchFold(char32_t c)
{
    return c == 0x401 || c == 0x451 ? char32_t(0x435) : foldCase(c);
}

// Decodes UTF-8 into folded code points (nextCodePoint for what is malformed).
template <typename Out>
void decodeFolded(const unsigned char* p, const unsigned char* end, Out&& out)
{
    while (p < end) {
        const char32_t c = nextCodePoint(p, end);
        out(c < 0x110000 ? searchFold(c) : c);
    }
}

// A pattern split at its "%": the pieces before, between and after them, each
// a run of folded characters and "_". Without a "%" the one piece must match
// the whole text; otherwise the first piece is anchored at the start of the
// text, the last at its end, and the ones between float.
struct CompiledPattern {
    std::vector<std::vector<char32_t>> pieces;
    bool hasEscape = false;
    char32_t escape = 0;
};

// Stands in a pattern for an escape character that escapes nothing: it matches
// no character of a text.
constexpr char32_t kNothing = 0xFFFFFFFDu;

void compile(const std::vector<char32_t>& chars, bool hasEscape, char32_t escape, CompiledPattern& out)
{
    out.hasEscape = hasEscape;
    out.escape = escape;
    out.pieces.assign(1, {});
    for (size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        if (hasEscape && c == escape) {
            // The escaped character stands for itself.
            out.pieces.back().push_back(i + 1 < chars.size() ? chars[++i] : kNothing);
            continue;
        }
        if (c == U'%')
            out.pieces.emplace_back();
        else
            out.pieces.back().push_back(c == U'_' ? kAnyOne : c);
    }
}

bool pieceMatchesAt(const std::vector<char32_t>& piece, const char32_t* text, size_t at)
{
    for (size_t i = 0; i < piece.size(); ++i) {
        if (piece[i] != kAnyOne && piece[i] != text[at + i])
            return false;
    }
    return true;
}

bool matches(const CompiledPattern& pattern, const char32_t* text, size_t size)
{
    const auto& pieces = pattern.pieces;
    if (pieces.size() == 1) {
        const auto& only = pieces.front();
        return only.size() == size && pieceMatchesAt(only, text, 0);
    }
    // The first piece at the start, the last at the end, each one between at
    // its leftmost place after the one before: leftmost is never worse.
    const auto& first = pieces.front();
    const auto& last = pieces.back();
    if (first.size() + last.size() > size)
        return false;
    if (!pieceMatchesAt(first, text, 0) || !pieceMatchesAt(last, text, size - last.size()))
        return false;
    size_t from = first.size();
    const size_t limit = size - last.size();
    for (size_t k = 1; k + 1 < pieces.size(); ++k) {
        const auto& piece = pieces[k];
        if (piece.empty())
            continue;
        bool found = false;
        while (from + piece.size() <= limit) {
            if (pieceMatchesAt(piece, text, from)) {
                found = true;
                break;
            }
            ++from;
        }
        if (!found)
            return false;
        from += piece.size();
    }
    return true;
}

void deletePattern(void* p)
{
    delete static_cast<CompiledPattern*>(p);
}

void matchLike(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    // SQLite calls like(pattern, text) for "text like pattern".
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    bool hasEscape = false;
    char32_t escape = 0;
    if (argc == 3) {
        if (sqlite3_value_type(argv[2]) == SQLITE_NULL) {
            sqlite3_result_null(context);
            return;
        }
        const auto* e = sqlite3_value_text(argv[2]);
        std::vector<char32_t> escapeChars;
        decodeFolded(e, e + sqlite3_value_bytes(argv[2]), [&](char32_t c) { escapeChars.push_back(c); });
        if (escapeChars.size() != 1) {
            sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
            return;
        }
        hasEscape = true;
        escape = escapeChars.front();
    }

    // The pattern is compiled once for a statement and kept with it.
    const auto* cached = static_cast<const CompiledPattern*>(sqlite3_get_auxdata(context, 0));
    std::unique_ptr<CompiledPattern> fresh;
    if (!cached || cached->hasEscape != hasEscape || cached->escape != escape) {
        const auto* p = sqlite3_value_text(argv[0]);
        std::vector<char32_t> chars;
        decodeFolded(p, p + sqlite3_value_bytes(argv[0]), [&](char32_t c) { chars.push_back(c); });
        fresh = std::make_unique<CompiledPattern>();
        compile(chars, hasEscape, escape, *fresh);
    }
    const CompiledPattern& pattern = fresh ? *fresh : *cached;

    // An empty value is an empty text, NULL included.
    thread_local std::vector<char32_t> text;
    text.clear();
    const auto* t = sqlite3_value_text(argv[1]);
    if (t)
        decodeFolded(t, t + sqlite3_value_bytes(argv[1]), [](char32_t c) { text.push_back(c); });
    const bool result = matches(pattern, text.data(), text.size());
    if (fresh)
        sqlite3_set_auxdata(context, 0, fresh.release(), deletePattern);
    sqlite3_result_int(context, result ? 1 : 0);
}

// like() as SQLite calls it. Nothing may unwind through SQLite: the error of
// the comparison (only ever memory running out) is the statement's error, and
// the store refuses the statement with it.
void likeFunction(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    try {
        matchLike(context, argc, argv);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    } catch (const std::exception& e) {
        sqlite3_result_error(context, e.what(), -1);
    }
}

const UCollator& requireCollator()
{
    if (const UCollator* c = collator())
        return *c;
    throw AppError(QStringLiteral("The Russian collation is not available"));
}

} // namespace

int compare(QStringView a, QStringView b)
{
    const UCollator& c = requireCollator();
    const UCollationResult result = a.isEmpty() || b.isEmpty()
        ? UCOL_EQUAL
        : ucol_strcoll(&c, a.utf16(), int32_t(a.size()), b.utf16(), int32_t(b.size()));
    return orderOf(a.size(), b.size(), result);
}

int collateUtf8(QByteArrayView a, QByteArrayView b)
{
    requireCollator();
    return collate(nullptr, int(a.size()), a.data(), int(b.size()), b.data());
}

bool like(QStringView pattern, QStringView text)
{
    const QByteArray p = pattern.toUtf8();
    const QByteArray t = text.toUtf8();
    std::vector<char32_t> patternChars;
    std::vector<char32_t> textChars;
    decodeFolded(reinterpret_cast<const unsigned char*>(p.constData()),
                 reinterpret_cast<const unsigned char*>(p.constData()) + p.size(),
                 [&](char32_t c) { patternChars.push_back(c); });
    decodeFolded(reinterpret_cast<const unsigned char*>(t.constData()),
                 reinterpret_cast<const unsigned char*>(t.constData()) + t.size(),
                 [&](char32_t c) { textChars.push_back(c); });
    CompiledPattern compiled;
    compile(patternChars, false, 0, compiled);
    return matches(compiled, textChars.data(), textChars.size());
}

int registerWith(sqlite3* db)
{
    if (!collator())
        return SQLITE_ERROR;
    int rc = sqlite3_create_collation_v2(db, kCollation, SQLITE_UTF8, db, collate, nullptr);
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "like", 2, flags, nullptr, likeFunction, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "like", 3, flags, nullptr, likeFunction, nullptr, nullptr, nullptr);
    return rc;
}

} // namespace RussianText
