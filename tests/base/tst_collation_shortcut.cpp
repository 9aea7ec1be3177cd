/*
 * Checks a fast shortcut of the Russian collation against the ICU collator that
 * openRussianCollator opens. The shortcut's order(...) returns nonzero only when it can decide a
 * pair, and every such answer must match ICU's sign. RussianText::collateUtf8 must equal ICU on
 * every pair, decided or not. Three tests check what the shortcut relies on in the collator: a
 * weight for each plain letter, one primary weight per plain character (printable ASCII and
 * U+0400–U+045F), and no contraction joining two plain characters. initTestCase must fill both
 * members first, since every test slot uses them.
 */
#include "base/CollationShortcut.h"
#include "base/RussianCollator.h"
#include "base/RussianText.h"

#include <sqlite3.h>
#include <unicode/ucoleitr.h>
#include <unicode/uset.h>

#include <QtTest>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Deleter so that the unique_ptr holding the collator releases it with ucol_close and not with
// delete.
struct CollatorCloser {
    void operator()(UCollator* c) const { ucol_close(c); }
};

// Gives the shortcut the string's bytes as unsigned chars; the length goes alongside, so no
// terminator is relied on.
const unsigned char* bytes(const std::string& s)
{
    return reinterpret_cast<const unsigned char*>(s.data());
}

// Texts made of the pieces, a random number of each, from a fixed seed.
std::vector<std::string> randomTexts(const QStringList& pieces, int count, int longest, unsigned seed)
{
    // The seed is fixed, so every run draws the same texts and a failing pair can be reproduced.
    std::mt19937 random(seed);
    std::vector<std::string> texts;
    std::vector<std::string> utf8;
    for (const QString& piece : pieces)
        utf8.push_back(piece.toStdString());
    // Raw bytes that are no UTF-8 stand for themselves.
    utf8.push_back("\xD0");
    // Neither this byte nor the lone 0xD0 is valid UTF-8 alone, so some texts hold malformed
    // sequences on which both orders must still agree.
    utf8.push_back("\xFF");
    for (int i = 0; i < count; ++i) {
        std::string text;
        // Gives 1 to longest pieces, never an empty text: with longest 4, random() % 4 is 0..3,
        // plus one.
        const int length = 1 + int(random() % unsigned(longest));
        for (int k = 0; k < length; ++k)
            text += utf8[random() % utf8.size()];
        texts.push_back(text);
    }
    return texts;
}

// Splits into single UTF-16 units, one list entry each; the strings passed here hold no surrogate
// pairs, so each entry is one character.
QStringList characters(const QString& all)
{
    QStringList list;
    for (QChar c : all)
        list << QString(c);
    return list;
}

} // namespace

// The shortcut of the Russian collation against the collator itself: where it
// gives an order, the collator gives the same; and the directory's collation,
// which takes it, orders texts as the collator does.
class TestCollationShortcut : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The raw UCollator* is owned by m_collator from here on and closed through
        // CollatorCloser.
        m_collator.reset(openRussianCollator());
        QVERIFY(m_collator);
        m_shortcut = std::make_unique<CollationShortcut>();
    }

    void plainLettersAreWeighed()
    {
        // Without weights the shortcut would be of no use: the letters of both
        // alphabets, the digits and the blank have them, in the collator's order.
        const QString alphabet = QStringLiteral(" 0123456789abcdefghijklmnopqrstuvwxyzабвгдежзийклмнопрстуфхцчшщъыьэюя");
        // Compares each neighbour pair in the string, so the test does not assume the listed
        // order. It only requires the shortcut's strict order to match ICU's, and any weight of 0
        // fails first.
        for (qsizetype i = 0; i + 1 < alphabet.size(); ++i) {
            const std::uint32_t a = m_shortcut->weight(alphabet[i].unicode());
            const std::uint32_t b = m_shortcut->weight(alphabet[i + 1].unicode());
            QVERIFY2(a > 0 && b > 0, qPrintable(alphabet.mid(i, 2)));
            QCOMPARE(a < b, icuOrder(QString(alphabet[i]).toStdString(), QString(alphabet[i + 1]).toStdString()) < 0);
        }
        // Case and the dots of ё are no primary difference.
        QCOMPARE(m_shortcut->weight(U'A'), m_shortcut->weight(U'a'));
        QCOMPARE(m_shortcut->weight(U'Я'), m_shortcut->weight(U'я'));
        QCOMPARE(m_shortcut->weight(U'ё'), m_shortcut->weight(U'е'));
    }

    void plainCharactersHaveOnePrimaryWeight()
    {
        // What the shortcut takes for granted too: each plain character is
        // weighed by one primary weight (and any secondary ones), never
        // expanded into two, which would be compared one by one.
        QStringList expanded;
        // Skips 0x7F..0x3FF, leaving printable ASCII and U+0400..U+045F, the same plain set as in
        // noContractionOfPlainCharacters.
        for (char32_t c = 0x20; c <= 0x45F; ++c) {
            if (c > 0x7E && c < 0x400)
                continue;
            // Every code point in this range fits in one UTF-16 unit, so a single UChar is the
            // whole text.
            const UChar text = UChar(c);
            UErrorCode status = U_ZERO_ERROR;
            UCollationElements* elements = ucol_openElements(m_collator.get(), &text, 1, &status);
            int primaries = 0;
            // Counts only elements with a nonzero primary. Secondary- or tertiary-only elements do
            // not count. The loop stops at the end marker or at the first error.
            for (int32_t ce; U_SUCCESS(status) && (ce = ucol_next(elements, &status)) != UCOL_NULLORDER;)
                primaries += ucol_primaryOrder(ce) != 0;
            ucol_closeElements(elements);
            QVERIFY(U_SUCCESS(status));
            if (primaries != 1)
                expanded << QString(QChar(text));
        }
        QCOMPARE(expanded, QStringList());
    }

    void noContractionOfPlainCharacters()
    {
        // What the shortcut takes for granted of the collator it runs with:
        // none of its contractions (prefixes included) holds two plain
        // characters side by side, so a plain character next to plain ones is
        // weighed on its own.
        UErrorCode status = U_ZERO_ERROR;
        USet* contractions = uset_openEmpty();
        // The last argument asks ICU to add prefix strings too. The expansions set is not wanted,
        // hence nullptr.
        ucol_getContractionsAndExpansions(m_collator.get(), contractions, nullptr, true, &status);
        QVERIFY(U_SUCCESS(status));
        const auto plain = [](UChar c) { return (c >= 0x20 && c <= 0x7E) || (c >= 0x400 && c <= 0x45F); };
        int strings = 0;
        QStringList joined;
        for (int32_t i = 0; i < uset_getItemCount(contractions); ++i) {
            UChar32 start = 0;
            UChar32 end = 0;
            UChar text[64];
            // uset_getItem returns a positive length for a string item and 0 for a code point
            // range, so strings counts only the strings.
            const int32_t length = uset_getItem(contractions, i, &start, &end, text, 64, &status);
            strings += length > 0;
            // Also bounded by 64, the buffer size, in case a string is longer than the buffer.
            for (int32_t k = 0; k + 1 < length && k + 1 < 64; ++k) {
                if (plain(text[k]) && plain(text[k + 1]))
                    joined << QString::fromUtf16(reinterpret_cast<const char16_t*>(text), length);
            }
        }
        uset_close(contractions);
        // Guards against an empty set, which would let the check above pass without testing
        // anything.
        QVERIFY(strings > 0);
        QCOMPARE(joined, QStringList());
    }

    void agreesWithTheCollator_data()
    {
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<int>("longest");
        const QString russian = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВЕЁИЙКЛМНОПЯ");
        QTest::newRow("Russian letters") << characters(russian) << 4;
        QTest::newRow("names") << (characters(QStringLiteral("аеиоуяАИКМ .,-")) + QStringList{"Иванов", "Иванова", "Ёлкин", "Елкин"})
                               << 5;
        QTest::newRow("digits and Latin") << characters(QStringLiteral("0129azAZ _-/ж")) << 6;
        QTest::newRow("marks that join letters")
            << (characters(QStringLiteral("еиуЕИйЙёЁўкж ")) + QStringList{"\u0301", "\u0306", "\u0308", "\u0300"}) << 4;
        QTest::newRow("other scripts and controls")
            << (characters(QStringLiteral("аеі4LlЯБ·")) + QStringList{"ї", "ґ", "ў", "α", "ß", "æ", "\t", "\u0001", "\u00AD", "ﬁ", "\u0410\u0301", "\uFDD1"})
            << 5;
    }
    void agreesWithTheCollator()
    {
        QFETCH(QStringList, pieces);
        QFETCH(int, longest);
        // 1500 texts per row; the fixed seed makes every row reproducible.
        const std::vector<std::string> texts = randomTexts(pieces, 1500, longest, 20240101u);
        int decided = 0;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // Pairs i with every seventh text starting at i % 7, so about 1500/7 ≈ 214 partners
            // each. This gives roughly 320,000 pairs per row, some with i equal to j.
            for (std::size_t j = i % 7; j < texts.size(); j += 7) {
                const std::string& a = texts[i];
                const std::string& b = texts[j];
                const int icu = icuOrder(a, b);
                const int known = m_shortcut->order(bytes(a), a.size(), bytes(b), b.size());
                if (known != 0) {
                    ++decided;
                    QVERIFY2(known == icu, qPrintable(QString::fromStdString(a + " | " + b)));
                }
                // icuOrder gives exactly -1, 0 or 1, so collateUtf8 must return those values too,
                // not merely the same sign.
                QVERIFY2(RussianText::collateUtf8(QByteArrayView(a.data(), qsizetype(a.size())),
                                                  QByteArrayView(b.data(), qsizetype(b.size())))
                             == icu,
                         qPrintable(QString::fromStdString(a + " | " + b)));
            }
        }
        // At least one decided pair is needed, or the agreement check above would hold without
        // testing anything.
        QVERIFY(decided > 0);
    }

    void directoryInTheCollatorsOrder_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("name") << "fio";
        QTest::newRow("address") << "adr";
        QTest::newRow("phone") << "tel";
        QTest::newRow("comment") << "kom";
    }
    void directoryInTheCollatorsOrder()
    {
        QFETCH(QString, field);
        std::vector<std::string> values = directoryValues(field);
        QVERIFY(values.size() > 1000);
        // Empty values are dropped; NULL fields also arrive as empty strings from directoryValues.
        values.erase(std::remove(values.begin(), values.end(), std::string()), values.end());
        std::vector<std::string> byCollation = values;
        // Both sorts are stable on the same input, so values ICU finds equal keep their input
        // order in both. The final comparison is therefore exact.
        std::stable_sort(byCollation.begin(), byCollation.end(), [](const std::string& a, const std::string& b) {
            return RussianText::collateUtf8(QByteArrayView(a.data(), qsizetype(a.size())),
                                            QByteArrayView(b.data(), qsizetype(b.size())))
                < 0;
        });
        std::stable_sort(values.begin(), values.end(),
                         [this](const std::string& a, const std::string& b) { return icuOrder(a, b) < 0; });
        QVERIFY(byCollation == values);
        // Neighbours in that order are the hardest pairs a sort meets: the
        // shortcut still decides most of those that differ.
        int differing = 0;
        int decided = 0;
        for (std::size_t i = 0; i + 1 < values.size(); ++i) {
            if (icuOrder(values[i], values[i + 1]) == 0)
                continue;
            ++differing;
            decided += m_shortcut->order(bytes(values[i]), values[i].size(), bytes(values[i + 1]),
                                         values[i + 1].size())
                != 0;
        }
        // Requires the shortcut to decide more than half of the differing neighbours, for example
        // 600 of 1000.
        QVERIFY2(decided * 2 > differing, qPrintable(QStringLiteral("%1 of %2").arg(decided).arg(differing)));
    }

private:
    // Folds ICU's three results to -1, 0 or 1 so they compare directly with the shortcut's and
    // collateUtf8's results.
    int icuOrder(const std::string& a, const std::string& b) const
    {
        UErrorCode status = U_ZERO_ERROR;
        const UCollationResult r = ucol_strcollUTF8(m_collator.get(), a.data(), int32_t(a.size()), b.data(),
                                                    int32_t(b.size()), &status);
        return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
    }

    std::vector<std::string> directoryValues(const QString& field) const
    {
        std::vector<std::string> values;
        sqlite3* db = nullptr;
        // If the database does not open, the vector stays empty and the caller's size check fails.
        if (sqlite3_open_v2(TALV_APPDATA_DIR "/prdata.db", &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            const QByteArray sql = QStringLiteral("select %1 from prdata").arg(field).toUtf8();
            if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) == SQLITE_OK) {
                while (sqlite3_step(statement) == SQLITE_ROW) {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
                    // The byte count comes from SQLite, so the value need not end at a NUL. A NULL
                    // field gives an empty string.
                    values.emplace_back(text ? text : "", std::size_t(sqlite3_column_bytes(statement, 0)));
                }
            }
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return values;
    }

    // Closed by CollatorCloser when the test object goes.
    std::unique_ptr<UCollator, CollatorCloser> m_collator;
    std::unique_ptr<CollationShortcut> m_shortcut;
};

QTEST_GUILESS_MAIN(TestCollationShortcut)
#include "tst_collation_shortcut.moc"
