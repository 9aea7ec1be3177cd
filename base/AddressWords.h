#pragma once

#include <QString>
#include <QStringView>

#include <array>

// The words of a typed address, as the address reader (base/AddressReader.h)
// takes them apart: the folding, the splitting into words, and what a single
// word says (a kind of street, a mark of a house's part, a house number). The
// reader alone uses them; they know nothing of the town's streets.

// A text as the reader compares it: folded as every search folds it
// (LetterCase.h: case folded, ё read as е), and a Latin letter typed for the
// Cyrillic one it looks like read as that one ("38a" with a Latin a is 38а,
// "Лeнина" with a Latin e is Ленина). The capitals A B C E H K M O P T X Y
// look like А В С Е Н К М О Р Т Х У, and their small letters are read so too:
// a text folded before it comes to the reader (the route window's completion
// list folds what was typed) reads as it would unfolded.
QString foldedAddress(const QString& text);

// The words of a folded address: runs of letters and digits, a "/" or "-"
// between two of them belonging to the run ("5/2", "38-а", "пр-кт"); commas,
// dots, spaces and every other sign separate them. A word past the last is empty.
struct AddressWords {
    // More words than any address needs; the rest of a longer text is not read.
    static constexpr int kMost = 24;

    explicit AddressWords(QStringView folded);

    QStringView operator[](int i) const { return i >= 0 && i < count ? m_at[std::size_t(i)] : QStringView(); }
    // The words from `first` up to `end`, one space between them.
    QString joined(int first, int end) const;

    int count = 0;

private:
    std::array<QStringView, kMost> m_at;
};

// The kind a word names a street by, as an address writes it before or after
// the name; None for any other word. The reader compares kinds only within a
// name that ends in one (Буденовское шоссе), never with the street's own kind.
enum class StreetKind {
    None,
    Street,     // ул., улица
    Lane,       // пер., переулок
    Avenue,     // пр., просп., проспект, пр-т, пр-кт
    Boulevard,  // б-р, бул., бульв., бульвар
    Square,     // пл., площадь
    Highway,    // ш., шоссе
    Passage,    // проезд, пр-д
    DeadEnd,    // туп., тупик
    Embankment, // наб., набережная
};
StreetKind streetKindOf(QStringView word);

// The part of a house a word marks, before the number it is followed by
// ("кв. 12", "корп. 2") or glued to it ("к2"); None for any other word.
enum class HouseMark {
    None,
    House,    // д., дом: before the house number
    Corps,    // к., корп., корпус
    Building, // стр., строение
    Flat,     // кв., квартира
    Office,   // оф., офис
    Entrance, // под., подъезд: read past, not kept
    Floor,    // эт., этаж: read past, not kept
};
HouseMark houseMarkOf(QStringView word);

// Whether a word is a letter of a house number typed apart: "38 А".
bool isHouseLetter(QStringView word);

// Whether a word may be the number a mark stands before: it begins with a digit.
bool isMarkValue(QStringView word);

// A house number at the start of a word, as the house table writes it: a
// number without a leading zero, then a letter, joined or after a hyphen
// ("38а", "38-а"), or a fraction ("5/2"); and after it in the same word a mark
// with its number ("38к2", "38ак2", "38стр1") or nothing.
struct HouseNumberWord {
    QString number;                      // empty where the word is no house number
    HouseMark mark = HouseMark::None;    // a mark glued after the number
    QStringView value;                   // the mark's number
    bool plain = false;                  // the number is digits alone
};
HouseNumberWord houseNumberIn(QStringView word);

// A word that is a mark glued to its number ("кв12", "к2"): the mark, and the
// number in `value`; None where the word is not so.
HouseMark gluedMark(QStringView word, QStringView& value);
