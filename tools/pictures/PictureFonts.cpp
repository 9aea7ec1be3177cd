/*
 * Registers the bundled Liberation files with QFontDatabase under family names of their own and
 * builds QFonts of those families. load reads each file from the build-time folder, renames its
 * family through withFamilyName and checks that Qt reports exactly that family. sans, serif and
 * narrow then make fonts with fixed size rounding, hinting and merging settings. load has to run
 * first for these fonts to find the registered faces.
 */
#include "PictureFonts.h"

#include "FontFamilyName.h"
#include "base/AppError.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace {

// The families the loaded files are registered under.
const char kSansFamily[] = "Talvinsk Pictures Sans";
const char kSerifFamily[] = "Talvinsk Pictures Serif";
const char kNarrowFamily[] = "Talvinsk Pictures Sans Narrow";

void addFont(const QString& fileName, const char* family)
{
    // TALV_PICTURE_FONT_DIR must be a string literal, since it is joined to "/" at compile time.
    const QString path = QStringLiteral(TALV_PICTURE_FONT_DIR "/") + fileName;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Cannot read the font \"%1\": %2").arg(path, file.errorString()));
    const int id = QFontDatabase::addApplicationFontFromData(withFamilyName(file.readAll(), QLatin1String(family)));
    // A negative id means Qt refused the data; the empty list then fails the check below.
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (!families.contains(QLatin1String(family)))
        throw AppError(QStringLiteral("Cannot load the font \"%1\"").arg(path));
}

QFont makeFont(const char* family, qreal pixelSize, bool bold, bool italic)
{
    QFont font(QString::fromLatin1(family));
    // Sizes are rounded to whole pixels and never below 1: 12.5 becomes 13, and 0.4 becomes 1.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    font.setItalic(italic);
    // Glyph outlines are drawn without hinting.
    font.setHintingPreference(QFont::PreferNoHinting);
    // A character the file lacks shows the file's own missing glyph, never
    // one of whatever font the machine would substitute.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging));
    return font;
}

} // namespace

namespace PictureFonts {

void load()
{
    // Sans and Serif are loaded in four styles each, while Sans Narrow comes in only Regular and
    // Bold.
    for (const char* style : {"Regular", "Bold", "Italic", "BoldItalic"}) {
        addFont(QStringLiteral("LiberationSans-%1.ttf").arg(QLatin1String(style)), kSansFamily);
        addFont(QStringLiteral("LiberationSerif-%1.ttf").arg(QLatin1String(style)), kSerifFamily);
    }
    for (const char* style : {"Regular", "Bold"})
        addFont(QStringLiteral("LiberationSansNarrow-%1.ttf").arg(QLatin1String(style)), kNarrowFamily);
}

QFont sans(qreal pixelSize, bool bold)
{
    return makeFont(kSansFamily, pixelSize, bold, false);
}

QFont serif(qreal pixelSize, bool bold, bool italic)
{
    return makeFont(kSerifFamily, pixelSize, bold, italic);
}

QFont narrow(qreal pixelSize, bool bold)
{
    return makeFont(kNarrowFamily, pixelSize, bold, false);
}

} // namespace PictureFonts
