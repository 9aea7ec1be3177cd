#pragma once

#include <unicode/ucol.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

// A shortcut of the Russian collation (base/RussianCollator.h) for two UTF-8
// texts that first differ in plain characters: the letters of the basic
// Cyrillic block, and the printable ASCII letters, digits, blanks and marks.
// Each such character has one primary weight, whatever secondary ones go with
// it (ё is е with its dots), and makes no contraction with another plain one
// (tst_collation_shortcut checks the ICU it runs with), so where two
// texts, after a common beginning, go on in two of them whose primary weights
// differ, the collator's order is the order of those two weights; and a text
// that ends where the other goes on with one is the first. Everything else
// (the same primary weight, any other character, a mark that may join the
// character before it, bytes that are no UTF-8) is left to the collator.
//
// A sort of the phone directory compares every name with a dozen others,
// most of which differ in a plain letter after a common beginning.
class CollationShortcut {
public:
    // Opens the collator at the primary strength, for the weights alone.
    CollationShortcut();
    ~CollationShortcut();
    CollationShortcut(const CollationShortcut&) = delete;
    CollationShortcut& operator=(const CollationShortcut&) = delete;

    // -1 or 1 where the shortcut knows the order of the two texts; 0 where the
    // collator must compare them. Neither text may be empty.
    int order(const unsigned char* a, std::size_t sizeA, const unsigned char* b, std::size_t sizeB) const;

    // A plain character's primary weight, packed so that weights compare as
    // numbers; 0 for a character the shortcut leaves to the collator. Asked of
    // the collator the first time a character is met, and kept.
    std::uint32_t weight(char32_t c) const;

private:
    // Printable ASCII, then the basic Cyrillic block U+0400..U+045F.
    static constexpr char32_t kAsciiFirst = 0x20;
    static constexpr char32_t kAsciiLast = 0x7E;
    static constexpr char32_t kCyrillicFirst = 0x400;
    static constexpr char32_t kCyrillicLast = 0x45F;
    static constexpr std::size_t kPlain = (kAsciiLast - kAsciiFirst + 1) + (kCyrillicLast - kCyrillicFirst + 1);
    static int slotOf(char32_t c);
    std::uint32_t lookUp(char32_t c) const;

    UCollator* m_primary = nullptr;
    // Each plain character's weight once looked up: 0 not yet, kLeft where
    // the shortcut leaves the character to the collator.
    static constexpr std::uint32_t kLeft = 1;
    mutable std::array<std::atomic<std::uint32_t>, kPlain> m_weights{};
};
