// The word index on a small fixture of names: the levels a typed word is
// found at (the word, its beginning, a part inside it, a typo within the
// budget), romanised names, the AND of several words and their order, and the
// index's own words a typed word matches.

#include "base/Romaniser.h"
#include "base/WordIndex.h"

#include <QtTest>

namespace {

// One fixture entry: the item number a hit reports, its name as UTF-8 text, and extra words handed
// to WordIndex::add with the name. Items 7, 9, 10 and 16 carry extras; the "category" row of find
// expects them to be found by such a word.
struct Name {
    int item;
    const char* name;
    std::vector<QString> extra;
};

// Names a street list, a directory and a landmark table would hold.
const Name kNames[] = {
    {0, "Ленина", {}},
    {1, "Гагарина", {}},
    {2, "Горького", {}},
    {3, "Куйбышева", {}},
    {4, "Ленинградская", {}},
    {5, "Абрамов И.А.", {}},
    {6, "Королёв Павел", {}},
    {7, "Центральная районная больница", {QStringLiteral("больница")}},
    {8, "Титова", {}},
    {9, "Школа 12", {QStringLiteral("школа")}},
    {10, "Кафе-гостиница «Маяк»", {QStringLiteral("кафе"), QStringLiteral("гостиница")}},
    {11, "Пролетарская", {}},
    {12, "Мира", {}},
    {13, "Чайковского", {}},
    {14, "Иван Петров", {}},
    {15, "Петров Иван", {}},
    {16, "Поликлиника", {QStringLiteral("больница")}},
    {17, "Инаева", {}},
    {18, "Иван Иванович Иванов", {}},
    // A second name of an item: found once, by the better of the two.
    {8, "Титова улица", {}},
};

// Builds a fresh index from every entry of kNames, in table order. Item 8 is added twice under two
// names, which the "an item of two names once" rows rely on.
WordIndex fixture()
{
    WordIndex index;
    for (const Name& name : kNames)
        index.add(name.item, QString::fromUtf8(name.name), name.extra);
    return index;
}

// Hits as the tables below write them: "item=level cost", the level E, P, S or C.
QString written(const std::vector<WordIndex::Hit>& hits)
{
    QStringList out;
    for (const WordIndex::Hit& hit : hits)
        out << QStringLiteral("%1=%2%3").arg(hit.item).arg(QChar("EPSCN"[int(hit.level)])).arg(hit.cost);
    return out.join(u' ');
}

std::vector<QString> wordsOf(const QString& typed)
{
    std::vector<QString> words;
    // Splits on single spaces only. SkipEmptyParts keeps doubled spaces from making empty words.
    // Case is left as typed, so the "capitals" row checks that find itself ignores case.
    for (const QString& word : typed.split(u' ', Qt::SkipEmptyParts))
        words.push_back(word);
    return words;
}

} // namespace

class TestWordIndex : public QObject {
    Q_OBJECT

private:
    // Built once, when the test object is constructed, and shared by find, findKeepsTheBest,
    // wordsMatching and walkAgreesWithComparing. None of them adds to it, so rows cannot affect
    // one another.
    WordIndex m_index = fixture();

private slots:
    void typoBudgets_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("budget");
        // The budget grows with length: none at 3 letters, one at 4 and at 7, two at 8.
        QTest::newRow("3 letters") << "мир" << 0;
        QTest::newRow("4 letters") << "мира" << 1;
        QTest::newRow("7 letters") << "гагрина" << 1;
        QTest::newRow("8 letters") << "гагарина" << 2;
        // Any digit, alone or among letters, leaves no budget, so numbers and names with numbers
        // are never corrected.
        QTest::newRow("digits") << "12345678" << 0;
        QTest::newRow("a digit among letters") << "школа12" << 0;
    }

    void typoBudgets()
    {
        QFETCH(QString, word);
        QFETCH(int, budget);
        QCOMPARE(typoBudget(word), budget);
    }

    void wordMatches_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("typos");
        // The levels go in as ints because QFETCH columns are plain ints; wordMatches converts the
        // result back to int for the comparison.
        const int exact = int(MatchLevel::Exact), prefix = int(MatchLevel::Prefix);
        const int inside = int(MatchLevel::Substring), corrected = int(MatchLevel::Corrected);
        const int none = int(MatchLevel::None);
        QTest::newRow("same") << "мира" << "мира" << false << exact << 0;
        QTest::newRow("beginning") << "ми" << "мира" << false << prefix << 0;
        QTest::newRow("inside, 3 letters") << "ира" << "мира" << false << inside << 0;
        QTest::newRow("inside, 2 letters") << "ир" << "мира" << false << none << 0;
        QTest::newRow("3 letters, no typo") << "мра" << "мир" << false << none << 0;
        // One changed letter in a 4-letter word uses that word's whole budget of one.
        QTest::newRow("4 letters, one typo") << "мирв" << "мира" << false << corrected << 1;
        QTest::newRow("4 letters, two typos") << "мвра" << "мира" << false << corrected << 1;
        // Two changed letters exceed the budget of one, so there is no match and the count stays
        // 0.
        QTest::newRow("4 letters, two typos apart") << "мвру" << "мира" << false << none << 0;
        QTest::newRow("7 letters, one typo") << "гагрина" << "гагарина" << false << corrected << 1;
        QTest::newRow("7 letters, two typos") << "гогрина" << "гагарина" << false << none << 0;
        // An 8-letter word has a budget of two, so the same two changes are allowed here but not
        // in the 7-letter row above.
        QTest::newRow("8 letters, two typos") << "гогарино" << "гагарина" << false << corrected << 2;
        QTest::newRow("8 letters, three typos") << "гогорино" << "гагарина" << false << none << 0;
        // Two neighbouring letters swapped count as one typo. "елинан" needs two swaps and goes
        // over the budget.
        QTest::newRow("letters swapped") << "лениан" << "ленина" << false << corrected << 1;
        QTest::newRow("swapped twice") << "елинан" << "ленина" << false << none << 0;
        // When open, the typed word is measured against a beginning of the word. "ленигр" is one
        // dropped "н" away from "ленингр". Closed, it is compared with the whole word and falls
        // short.
        QTest::newRow("beginning with a typo, open") << "ленигр" << "ленинградская" << true << corrected << 1;
        QTest::newRow("beginning with a typo, closed") << "ленигр" << "ленинградская" << false << none << 0;
        // "й" and "и" are different letters, so this costs a typo, unlike "ё" and "е" in find.
        QTest::newRow("й is no и") << "чаиковского" << "чайковского" << false << corrected << 1;
        QTest::newRow("number") << "12" << "12" << false << exact << 0;
        // A number matches only as itself when closed, and only by its beginning when open. It
        // never matches with a typo or as a part inside.
        QTest::newRow("number's beginning, closed") << "1" << "12" << false << none << 0;
        QTest::newRow("number's beginning, open") << "1" << "12" << true << prefix << 0;
        QTest::newRow("number with a typo") << "13" << "12" << true << none << 0;
        QTest::newRow("number inside") << "234" << "12345" << false << none << 0;
    }

    void wordMatches()
    {
        QFETCH(QString, typed);
        QFETCH(QString, word);
        QFETCH(bool, open);
        QFETCH(int, level);
        QFETCH(int, typos);
        // Starts at -1 so the check below shows that wordMatch writes the count even when it
        // returns None; those rows expect 0.
        int counted = -1;
        QCOMPARE(int(wordMatch(typed, word, open, &counted)), level);
        QCOMPARE(counted, typos);
    }

    void searchWordsOfText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        // searchWords lowercases, splits at spaces, dots, hyphens and quotes, turns "ё" into "е",
        // drops "№" and gives nothing for text with no letters or digits.
        QTest::newRow("initials") << "Абрамов И.А." << QStringList{"абрамов", "и", "а"};
        QTest::newRow("ё") << "Королёв" << QStringList{"королев"};
        QTest::newRow("quotes and hyphen") << "Кафе-гостиница «Маяк»" << QStringList{"кафе", "гостиница", "маяк"};
        QTest::newRow("number") << "Школа №12" << QStringList{"школа", "12"};
        QTest::newRow("nothing") << " — " << QStringList();
    }

    void searchWordsOfText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        const std::vector<QString> found = searchWords(text);
        QCOMPARE(QStringList(found.begin(), found.end()), words);
    }

    void find_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("hits");
        QTest::newRow("word") << "ленина" << false << "0=E0";
        // Open, "ленина" may also be a beginning with a typo, so Ленинградская follows the exact
        // hit at C1.
        QTest::newRow("word being typed") << "ленина" << true << "0=E0 4=C1";
        QTest::newRow("capitals") << "ЛЕНИНА" << false << "0=E0";
        QTest::newRow("beginning") << "лен" << false << "0=P0 4=P0";
        QTest::newRow("inside") << "нин" << false << "0=S0 4=S0";
        // Hits are ordered by level first: Инаева, where "ина" begins the word, comes before the
        // two names that hold it inside.
        QTest::newRow("beginning before inside") << "ина" << false << "17=P0 0=S0 1=S0";
        QTest::newRow("3 letters, no typo") << "мра" << false << "";
        QTest::newRow("4 letters, one typo") << "мирв" << false << "12=C1";
        QTest::newRow("7 letters, one typo") << "гагрина" << false << "1=C1";
        QTest::newRow("7 letters, two typos") << "гогрина" << false << "";
        QTest::newRow("8 letters, two typos") << "гогарино" << false << "1=C2";
        QTest::newRow("8 letters, three typos") << "гогорино" << false << "";
        QTest::newRow("letters swapped") << "лениан" << false << "0=C1";
        QTest::newRow("long word swapped") << "куйбышеав" << false << "3=C1";
        QTest::newRow("й kept apart") << "чаиковского" << false << "13=C1";
        QTest::newRow("ё as е") << "королёв" << false << "6=E0";
        // The index also holds romanised forms of the names' words, so Latin spellings reach the
        // Cyrillic items.
        QTest::newRow("romanised") << "lenina" << false << "0=E0";
        QTest::newRow("romanised soft sign") << "gorkogo" << false << "2=E0";
        QTest::newRow("romanised й") << "kuybysheva" << false << "3=E0";
        QTest::newRow("romanised beginning") << "lenin" << true << "0=P0 4=P0";
        QTest::newRow("romanised with a typo") << "korolyov" << false << "6=C2";
        // A number alone costs 1, while "школа 12" costs 0. These rows pin costs that come from
        // where and in what order the words fall in the name, not from typos alone.
        QTest::newRow("number") << "12" << false << "9=E1";
        QTest::newRow("number's beginning, closed") << "1" << false << "";
        QTest::newRow("number's beginning, open") << "1" << true << "9=P1";
        QTest::newRow("number with a typo") << "13" << false << "";
        QTest::newRow("name and number") << "школа 12" << false << "9=E0";
        QTest::newRow("category") << "больница" << false << "7=E1 16=E1";
        QTest::newRow("words in order") << "районная больница" << false << "7=E1";
        QTest::newRow("words out of order") << "больница центральная" << false << "7=E2";
        QTest::newRow("two names, either order") << "иван петров" << false << "14=E0 15=E2";
        QTest::newRow("prefixes of both") << "иван пет" << true << "14=P0 15=P2";
        // Within one level, hits are ordered by cost. Петров Иван has one typo in order (1); Иван
        // Петров has the same typo out of order (3).
        QTest::newRow("typo outweighs order") << "петров иваг" << false << "15=C1 14=C3";
        QTest::newRow("every word must match") << "ленина гагарина" << false << "";
        // Each of a name's words serves one typed word at most, so two "петров" need a name
        // holding it twice.
        QTest::newRow("a word used once") << "петров петров" << false << "";
        // Only item 18 has two words for two "иван": one exact, the other the beginning of
        // "иванович". That makes the hit P, the weaker of the two levels.
        QTest::newRow("a word used once, another taken") << "иван иван" << false << "18=P0";
        QTest::newRow("same words, one out of order") << "иванов иван" << false << "18=E2";
        QTest::newRow("more words than the name has") << "иван иван иван иван" << true << "";
        QTest::newRow("initials") << "абрамов и а" << false << "5=E0";
        // Item 8 matches by both its names but is reported once. "ул" can only be the beginning of
        // its second name.
        QTest::newRow("an item of two names once") << "титова" << false << "8=E0";
        QTest::newRow("its better name") << "титова ул" << true << "8=P0";
        QTest::newRow("nothing like it") << "хххх" << false << "";
    }

    void find()
    {
        QFETCH(QString, typed);
        QFETCH(bool, open);
        QFETCH(QString, hits);
        // A limit of 50 is above the fixture's 19 items, so no row here is cut short.
        QCOMPARE(written(m_index.find(wordsOf(typed), open, 50)), hits);
    }

    void findKeepsTheBest()
    {
        // Taken as the reference order. A limit of 2 must give its first two hits, a limit of 0
        // nothing, and no typed words nothing.
        const std::vector<WordIndex::Hit> all = m_index.find({QStringLiteral("л")}, true, 50);
        QCOMPARE(written(m_index.find({QStringLiteral("л")}, true, 2)), written({all[0], all[1]}));
        QVERIFY(m_index.find({QStringLiteral("л")}, true, 0).empty());
        QVERIFY(m_index.find({}, true, 10).empty());
    }

    // Items tied on level and cost come in the order of their numbers,
    // whatever order they were added in.
    void tiesInItemOrder()
    {
        WordIndex index;
        // Added out of item order, so the expected "1 3 7 9" can only come from sorting ties by
        // item.
        for (int item : {7, 3, 9, 1})
            index.add(item, QStringLiteral("Садовая %1").arg(item));
        QCOMPARE(written(index.find({QStringLiteral("садовая")}, false, 10)), QStringLiteral("1=E0 3=E0 7=E0 9=E0"));
    }

    void romanisedOnlyWhereAsked()
    {
        WordIndex index;
        // The fourth argument is false: no romanised forms are stored for this name, so only the
        // Cyrillic spelling finds it.
        index.add(1, QStringLiteral("Ленина"), {}, false);
        QVERIFY(index.find({QStringLiteral("lenina")}, false, 10).empty());
        QCOMPARE(written(index.find({QStringLiteral("ленина")}, false, 10)), QStringLiteral("1=E0"));
    }

    void wordsMatching_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("most");
        QTest::addColumn<QStringList>("words");
        const int exact = int(MatchLevel::Exact), prefix = int(MatchLevel::Prefix);
        const int inside = int(MatchLevel::Substring), corrected = int(MatchLevel::Corrected);
        QTest::newRow("exact") << "ленина" << exact << false << 10 << QStringList{"ленина"};
        // A word is listed only at its best level, so an exact word is not also given as a prefix.
        QTest::newRow("exact is no prefix") << "ленина" << prefix << false << 10 << QStringList();
        QTest::newRow("prefix") << "лен" << prefix << false << 10 << QStringList{"ленина", "ленинградская"};
        // The list comes sorted, and the limit keeps its start: with at most 1, only "ленина" is
        // left.
        QTest::newRow("prefix, at most") << "лен" << prefix << false << 1 << QStringList{"ленина"};
        QTest::newRow("romanised prefix") << "lenin" << prefix << false << 10
                                          << QStringList{"lenina", "leningradskaya"};
        QTest::newRow("inside") << "нин" << inside << false << 10 << QStringList{"ленина", "ленинградская"};
        QTest::newRow("typo") << "гогарино" << corrected << false << 10 << QStringList{"гагарина"};
        QTest::newRow("typo of a beginning") << "ленигр" << corrected << true << 10 << QStringList{"ленинградская"};
        QTest::newRow("none") << "хххх" << exact << false << 10 << QStringList();
    }

    void wordsMatching()
    {
        QFETCH(QString, typed);
        QFETCH(int, level);
        QFETCH(bool, open);
        QFETCH(int, most);
        QFETCH(QStringList, words);
        const std::vector<QString> found = m_index.wordsMatching(typed, MatchLevel(level), open, most);
        QCOMPARE(QStringList(found.begin(), found.end()), words);
    }

    // The trie's walk finds what comparing every word would: for the
    // beginnings of the fixture's words, and the same with a letter dropped,
    // doubled, changed or two swapped, the best level of each word.
    void walkAgreesWithComparing()
    {
        // The vocabulary is every word the index was given: the name words and extras, each in
        // Cyrillic and romanised.
        QStringList vocabulary;
        Romaniser romaniser;
        for (const Name& name : kNames) {
            for (const QString& word : searchWords(QString::fromUtf8(name.name)))
                vocabulary << word << romaniser.word(word);
            for (const QString& word : name.extra)
                vocabulary << word << romaniser.word(word);
        }
        vocabulary.removeDuplicates();
        vocabulary.sort();
        // Guards against an empty or tiny vocabulary, which would let every comparison below pass
        // with nothing tested.
        QVERIFY(vocabulary.size() > 30);
        QStringList typedWords;
        for (const QString& word : vocabulary) {
            for (qsizetype length = 1; length <= word.size(); ++length) {
                const QString begun = word.left(length);
                // Every beginning of every word, plus that beginning with one "о" added at its
                // end.
                typedWords << begun << begun + u'о';
                // Stops one short of the length, so at + 1 stays inside the beginning. Each
                // position then also gives a swap with the next letter, a dropped letter and a
                // letter changed to "ы".
                for (qsizetype at = 0; at + 1 < length; ++at) {
                    QString swapped = begun;
                    std::swap(swapped[at], swapped[at + 1]);
                    typedWords << swapped << QString(begun).remove(at, 1) << QString(begun).replace(at, 1, u'ы');
                }
            }
        }
        typedWords.removeDuplicates();
        for (const QString& typed : std::as_const(typedWords)) {
            for (const bool open : {false, true}) {
                for (const MatchLevel level : {MatchLevel::Exact, MatchLevel::Prefix, MatchLevel::Substring, MatchLevel::Corrected}) {
                    QStringList expected;
                    for (const QString& word : std::as_const(vocabulary)) {
                        // The reference is a plain comparison of the typed word with every
                        // vocabulary word, in sorted order. The walk's result must equal it in
                        // content and in order.
                        if (wordMatch(typed, word, open) == level)
                            expected << word;
                    }
                    // The limit is far above the vocabulary's size, so no list is cut short.
                    const std::vector<QString> found = m_index.wordsMatching(typed, level, open, 100000);
                    const QStringList got(found.begin(), found.end());
                    // Stops at the first disagreement and reports the typed word, whether it was
                    // open, the level, and both lists.
                    if (got != expected)
                        QFAIL(qPrintable(QStringLiteral("\"%1\" (%2) at level %3: %4 instead of %5")
                                             .arg(typed, open ? "open" : "closed")
                                             .arg(int(level))
                                             .arg(got.join(u','), expected.join(u','))));
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestWordIndex)
#include "tst_word_index.moc"
