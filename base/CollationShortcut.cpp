#include "base/CollationShortcut.h"

#include "base/RussianCollator.h"

#include <unicode/ucoleitr.h>
#include <unicode/uset.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr char32_t kEnd = 0xFFFFFFFF;
constexpr char32_t kOther = 0xFFFFFFFE;

struct CollatorCloser {
    void operator()(UCollator* c) const { ucol_close(c); }
};
struct SetCloser {
    void operator()(USet* s) const { uset_close(s); }
};

bool isPlain(char32_t c)
{
    return (c >= 0x20 && c <= 0x7E) || (c >= 0x400 && c <= 0x47F);
}

// The plain characters that a contraction of the collator (one of its
// sequences of characters weighed together, prefixes included) holds next to
// another plain one. The shortcut leaves a character to the collator where
// the one before it or after it is not plain, so only these could be weighed
// together with a neighbour it takes into account.
std::vector<bool> joinedPlainCharacters(const UCollator& collator, char32_t last)
{
    std::vector<bool> joined(last + 1, false);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<USet, SetCloser> contractions(uset_openEmpty());
    ucol_getContractionsAndExpansions(&collator, contractions.get(), nullptr, true, &status);
    if (U_FAILURE(status))
        return std::vector<bool>(last + 1, true);
    const int32_t items = uset_getItemCount(contractions.get());
    for (int32_t i = 0; i < items; ++i) {
        UChar32 start = 0;
        UChar32 end = 0;
        UChar text[64];
        const int32_t length = uset_getItem(contractions.get(), i, &start, &end, text, 64, &status);
        if (U_FAILURE(status) || length > 64)
            return std::vector<bool>(last + 1, true);
        // Plain characters are all in the BMP, one UTF-16 unit each.
        for (int32_t k = 0; k + 1 < length; ++k) {
            if (isPlain(text[k]) && isPlain(text[k + 1])) {
                for (const UChar c : {text[k], text[k + 1]}) {
                    if (c <= last)
                        joined[c] = true;
                }
            }
        }
    }
    return joined;
}

// How many collation elements with a primary weight the character has.
int primaryElements(const UCollator& collator, UChar c)
{
    UErrorCode status = U_ZERO_ERROR;
    UCollationElements* elements = ucol_openElements(&collator, &c, 1, &status);
    int primaries = 0;
    for (int32_t ce; U_SUCCESS(status) && (ce = ucol_next(elements, &status)) != UCOL_NULLORDER;)
        primaries += ucol_primaryOrder(ce) != 0;
    ucol_closeElements(elements);
    return U_SUCCESS(status) ? primaries : 0;
}

// The plain character at a position of a UTF-8 text: a printable ASCII
// character or one of U+0400..U+047F in its two bytes; kEnd at the end,
// kOther for anything else.
char32_t plainAt(const unsigned char* s, std::size_t size, std::size_t at, std::size_t* length)
{
    if (at >= size)
        return kEnd;
    const unsigned char lead = s[at];
    if (lead >= 0x20 && lead <= 0x7E) {
        *length = 1;
        return lead;
    }
    if ((lead == 0xD0 || lead == 0xD1) && at + 1 < size && (s[at + 1] & 0xC0) == 0x80) {
        *length = 2;
        return (char32_t(lead & 0x1F) << 6) | (s[at + 1] & 0x3F);
    }
    return kOther;
}

// The plain character that ends just before a position, or kOther.
char32_t plainBefore(const unsigned char* s, std::size_t at)
{
    std::size_t length = 0;
    if (s[at - 1] < 0x80)
        return plainAt(s, at, at - 1, &length);
    if (at >= 2 && (s[at - 1] & 0xC0) == 0x80)
        return plainAt(s, at, at - 2, &length);
    return kOther;
}

} // namespace

int CollationShortcut::slotOf(char32_t c)
{
    if (c >= kAsciiFirst && c <= kAsciiLast)
        return int(c - kAsciiFirst);
    if (c >= kCyrillicFirst && c <= kCyrillicLast)
        return int(kAsciiLast - kAsciiFirst + 1 + (c - kCyrillicFirst));
    return -1;
}

CollationShortcut::CollationShortcut(const UCollator& collator)
{
    // The primary weights alone, in the collator's other settings.
    std::unique_ptr<UCollator, CollatorCloser> primary(openRussianCollator(UCOL_PRIMARY));
    if (!primary)
        return;
    const std::vector<bool> joined = joinedPlainCharacters(collator, kCyrillicLast);
    struct Keyed {
        std::string key;
        std::size_t slot;
    };
    std::vector<Keyed> keyed;
    for (char32_t c = 0; c <= kCyrillicLast; ++c) {
        const int slot = slotOf(c);
        // One primary weight, whatever secondary ones go with it (ё is е with
        // its dots): an expansion into more would be compared weight by weight.
        if (slot < 0 || joined[c] || primaryElements(collator, UChar(c)) != 1)
            continue;
        const UChar text = UChar(c);
        unsigned char key[64];
        const int32_t length = ucol_getSortKey(primary.get(), &text, 1, key, sizeof key);
        if (length <= 0 || length > int32_t(sizeof key))
            continue;
        keyed.push_back({std::string(reinterpret_cast<const char*>(key), std::size_t(length)), std::size_t(slot)});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& x, const Keyed& y) { return x.key < y.key; });
    std::uint16_t rank = 0;
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        if (i == 0 || keyed[i].key != keyed[i - 1].key)
            ++rank;
        m_rank[keyed[i].slot] = rank;
    }
}

int CollationShortcut::rank(char32_t c) const
{
    const int slot = slotOf(c);
    return slot < 0 ? 0 : m_rank[std::size_t(slot)];
}

int CollationShortcut::order(const unsigned char* a, std::size_t sizeA, const unsigned char* b,
                             std::size_t sizeB) const
{
    const std::size_t common = std::min(sizeA, sizeB);
    std::size_t at = 0;
    while (at < common && a[at] == b[at])
        ++at;
    if (at == sizeA && at == sizeB)
        return 0;
    // Back to the start of the character that holds the first difference.
    while (at > 0 && ((at < sizeA && (a[at] & 0xC0) == 0x80) || (at < sizeB && (b[at] & 0xC0) == 0x80)))
        --at;
    // The common beginning ends in a plain character, which joins no other.
    if (at > 0 && rank(plainBefore(a, at)) == 0)
        return 0;
    std::size_t lengthA = 0;
    std::size_t lengthB = 0;
    const char32_t ca = plainAt(a, sizeA, at, &lengthA);
    const char32_t cb = plainAt(b, sizeB, at, &lengthB);
    const int rankA = ca == kEnd ? 0 : rank(ca);
    const int rankB = cb == kEnd ? 0 : rank(cb);
    if ((ca != kEnd && rankA == 0) || (cb != kEnd && rankB == 0) || rankA == rankB)
        return 0;
    // Nor may a mark after either character join it.
    std::size_t unused = 0;
    if ((ca != kEnd && plainAt(a, sizeA, at + lengthA, &unused) == kOther)
        || (cb != kEnd && plainAt(b, sizeB, at + lengthB, &unused) == kOther))
        return 0;
    // A text that ends first has the fewer primary weights.
    return rankA < rankB ? -1 : 1;
}
