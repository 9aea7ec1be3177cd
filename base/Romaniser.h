#pragma once

#include <QHash>
#include <QString>

#include <memory>

// Russian written in Latin letters as a person types it: ICU's
// Russian-Latin/BGN then Latin-ASCII, lower case, letters and digits only
// ("Горького" → "gorkogo", "Куйбышева" → "kuybysheva", "улица" → "ulitsa").
// Words are remembered once romanised: a directory's names repeat. One
// romaniser is used on one thread.
class Romaniser {
public:
    Romaniser();
    ~Romaniser();
    // A folded word (base/LetterCase.h) romanised; a word with no Cyrillic letter as it is.
    QString word(const QString& folded);

private:
    struct Icu;
    std::unique_ptr<Icu> m_icu;
    QHash<QString, QString> m_done;
};
