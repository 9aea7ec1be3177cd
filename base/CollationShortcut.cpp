#include "base/CollationShortcut.h"

#include "base/RussianCollator.h"

#include <algorithm>

namespace {

constexpr char32_t kEnd = 0xFFFFFFFF;
constexpr char32_t kOther = 0xFFFFFFFE;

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

CollationShortcut::CollationShortcut()
    : m_primary(openRussianCollator(UCOL_PRIMARY))
{
}

CollationShortcut::~CollationShortcut()
{
    ucol_close(m_primary);
}

std::uint32_t CollationShortcut::weight(char32_t c) const
{
    const int slot = slotOf(c);
    if (slot < 0)
        return 0;
    std::atomic<std::uint32_t>& kept = m_weights[std::size_t(slot)];
    std::uint32_t w = kept.load(std::memory_order_relaxed);
    if (w == 0) {
        w = lookUp(c);
        kept.store(w, std::memory_order_relaxed);
    }
    return w == kLeft ? 0 : w;
}

std::uint32_t CollationShortcut::lookUp(char32_t c) const
{
    if (!m_primary)
        return kLeft;
    // The primary sort key is the weight's bytes, none of them 0 or 1, then
    // the end; up to four of them packed from the top compare as the keys do.
    const UChar text = UChar(c);
    unsigned char key[16];
    const int32_t length = ucol_getSortKey(m_primary, &text, 1, key, sizeof key);
    std::uint32_t packed = 0;
    int bytes = 0;
    for (int32_t i = 0; i < length && i < int32_t(sizeof key) && key[i] > 1; ++i, ++bytes) {
        if (bytes == 4)
            return kLeft;
        packed |= std::uint32_t(key[i]) << (24 - 8 * bytes);
    }
    return bytes == 0 ? kLeft : packed;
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
    if (at > 0 && weight(plainBefore(a, at)) == 0)
        return 0;
    std::size_t lengthA = 0;
    std::size_t lengthB = 0;
    const char32_t ca = plainAt(a, sizeA, at, &lengthA);
    const char32_t cb = plainAt(b, sizeB, at, &lengthB);
    const std::uint32_t weightA = ca == kEnd ? 0 : weight(ca);
    const std::uint32_t weightB = cb == kEnd ? 0 : weight(cb);
    if ((ca != kEnd && weightA == 0) || (cb != kEnd && weightB == 0) || weightA == weightB)
        return 0;
    // Nor may a mark after either character join it.
    std::size_t unused = 0;
    if ((ca != kEnd && plainAt(a, sizeA, at + lengthA, &unused) == kOther)
        || (cb != kEnd && plainAt(b, sizeB, at + lengthB, &unused) == kOther))
        return 0;
    // A text that ends first has the fewer primary weights.
    return weightA < weightB ? -1 : 1;
}
