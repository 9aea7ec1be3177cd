#pragma once

#include <QChar>
#include <QString>

// The one case folding of the program, for every comparison that ignores case
// (the phone directory's search, the street list's selection as the user
// types): a character's case-folded form, as QChar::toCaseFolded gives it. The
// Latin and Cyrillic letters that make up nearly every text are folded here
// without the call into Qt's tables, because a search of the directory folds
// every character of every record it reads.
inline char32_t foldCase(char32_t c)
{
    if (c < 0x80)
        return c >= 'A' && c <= 'Z' ? c + 32 : c;
    if (c >= 0x410 && c <= 0x42F) // А to Я
        return c + 0x20;
    if (c >= 0x430 && c <= 0x45F) // а to я, ѐ to џ
        return c;
    if (c >= 0x400 && c <= 0x40F) // Ѐ to Џ, Ё among them
        return c + 0x50;
    return QChar::toCaseFolded(c);
}

// A text as every search of names and addresses compares it: case folded and
// ё read as е, so that "ленина" finds "Ленина" and "Королев" finds "Королёв".
inline QString foldedForSearch(const QString& text)
{
    QString out(text.size(), Qt::Uninitialized);
    QChar* to = out.data();
    for (const QChar c : text) {
        const char32_t f = foldCase(c.unicode());
        *to++ = f == U'ё' ? QChar(u'е') : QChar(char16_t(f));
    }
    return out;
}
