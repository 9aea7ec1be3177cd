#include "base/SearchWords.h"
#include "tests/fuzz/FuzzLoader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The table of the search's words, damaged: read, or refused with an AppError.
    return runLoader(data, size, [](const QByteArray& utf8) {
        const SearchWords words = SearchWords::fromTsv(utf8);
        const std::vector<QString> name{QStringLiteral("центральная"), QStringLiteral("районная"),
                                        QStringLiteral("больница"), QStringLiteral("ул")};
        // A category found is one of the table's: it asks for a kind of place.
        for (const QString& category : words.categoriesOf(name)) {
            if (category.isEmpty())
                std::abort();
        }
        if (words.isStreetKindWord(name[3]) && words.kindOf(name[3]) != SearchKind::Street)
            std::abort();
    });
}
