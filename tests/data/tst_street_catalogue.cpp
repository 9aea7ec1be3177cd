// The street catalogue and the two lists of street names.

#include "TownTables.h"

#include <QMap>
#include <QPoint>
#include <QSet>
#include <QtTest>

namespace {

// The six catalogue names that contain spaces. namesAreDistinctAndSingleWords exempts exactly
// these from the one-word rule and also requires each of them to be present.
const char* const MultiWordNames[] = {"50 лет Октября", "50 лет ВЛКСМ", "40 лет Победы",
                                      "81 морской бригады", "Восточная промзона", "Буденовское шоссе"};
// These are names the street list carries beyond the catalogue's own. The 83 catalogue names plus
// these three give the 86 entries that streetListHoldsAllNamesInAlphabeticalOrder expects.
const char* const ListOnlyNames[] = {"Линейная", "Промышленное шоссе", "Чижова"};
// These are street-list names the combo list lacks. Removing all four from the 86 leaves the 82
// that comboListLacksFourNames compares against.
const char* const MissingFromCombos[] = {"Кольцевая", "Мелиоративная", "Плугина", "Проселочная"};

// Turns UTF-8 literals into a QStringList in the given order, so Cyrillic text in the source
// compares equal to text read from the data files.
QStringList fromUtf8(std::initializer_list<const char*> texts)
{
    QStringList out;
    for (const char* t : texts)
        out.append(QString::fromUtf8(t));
    return out;
}

}  // namespace

// Loads the catalogue, its labels and both name lists once in initTestCase; every other slot only
// checks the data kept in the members below.
class StreetCatalogueTest : public QObject {
    Q_OBJECT

private:
    Table catalogue;
    // Keyed by the street number in column 0. QMap iterates in ascending key order, so the loops
    // over anchors visit streets by number.
    QMap<int, QString> names;
    QMap<int, QPoint> anchors;
    QMap<int, QList<QPoint>> labelPoints;
    // Holds the prefixes a street's labels write. As a set, repeats of one prefix count once, so a
    // street ends up with zero, one or more kinds.
    QMap<int, QSet<QString>> labelKinds;
    QStringList streetList, comboList;

private slots:
    void initTestCase()
    {
        // A failed check in initTestCase stops the whole run, so later slots may assume every
        // table loaded.
        catalogue = readTable(dataPath("streets/catalogue.tsv"));
        QVERIFY2(catalogue.error.isEmpty(), qPrintable(catalogue.error));
        for (const TableRow& row : catalogue.rows) {
            names.insert(row.number(0), row.fields.value(1));
            anchors.insert(row.number(0), QPoint(row.number(2), row.number(3)));
        }
        const Table labels = readTable(dataPath("streets/labels.tsv"));
        QVERIFY2(labels.error.isEmpty(), qPrintable(labels.error));
        for (const TableRow& row : labels.rows) {
            // operator[] creates an empty list for a street seen for the first time and then
            // appends, so a street with several label rows keeps all its points.
            labelPoints[row.number(0)].append(QPoint(row.number(1), row.number(2)));
            const QString text = row.fields.value(4).trimmed();
            // A prefix counts only when a space follows it. A text whose first word merely starts
            // with the same letters is not taken as a kind.
            for (const QString& kind : fromUtf8({"ул.", "пер.", "просп."}))
                if (text.startsWith(kind + QLatin1Char(' ')))
                    labelKinds[row.number(0)].insert(kind);
        }
        QString error;
        streetList = readLines(dataPath("streets/street-list.txt"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        comboList = readLines(dataPath("streets/combo-list.txt"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void tableShape()
    {
        QCOMPARE(catalogue.header, QStringList({"street", "name", "anchor_x", "anchor_y", "kind"}));
        QCOMPARE(catalogue.rows.size(), 83);
        for (int i = 0; i < catalogue.rows.size(); ++i) {
            const TableRow& row = catalogue.rows[i];
            QVERIFY2(row.fields.size() == 5, where(catalogue, row, QStringLiteral("five fields expected")));
            // Row i must carry street number i + 1, so the 83 rows are numbered 1 to 83 with no
            // gap or repeat.
            QVERIFY2(row.number(0) == i + 1, where(catalogue, row, QStringLiteral("not in StreetId order")));
        }
    }

    // The address lookup cuts names at spaces and knows only these six
    // multi-word names by their first word.
    void namesAreDistinctAndSingleWords()
    {
        QSet<QString> seen;
        const QStringList multi = [] {
            QStringList l;
            for (const char* n : MultiWordNames)
                l.append(QString::fromUtf8(n));
            return l;
        }();
        for (const TableRow& row : catalogue.rows) {
            const QString name = row.fields[1];
            // Comparing trimmed() with the name also rejects leading or trailing spaces, not only
            // empty names.
            QVERIFY2(!name.isEmpty() && name.trimmed() == name, where(catalogue, row, QStringLiteral("blank name")));
            QVERIFY2(!seen.contains(name), where(catalogue, row, QStringLiteral("name used twice")));
            seen.insert(name);
            if (multi.contains(name))
                continue;
            QVERIFY2(!name.contains(QLatin1Char(' ')), where(catalogue, row, QStringLiteral("more than one word")));
            // A single-word name must not start like the first word of a multi-word name. For
            // example, a street named Восточная would clash with Восточная промзона.
            for (const QString& first : fromUtf8({"50", "40", "81", "Восточная"}))
                QVERIFY2(!name.startsWith(first), where(catalogue, row, QStringLiteral("begins like a multi-word name")));
        }
        // The loop above only exempts the six names; this checks the other direction, that each of
        // them really is in the catalogue.
        for (const QString& name : multi)
            QVERIFY2(seen.contains(name), qPrintable(name));
    }

    // A null name marks a row whose anchor alone is checked, as for streets 47 and 48, which share
    // the anchor (43, 1618).
    void givenRows_data()
    {
        QTest::addColumn<int>("street");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("anchor");
        const struct {
            int street;
            const char* name;
            int x, y;
        } given[] = {
            {2, "Ленина", 1319, 1540},          {15, "50 лет Октября", 1587, 738},
            {25, "Мелиоративная", 382, 733},    {26, "Шолохова", 384, 735},
            {27, "Социалистическая", 382, 739}, {33, "50 лет ВЛКСМ", 290, 1203},
            {38, "Мира", 310, 1759},            {46, "81 морской бригады", 133, 1134},
            {47, nullptr, 43, 1618},            {48, nullptr, 43, 1618},
            {78, "40 лет Победы", 2938, 1349},  {82, "Буденовское шоссе", 618, 621},
            {83, "Восточная промзона", 2873, 787},
        };
        for (const auto& g : given)
            QTest::addRow("street %d", g.street)
                << g.street << (g.name ? QString::fromUtf8(g.name) : QString()) << QPoint(g.x, g.y);
    }

    void givenRows()
    {
        QFETCH(int, street);
        QFETCH(QString, name);
        // isNull tells the QString() made from nullptr apart from any real name, so those rows
        // skip the name comparison.
        if (!name.isNull())
            QCOMPARE(names.value(street), name);
        QTEST(anchors.value(street), "anchor");
    }

    // An address names a street with the catalogue's kind: the one its labels
    // write before the name (Строителей, labelled both as an avenue and as a
    // lane, is the avenue), none where the labels write none.
    void kindsAreTheLabelsKinds()
    {
        for (const TableRow& row : catalogue.rows) {
            const QString kind = row.fields.value(4);
            const QSet<QString> kinds = labelKinds.value(row.number(0));
            // There are three cases, by how many kinds the labels write. With none, the catalogue
            // must give none. With one, it must give that kind. Two are allowed only for street
            // 17, whose kind must be the avenue.
            if (kinds.isEmpty())
                QVERIFY2(kind.isEmpty(), where(catalogue, row, QStringLiteral("a kind its labels do not write")));
            else if (kinds.size() == 1)
                QVERIFY2(kinds.contains(kind), where(catalogue, row, QStringLiteral("not the kind of its labels")));
            else
                QVERIFY2(row.number(0) == 17 && kind == QStringLiteral("просп."),
                         where(catalogue, row, QStringLiteral("labelled with two kinds")));
        }
    }

    void anchorsReachTheirLimits()
    {
        // Starting from the extreme int values lets the first anchor set all four bounds; the
        // comparisons below then pin the anchors' bounding box exactly.
        int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
        for (const QPoint& a : anchors) {
            minX = std::min(minX, a.x());
            maxX = std::max(maxX, a.x());
            minY = std::min(minY, a.y());
            maxY = std::max(maxY, a.y());
        }
        QCOMPARE(minX, 19);
        QCOMPARE(maxX, 3061);
        QCOMPARE(minY, 33);
        QCOMPARE(maxY, 2065);
    }

    // The view jumps to the anchor: one of the street's labels must be in it.
    void everyAnchorShowsALabelOfItsStreet()
    {
        for (auto it = anchors.cbegin(); it != anchors.cend(); ++it) {
            // The anchor is the view's top-left corner. For example, anchor (1319, 1540) gives a
            // view over x 1319 to 2116 and y 1540 to 2058, since QRect's right edge is left +
            // width - 1.
            const QRect view(it.value(), QSize(798, 519));
            bool seen = false;
            for (const QPoint& p : labelPoints.value(it.key()))
                seen = seen || view.contains(p);
            QVERIFY2(seen, qPrintable(QStringLiteral("street %1: no label point in the view at its anchor").arg(it.key())));
        }
    }

    // An 800-pixel map control moves these views left; a 616-pixel one none.
    void anchorsBeyondTheRightLimit()
    {
        QSet<int> beyond;
        for (auto it = anchors.cbegin(); it != anchors.cend(); ++it) {
            // The threshold is 2884. Street 78 at x 2938 is collected; street 83 at x 2873 is not.
            if (it.value().x() > 3684 - 800)
                beyond.insert(it.key());
            QVERIFY(it.value().x() <= 3684 - 616);
        }
        // QSet equality ignores order, so exactly these eight streets, and no others, may lie past
        // 2884.
        QCOMPARE(beyond, QSet<int>({67, 68, 69, 70, 71, 72, 78, 79}));
    }

    void streetListHoldsAllNamesInAlphabeticalOrder()
    {
        QStringList expected(names.values());
        for (const char* n : ListOnlyNames)
            expected.append(QString::fromUtf8(n));
        // The size check catches repeated entries that the set comparison below would hide.
        QCOMPARE(streetList.size(), 86);
        QCOMPARE(QSet<QString>(streetList.cbegin(), streetList.cend()),
                 QSet<QString>(expected.cbegin(), expected.cend()));
        // Digit-led names come first because QString's operator< compares UTF-16 code units, and
        // digits sort before Cyrillic letters.
        QCOMPARE(streetList.mid(0, 4),
                 fromUtf8({"40 лет Победы", "50 лет ВЛКСМ", "50 лет Октября", "81 морской бригады"}));
        // Strict < on lowercased neighbours demands ascending order and also rejects two entries
        // that differ only in case.
        for (int i = 1; i < streetList.size(); ++i)
            QVERIFY2(streetList[i - 1].toLower() < streetList[i].toLower(),
                     qPrintable(QStringLiteral("\"%1\" stands before \"%2\"").arg(streetList[i - 1], streetList[i])));
    }

    // Clicking an item selects the first item beginning with its text, which
    // must be the item itself.
    void noNameBeginsWithAnotherWholeName()
    {
        for (const QString& a : streetList)
            for (const QString& b : streetList)
                QVERIFY2(a == b || !b.startsWith(a), qPrintable(b + QStringLiteral(" begins with ") + a));
        // The first item starting with "Лен" must be Ленина. The loop stops at that first match,
        // so later items are not checked.
        for (const QString& item : streetList)
            if (item.startsWith(QStringLiteral("Лен"))) {
                QCOMPARE(item, QStringLiteral("Ленина"));
                break;
            }
    }

    void comboListLacksFourNames()
    {
        QStringList expected = streetList;
        for (const char* n : MissingFromCombos)
            QVERIFY(expected.removeOne(QString::fromUtf8(n)));
        QCOMPARE(comboList, expected);
        QCOMPARE(comboList.size(), 82);
    }
};

QTEST_GUILESS_MAIN(StreetCatalogueTest)
#include "tst_street_catalogue.moc"
