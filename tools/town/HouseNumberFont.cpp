/*
 * Holds the house-number glyphs in a map that is built once, keyed by UTF-16 code unit, and
 * measures texts set in them. houseNumberGlyph looks a character up. houseNumberWidth adds up
 * glyph widths with a one-pixel gap between them, giving 0 as soon as any character is missing.
 */
#include "HouseNumberFont.h"

#include <map>

namespace {

const std::map<char16_t, HouseNumberGlyph>& glyphs()
{
    // A function-local static is built on the first call and shared after that; C++ makes its
    // initialisation happen once.
    static const std::map<char16_t, HouseNumberGlyph> font = {
        {u'0', {4, {".##.", "#..#", "#..#", "#..#", "#..#", "#..#", ".##."}}},
        {u'1', {3, {".#.", "##.", ".#.", ".#.", ".#.", ".#.", "###"}}},
        {u'2', {4, {".##.", "#..#", "...#", "..#.", ".#..", "#...", "####"}}},
        {u'3', {4, {"###.", "...#", "...#", ".##.", "...#", "...#", "###."}}},
        {u'4', {4, {"..#.", ".##.", "#.#.", "#.#.", "####", "..#.", "..#."}}},
        {u'5', {4, {"####", "#...", "###.", "...#", "...#", "#..#", ".##."}}},
        {u'6', {4, {".##.", "#...", "#...", "###.", "#..#", "#..#", ".##."}}},
        {u'7', {4, {"####", "...#", "..#.", "..#.", ".#..", ".#..", ".#.."}}},
        {u'8', {4, {".##.", "#..#", "#..#", ".##.", "#..#", "#..#", ".##."}}},
        {u'9', {4, {".##.", "#..#", "#..#", ".###", "...#", "...#", ".##."}}},
        {u'/', {3, {"..#", "..#", ".#.", ".#.", ".#.", "#..", "#.."}}},
        {u'а', {4, {"....", "....", ".##.", "...#", ".###", "#..#", ".###"}}},
        {u'б', {4, {".###", "#...", "#...", "###.", "#..#", "#..#", ".##."}}},
        {u'в', {4, {"....", "....", "###.", "#..#", "###.", "#..#", "###."}}},
    };
    return font;
}

} // namespace

const HouseNumberGlyph* houseNumberGlyph(QChar c)
{
    // Characters outside the table, such as a letter other than а, б or в, are not found and give
    // null.
    const auto found = glyphs().find(c.unicode());
    // The pointer refers into the static map, so it stays valid for the rest of the program.
    return found == glyphs().end() ? nullptr : &found->second;
}

int houseNumberWidth(const QString& text)
{
    int width = 0;
    for (const QChar c : text) {
        const HouseNumberGlyph* glyph = houseNumberGlyph(c);
        // One missing glyph makes the whole text unmeasurable, and the caller then skips it.
        if (!glyph)
            return 0;
        // The gap is added only before glyphs after the first: "12" gives 3 + 1 + 4 = 8, and an
        // empty text gives 0.
        width += (width > 0 ? 1 : 0) + glyph->width;
    }
    return width;
}
