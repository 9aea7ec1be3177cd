#include "base/SearchWords.h"
#include "base/TypedQuery.h"
#include "base/WordIndex.h"
#include "tests/fuzz/FuzzLoader.h"

#include <cstdlib>

namespace {

// A few names of the kinds the search holds, romanised as the sources index them.
WordIndex names()
{
    WordIndex index;
    const char* const kNames[] = {"Ленина", "Гагарина", "Горького", "Куйбышева", "Абрамов И.А.", "Королёв Павел",
                                  "Центральная районная больница", "Школа 12", "Кафе-гостиница «Маяк»", "Иван Петров",
                                  "385200 Адыгейск"};
    int item = 0;
    for (const char* name : kNames)
        index.add(item++, QString::fromUtf8(name));
    return index;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Whatever a person types or pastes into the search box, read and looked up.
    static const SearchWords words = SearchWords::load();
    static const WordIndex index = names();
    return runLoader(data, size, [](const QByteArray& utf8) {
        const std::vector<TypedQuery> readings = readTyped(QString::fromUtf8(utf8), words);
        if (readings.size() > 2 || (readings.size() == 2 && !readings[1].corrected))
            std::abort();
        for (const TypedQuery& reading : readings) {
            // A reading keeps within the limit and reads something.
            if (reading.text.isEmpty() || reading.text.size() > kMostTypedCharacters)
                std::abort();
            for (const QString& word : reading.words) {
                if (word.isEmpty())
                    std::abort();
            }
            for (const QChar digit : reading.digits) {
                if (digit < u'0' || digit > u'9')
                    std::abort();
            }
            if (reading.phone && reading.digits.size() < 3)
                std::abort();
            // What the index finds for it, every word matched.
            for (const WordIndex::Hit& hit : index.find(reading.words, reading.lastWordOpen, 20)) {
                if (hit.level == MatchLevel::None || hit.cost < 0)
                    std::abort();
            }
            // The index's typos of a word are what comparing the two says.
            if (!reading.words.empty()) {
                const QString& last = reading.words.back();
                for (const QString& word : index.wordsMatching(last, MatchLevel::Corrected, reading.lastWordOpen, 20)) {
                    if (wordMatch(last, word, reading.lastWordOpen) != MatchLevel::Corrected)
                        std::abort();
                }
            }
        }
    });
}
