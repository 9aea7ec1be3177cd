#include "base/Romaniser.h"

#include "base/AppError.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

namespace {

// The transform a person's Latin spelling of Russian is closest to: BGN's
// tables ("ц" ts, "щ" shch, "й" y), the marks it leaves folded to ASCII.
const char* const kTransform = "Russian-Latin/BGN; Latin-ASCII; Lower";

bool hasCyrillic(const QString& word)
{
    for (const QChar c : word) {
        if (c.unicode() >= 0x400 && c.unicode() <= 0x4FF)
            return true;
    }
    return false;
}

} // namespace

struct Romaniser::Icu {
    std::unique_ptr<icu::Transliterator> transliterator;
};

Romaniser::Romaniser()
    : m_icu(std::make_unique<Icu>())
{
    UErrorCode status = U_ZERO_ERROR;
    m_icu->transliterator.reset(
        icu::Transliterator::createInstance(icu::UnicodeString::fromUTF8(kTransform), UTRANS_FORWARD, status));
    if (U_FAILURE(status) || !m_icu->transliterator)
        throw AppError(QStringLiteral("Не удалось подготовить транслитерацию (ICU: %1)")
                           .arg(QString::fromLatin1(u_errorName(status))));
}

Romaniser::~Romaniser() = default;

QString Romaniser::word(const QString& folded)
{
    if (!hasCyrillic(folded))
        return folded;
    const auto known = m_done.constFind(folded);
    if (known != m_done.cend())
        return *known;
    icu::UnicodeString text(reinterpret_cast<const UChar*>(folded.utf16()), int32_t(folded.size()));
    m_icu->transliterator->transliterate(text);
    // The soft and hard signs come out as apostrophes and quotes, which
    // nobody types: only letters and digits are kept ("gor'kogo" → "gorkogo").
    QString romanised;
    romanised.reserve(text.length());
    for (int32_t i = 0; i < text.length(); ++i) {
        const QChar c(text.charAt(i));
        if (c.isLetterOrNumber())
            romanised.append(c);
    }
    m_done.insert(folded, romanised);
    return romanised;
}
