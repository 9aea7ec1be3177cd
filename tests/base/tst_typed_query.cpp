// The one reading of a typed text (its words, numbers, digits, the kind it
// asks for, the other keyboard layout), the layout switch itself, the
// romanised forms of names and the table of the search's own words.

#include "base/AppError.h"
#include "base/Romaniser.h"
#include "base/SearchWords.h"
#include "base/TypedQuery.h"

#include <QtTest>

namespace {

// Copies the reader's word vectors into a QStringList so QCOMPARE can set them against the
// QStringList columns of the data rows.
QStringList listOf(const std::vector<QString>& words)
{
    return QStringList(words.begin(), words.end());
}

// A kind as the tables below write it; "-" for none.
QString kindName(std::optional<SearchKind> kind)
{
    // An empty optional prints as "-", the mark the rows use for no asked kind. Any kind outside
    // the four named cases, Person for one, prints as "other", which no row expects, so a reading
    // that asked for it fails the comparison.
    if (!kind)
        return QStringLiteral("-");
    switch (*kind) {
    case SearchKind::Street:
        return QStringLiteral("street");
    case SearchKind::House:
        return QStringLiteral("house");
    case SearchKind::Organisation:
        return QStringLiteral("organisation");
    case SearchKind::Landmark:
        return QStringLiteral("landmark");
    default:
        return QStringLiteral("other");
    }
}

const QString kWordsHeader = QStringLiteral("group\tasks\twords\n");

} // namespace

class TestTypedQuery : public QObject {
    Q_OBJECT

private:
    // Loaded once for the test object and shared by every readTyped call and kind lookup below.
    // The kinds the rows expect, such as organisation for "аптека" or street for "ulitsa",
    // therefore come from this table.
    SearchWords m_words = SearchWords::load();

private slots:
    // Each row gives the fields expected of the first reading and the text of the other-layout
    // reading. Across the rows, "open" is true exactly where the typed text ends in a letter or
    // digit. "switched" is empty only where the text has letters of both alphabets, letters of
    // neither, or no letters at all.
    void readings_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<bool>("phone");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("open");
        // The text of the reading with the other layout; empty where there is none.
        QTest::addColumn<QString>("switched");
        const QStringList none;

        // The kind word "ул." leaves the words and sets the asked kind to street; the number
        // appears both among the numbers and as its digits.
        QTest::newRow("street and house") << "ул. Ленина, 38" << QStringList{"ленина"} << QStringList{"38"} << "38"
                                          << false << "street" << true << "ek. Ktybyf, 38";
        // A house letter stays glued to its number in numbers but drops out of digits, so "38а"
        // gives the number "38а" and the digits "38".
        QTest::newRow("letter of a house") << "Ленина 38а" << QStringList{"ленина"} << QStringList{"38а"} << "38"
                                           << false << "-" << true << "Ktybyf 38f";
        // A hyphen and a capital letter fold into the same "38а", and the trailing space closes
        // the last word.
        QTest::newRow("letter after a hyphen") << "Ленина 38-А " << QStringList{"ленина"} << QStringList{"38а"}
                                               << "38" << false << "-" << false << "Ktybyf 38-F ";
        // A Latin house letter is folded to the Cyrillic one, so "38a" and "38а" give the same
        // number.
        QTest::newRow("latin letter of a house") << "Lenina 38a" << QStringList{"lenina"} << QStringList{"38а"}
                                                 << "38" << false << "-" << true << "Дутштф 38ф";
        // Digits joins every digit in order and drops the slash, so "5/2" gives "52", while the
        // number keeps the fraction as typed.
        QTest::newRow("fraction") << "Мира 5/2" << QStringList{"мира"} << QStringList{"5/2"} << "52" << false
                                  << "-" << true << "Vbhf 5/2";
        QTest::newRow("number first") << "12/1 Гагарина" << QStringList{"гагарина"} << QStringList{"12/1"} << "121"
                                      << false << "-" << true << "12/1 Ufufhbyf";
        // A kind word after the name still sets the asked kind, and the closing dot leaves the
        // last word closed.
        QTest::newRow("kind word after the name") << "Мира пр." << QStringList{"мира"} << none << "" << false
                                                  << "street" << false << "Vbhf gh.";
        QTest::newRow("kind word with a hyphen") << "пр-кт Мира" << QStringList{"мира"} << none << "" << false
                                                 << "street" << true << "gh-rn Vbhf";
        // In a pasted address the town word and the town's name leave the words along with the
        // kind words, and "ул." makes the asked kind street.
        QTest::newRow("pasted address with the town")
            << "г. Тальвинск, ул. Гагарина, д. 5" << QStringList{"гагарина"} << QStringList{"5"} << "5" << false
            << "street" << true << "u. Nfkmdbycr, ek. Ufufhbyf, l. 5";
        QTest::newRow("house word") << "дом 7" << none << QStringList{"7"} << "7" << false << "house" << true
                                    << "ljv 7";
        // A category word sets the organisation kind and also stays among the words, unlike an
        // address kind word.
        QTest::newRow("category stays a word") << "аптека" << QStringList{"аптека"} << none << "" << false
                                               << "organisation" << true << "fgntrf";
        // The hyphen and the guillemets split words; both categories stay as words and the asked
        // kind is landmark.
        QTest::newRow("category of landmarks first") << "Кафе-гостиница «Маяк»"
                                                     << QStringList{"кафе", "гостиница", "маяк"} << none << ""
                                                     << false << "landmark" << false << "Rfat-ujcnbybwf «Vfzr»";
        // The organisation word comes before "ул.", so the earlier kind wins; the short word "на"
        // stays a word.
        QTest::newRow("first kind counts") << "аптека на ул. Мира" << QStringList{"аптека", "на", "мира"} << none
                                           << "" << false << "organisation" << true << "fgntrf yf ek. Vbhf";
        // The switched text shows ё on the backtick key and й on the q key.
        QTest::newRow("ё as е, й kept") << "Королёв Йошкина" << QStringList{"королев", "йошкина"} << none << ""
                                        << false << "-" << true << "Rjhjk`d Qjirbyf";
        // A lone kind word that is still open stays among the words while setting the kind. After
        // a closing space it leaves the words and only the kind remains.
        QTest::newRow("lone kind word being typed") << "пр" << QStringList{"пр"} << none << "" << false << "street"
                                                    << true << "gh";
        QTest::newRow("lone kind word finished") << "пр " << none << none << "" << false << "street" << false
                                                 << "gh ";
        // After a name, an open "пр" is already taken as a kind word and leaves the words.
        QTest::newRow("kind word after a name") << "Ленина пр" << QStringList{"ленина"} << none << "" << false
                                                << "street" << true << "Ktybyf gh";
        QTest::newRow("town alone being typed") << "г" << QStringList{"г"} << none << "" << false << "-" << true
                                                << "u";
        // A romanised kind word sets the street kind just as the Cyrillic one does.
        QTest::newRow("romanised kind word") << "ulitsa Gagarina" << QStringList{"gagarina"} << none << "" << false
                                             << "street" << true << "гдшеыф Пфпфкштф";
        QTest::newRow("romanised name") << "Abramov" << QStringList{"abramov"} << none << "" << false << "-" << true
                                        << "Фикфьщм";
        // Text typed on the wrong layout is first read as given, giving the word "ktybyf"; the
        // switched reading gives the Russian street.
        QTest::newRow("wrong layout") << "Ktybyf 38" << QStringList{"ktybyf"} << QStringList{"38"} << "38" << false
                                      << "-" << true << "Ленина 38";
        QTest::newRow("wrong layout of a latin name") << "Дутштф" << QStringList{"дутштф"} << none << "" << false
                                                      << "-" << true << "Lenina";
        // A trailing space or comma closes the last word without becoming part of the words.
        QTest::newRow("trailing space closes") << "Абрамов " << QStringList{"абрамов"} << none << "" << false << "-"
                                               << false << "F,hfvjd ";
        QTest::newRow("trailing comma closes") << "Абрамов," << QStringList{"абрамов"} << none << "" << false << "-"
                                               << false << "F,hfvjd,";
        // Digits alone, five or more of them here, make a phone. Hyphens, brackets, a city code
        // and a leading plus are dropped from the digits, and with no letters there is no
        // other-layout reading.
        QTest::newRow("phone") << "42160" << none << QStringList{"42160"} << "42160" << true << "-" << true << "";
        QTest::newRow("phone with hyphens") << "4-21-60" << none << QStringList{"4", "21", "60"} << "42160" << true
                                            << "-" << true << "";
        QTest::newRow("phone with brackets") << "(42) 1-60" << none << QStringList{"42", "1", "60"} << "42160" << true
                                             << "-" << true << "";
        QTest::newRow("phone with a city code") << "8 (86137) 4-21-60" << none
                                                << QStringList{"8", "86137", "4", "21", "60"} << "88613742160" << true
                                                << "-" << true << "";
        QTest::newRow("phone international") << "+7 86137 42160" << none << QStringList{"7", "86137", "42160"}
                                             << "78613742160" << true << "-" << true << "";
        QTest::newRow("two digits are no phone") << "12" << none << QStringList{"12"} << "12" << false << "-" << true
                                                 << "";
        QTest::newRow("letters are no phone") << "Ленина 4-21-60" << QStringList{"ленина"}
                                              << QStringList{"4", "21", "60"} << "42160" << false << "-" << true
                                              << "Ktybyf 4-21-60";
        QTest::newRow("letters glued to a number") << "Ленина38" << QStringList{"ленина"} << QStringList{"38"} << "38"
                                                   << false << "-" << true << "Ktybyf38";
        // This text mixes Cyrillic and Latin letters, so it gets no other-layout reading, yet "ул"
        // still sets the street kind.
        QTest::newRow("both alphabets: no other layout") << "ул Lenina" << QStringList{"lenina"} << none << ""
                                                         << false << "street" << true << "";
        // The percent and underscore signs split words and never reach them, so "%Лен_ина%" yields
        // "лен" and "ина".
        QTest::newRow("percent and underscore") << "%Лен_ина%" << QStringList{"лен", "ина"} << none << "" << false
                                                << "-" << false << "%Kty_byf%";
        // Quotes, semicolons and dashes are dropped like any sign; the Latin words are lower-cased
        // and kept, and their switched text is Cyrillic.
        QTest::newRow("sql") << "'; DROP TABLE subscribers; --" << QStringList{"drop", "table", "subscribers"}
                             << none << "" << false << "-" << false << "'; ВКЩЗ ЕФИДУ ыгиыскшиукыж --";
        // Emoji split words and are not part of them, yet the switched text keeps them. The text
        // ends with an emoji, so the last word is closed.
        QTest::newRow("emoji") << "😀 Ленина 😀" << QStringList{"ленина"} << none << "" << false << "-" << false
                               << "😀 Ktybyf 😀";
        // Arabic letters are kept as words but get no other-layout reading.
        QTest::newRow("right to left") << "شارع لينين" << QStringList{"شارع", "لينين"} << none << "" << false << "-"
                                       << true << "";
    }

    // The first reading is never corrected and keeps the trimmed typed text. The second is present
    // exactly when a switched text is expected; it is corrected and shares the first reading's
    // open state and digits.
    void readings()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, words);
        QFETCH(QStringList, numbers);
        QFETCH(QString, digits);
        QFETCH(bool, phone);
        QFETCH(QString, asked);
        QFETCH(bool, open);
        QFETCH(QString, switched);
        const std::vector<TypedQuery> readings = readTyped(typed, m_words);
        QCOMPARE(int(readings.size()), switched.isEmpty() ? 1 : 2);
        const TypedQuery& first = readings[0];
        QCOMPARE(first.text, typed.trimmed());
        QVERIFY(!first.corrected);
        QCOMPARE(listOf(first.words), words);
        QCOMPARE(listOf(first.numbers), numbers);
        QCOMPARE(first.digits, digits);
        QCOMPARE(first.phone, phone);
        QCOMPARE(kindName(first.askedKind), asked);
        QCOMPARE(first.lastWordOpen, open);
        if (switched.isEmpty())
            return;
        const TypedQuery& other = readings[1];
        QVERIFY(other.corrected);
        QCOMPARE(other.text, switched.trimmed());
        QCOMPARE(other.lastWordOpen, open);
        QCOMPARE(other.digits, digits);
    }

    // The reading with the other layout is read as any text is.
    void switchedReading_data()
    {
        // The other-layout text goes through the same folding and kind words. "ekbwf Ktybyf, 38"
        // switches to "улица Ленина, 38", so it gives the word "ленина", the number "38" and the
        // street kind.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("asked");
        QTest::newRow("street and house") << "ekbwf Ktybyf, 38" << QStringList{"ленина"} << QStringList{"38"}
                                          << "street";
        QTest::newRow("surname") << "F,hfvjd" << QStringList{"абрамов"} << QStringList() << "-";
        QTest::newRow("category") << "fgntrf" << QStringList{"аптека"} << QStringList() << "organisation";
        QTest::newRow("latin name") << "Дутштф 38" << QStringList{"lenina"} << QStringList{"38"} << "-";
        QTest::newRow("romanised kind word") << "гдшеыф Пфпфкштф" << QStringList{"gagarina"} << QStringList()
                                             << "street";
    }

    void switchedReading()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, words);
        QFETCH(QStringList, numbers);
        QFETCH(QString, asked);
        const std::vector<TypedQuery> readings = readTyped(typed, m_words);
        QCOMPARE(int(readings.size()), 2);
        QCOMPARE(listOf(readings[1].words), words);
        QCOMPARE(listOf(readings[1].numbers), numbers);
        QCOMPARE(kindName(readings[1].askedKind), asked);
    }

    // Texts with no letter or digit, among them underscore, percent and emoji, give no reading at
    // all.
    void nothingToRead_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("spaces") << "   \t ";
        QTest::newRow("punctuation") << " .,;:!?-/() ";
        QTest::newRow("quotes and signs") << "\"'«»%_*";
        QTest::newRow("emoji") << "😀😀";
    }

    void nothingToRead()
    {
        QFETCH(QString, typed);
        QVERIFY(readTyped(typed, m_words).empty());
    }

    // Each copy of "Ленина " takes seven characters, so the loop stops after 1429 copies at 10003
    // characters.
    void longTextsAreCut()
    {
        QString words;
        while (words.size() < 10000)
            words += QStringLiteral("Ленина ");
        const std::vector<TypedQuery> readings = readTyped(words, m_words);
        QCOMPARE(int(readings.size()), 2);
        for (const TypedQuery& reading : readings) {
            QVERIFY(reading.text.size() <= kMostTypedCharacters);
            QVERIFY(!reading.words.empty());
        }
        // Each kept word costs seven characters, so a text cut to kMostTypedCharacters holds at
        // most that number over seven words, plus one for a word cut short at the end.
        QVERIFY(int(readings[0].words.size()) <= kMostTypedCharacters / 7 + 1);

        // Blanks before the text are not counted against it.
        const std::vector<TypedQuery> afterBlanks = readTyped(QString(10000, u' ') + QStringLiteral("Гагарина"), m_words);
        QCOMPARE(int(afterBlanks.size()), 2);
        QCOMPARE(listOf(afterBlanks[0].words), QStringList{"гагарина"});

        // A character of two halves is not cut in two at the limit.
        const QString emojiAtLimit = QString(kMostTypedCharacters - 1, u'а') + QStringLiteral("😀");
        // The text is one unit over the limit because the emoji takes two UTF-16 units. Cutting at
        // the limit would end on a lone high surrogate, so the whole emoji is dropped.
        const QString read = readTyped(emojiAtLimit, m_words)[0].text;
        QVERIFY(!read.back().isSurrogate());
        QCOMPARE(read, QString(kMostTypedCharacters - 1, u'а'));
    }

    // Each row maps text between the Russian and Latin key layouts, in whichever direction its
    // letters call for. A sign key becomes a letter inside a word, at its start or at its open
    // end; a comma or dot ending a word before a space stays a sign. Text with letters of both
    // alphabets, no letters, or any letter on neither layout comes back unchanged.
    void switchedLayout_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("switched");
        QTest::newRow("russian typed with latin keys") << "Ktybyf 38" << "Ленина 38";
        QTest::newRow("latin typed with russian keys") << "Дутштф" << "Lenina";
        QTest::newRow("comma key inside a word") << "F,hfvjd" << "Абрамов";
        QTest::newRow("comma after a word") << "Ktybyf, 38" << "Ленина, 38";
        QTest::newRow("dot after a word") << "ekbwf Ktybyf. 38" << "улица Ленина. 38";
        QTest::newRow("comma key at a word's start") << ",f,eirbyf" << "бабушкина";
        QTest::newRow("comma key at the end being typed") << "F," << "Аб";
        QTest::newRow("bracket keys") << "[f,fhjdcrfz" << "хабаровская";
        QTest::newRow("bracket key at a word's end") << "Xthys[" << "Черных";
        QTest::newRow("semicolon key") << ";erjdf" << "жукова";
        QTest::newRow("quote key") << "'yutkmcf" << "энгельса";
        QTest::newRow("dot key") << ".yjcnb" << "юности";
        QTest::newRow("backtick key") << "`krbyf" << "ёлкина";
        // Shifted sign keys stand for capitals: "<" gives "Б" and "{" gives "Х".
        QTest::newRow("capitals") << "KTYBYF <F{F" << "ЛЕНИНА БАХА";
        // Going the other way, capital Б, Ё and Ж become the shifted signs "<", "~" and ":".
        QTest::newRow("russian capitals with signs") << "Бах Ёлкина Жукова" << "<f[ ~krbyf :erjdf";
        QTest::newRow("both alphabets") << "ул Lenina" << "ул Lenina";
        QTest::newRow("no letters") << "4-21-60" << "4-21-60";
        QTest::newRow("letters of neither") << "شارع" << "شارع";
        QTest::newRow("a letter not on the keys") << "Київ" << "Київ";
    }

    void switchedLayout()
    {
        QFETCH(QString, text);
        QFETCH(QString, switched);
        // The leading :: calls the free function rather than this test slot of the same name.
        QCOMPARE(::switchedLayout(text), switched);
    }

    // Switching twice gives the text back where every sign key stood for a letter.
    void switchedTwice_data()
    {
        QTest::addColumn<QString>("text");
        for (const char* word : {"Абрамов", "Хабаровская", "Жукова", "Юности", "Черных", "Подъездная", "Ёлкина",
                                 "Ленина 38", "QWERTY qwerty"})
            QTest::newRow(word) << QString::fromUtf8(word);
    }

    // Each word goes out through the other layout and back. "Хабаровская" and "Подъездная" pass
    // through the bracket keys, and "QWERTY qwerty" starts from Latin.
    void switchedTwice()
    {
        QFETCH(QString, text);
        QCOMPARE(::switchedLayout(::switchedLayout(text)), text);
    }

    // Folded Cyrillic is spelled in Latin letters: й gives "y", щ gives "shch", ц "ts", я "ya",
    // and ё reads as e whether or not it was folded first. Latin letters and digits pass through,
    // and a Cyrillic house letter becomes Latin.
    void romanised_data()
    {
        QTest::addColumn<QString>("folded");
        QTest::addColumn<QString>("romanised");
        QTest::newRow("lenina") << "ленина" << "lenina";
        QTest::newRow("gagarina") << "гагарина" << "gagarina";
        QTest::newRow("ulitsa") << "улица" << "ulitsa";
        QTest::newRow("soft sign dropped") << "горького" << "gorkogo";
        QTest::newRow("й as y") << "куйбышева" << "kuybysheva";
        QTest::newRow("abramov") << "абрамов" << "abramov";
        QTest::newRow("titova") << "титова" << "titova";
        QTest::newRow("ё folded before") << "королев" << "korolev";
        QTest::newRow("ё as it is") << "королёв" << "korolev";
        QTest::newRow("shch") << "щорса" << "shchorsa";
        QTest::newRow("hard sign dropped") << "подъездная" << "podyezdnaya";
        QTest::newRow("digits kept") << "38а" << "38a";
        QTest::newRow("latin as it is") << "lenina" << "lenina";
        QTest::newRow("number as it is") << "42160" << "42160";
    }

    void romanised()
    {
        QFETCH(QString, folded);
        QFETCH(QString, romanised);
        Romaniser romaniser;
        QCOMPARE(romaniser.word(folded), romanised);
        // Asked again, the remembered form is the same.
        QCOMPARE(romaniser.word(folded), romanised);
    }

    // kindOf gives the kind a single folded word asks for. isStreetKindWord holds only for street
    // words, whether abbreviated, hyphenated, romanised or in full. A word known only inside a
    // category phrase, like "связи", asks for nothing on its own.
    void kindsOfWords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("streetKind");
        QTest::newRow("ул") << "ул" << "street" << true;
        QTest::newRow("пр-т") << "пр-т" << "street" << true;
        QTest::newRow("shosse") << "shosse" << "street" << true;
        QTest::newRow("набережная") << "набережная" << "street" << true;
        QTest::newRow("дом") << "дом" << "house" << false;
        QTest::newRow("поликлиника") << "поликлиника" << "organisation" << false;
        QTest::newRow("церковь") << "церковь" << "landmark" << false;
        QTest::newRow("банк") << "банк" << "landmark" << false;
        QTest::newRow("a name") << "ленина" << "-" << false;
        QTest::newRow("a word of a phrase alone") << "связи" << "-" << false;
    }

    void kindsOfWords()
    {
        QFETCH(QString, word);
        QFETCH(QString, kind);
        QFETCH(bool, streetKind);
        QCOMPARE(kindName(m_words.kindOf(word)), kind);
        QCOMPARE(m_words.isStreetKindWord(word), streetKind);
    }

    // categoriesOf returns the category groups the words name. A synonym gives its group
    // ("поликлиника" gives "больница"), a phrase counts only with its words in order, and words
    // outside any phrase, such as "5" or "маяк", add nothing.
    void categoriesOfNames_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("categories");
        QTest::newRow("hospital") << QStringList{"центральная", "районная", "больница"} << QStringList{"больница"};
        QTest::newRow("synonym") << QStringList{"городская", "поликлиника"} << QStringList{"больница"};
        QTest::newRow("phrase") << QStringList{"отделение", "связи", "5"} << QStringList{"почта"};
        QTest::newRow("phrase apart") << QStringList{"связи", "отделение"} << QStringList();
        QTest::newRow("phrase of three") << QStringList{"отдел", "внутренних", "дел"} << QStringList{"полиция"};
        QTest::newRow("two categories") << QStringList{"кафе", "гостиница", "маяк"}
                                        << QStringList{"кафе", "гостиница"};
        QTest::newRow("none") << QStringList{"ленина"} << QStringList();
    }

    void categoriesOfNames()
    {
        QFETCH(QStringList, words);
        QFETCH(QStringList, categories);
        QCOMPARE(listOf(m_words.categoriesOf(std::vector<QString>(words.begin(), words.end()))), categories);
    }

    void malformedWordTables_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("message");
        QTest::newRow("another header") << "group\tkind\twords\n" << "words.tsv: unexpected header";
        QTest::newRow("unknown kind") << kWordsHeader + "улица\tstreet\tул\nбольница\thospital\tцрб\n"
                                      << "words.tsv, line 3: \"hospital\" is not a kind (street, house, organisation, landmark)";
        QTest::newRow("no kind") << kWordsHeader + "улица\t\tул\n" << "words.tsv, line 2: group \"улица\" asks for nothing";
        QTest::newRow("empty word") << kWordsHeader + "улица\tstreet\tул,,улица\n"
                                    << "words.tsv, line 2: an empty word in group \"улица\"";
        QTest::newRow("kind word of two") << kWordsHeader + "улица\tstreet\tул, на улице\n"
                                          << "words.tsv, line 2: \"на улице\": a kind word is one word";
        QTest::newRow("a kind word twice") << kWordsHeader + "улица\tstreet\tул\nдом\thouse\tд, ул\n"
                                           << "words.tsv, line 3: \"ул\" is a kind word already";
        QTest::newRow("street and house") << kWordsHeader + "улица\tstreet house\tул\n"
                                          << "words.tsv, line 2: an address's kind words ask for one kind";
    }

    // Reaching QFAIL means the table was accepted; the whole message is compared, line number
    // included.
    void malformedWordTables()
    {
        QFETCH(QString, table);
        QFETCH(QString, message);
        try {
            SearchWords::fromTsv(table.toUtf8());
            QFAIL("the table was read");
        } catch (const AppError& error) {
            QCOMPARE(error.message(), message);
        }
    }

    // A table's words are folded as typed words are.
    void wordTableFolded()
    {
        // A "#" line is a note and is skipped. The group name, kind words and phrase words are all
        // folded to lower case with ё as е, and the double space in "Отделение  Связи" still gives
        // the two-word phrase.
        const SearchWords words = SearchWords::fromTsv(
            QStringLiteral("# a note\n%1Улица\tstreet\tУЛ\nЁлка\tlandmark organisation\tЁлочка, Отделение  Связи\n")
                .arg(kWordsHeader)
                .toUtf8());
        QCOMPARE(kindName(words.kindOf(QStringLiteral("ул"))), QStringLiteral("street"));
        // The group's own name is not a kind word; only the words in the third column are.
        QCOMPARE(kindName(words.kindOf(QStringLiteral("улица"))), QStringLiteral("-"));
        QCOMPARE(kindName(words.kindOf(QStringLiteral("елочка"))), QStringLiteral("landmark"));
        QCOMPARE(listOf(words.categoriesOf({QStringLiteral("отделение"), QStringLiteral("связи")})),
                 QStringList{"елка"});
    }
};

// Runs the slots under a QCoreApplication, with no GUI application.
QTEST_GUILESS_MAIN(TestTypedQuery)
#include "tst_typed_query.moc"
