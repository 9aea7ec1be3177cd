#pragma once

#include "base/NamedHits.h"
#include "base/SearchSource.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

// The postal indices of the postal tree (the outline embedded in the program)
// as the search finds them: a place by the words of its name, a typo of them
// and their Latin spelling, and by the digits of its index (its beginning; all
// six of them are an exact match). Listed as "Адыгейск, 385200", where it
// lies as "Адыгея республика, Адыгейск", identified by its node's position in
// the tree. The tree is read when first asked.
class PostalSearch : public SearchSource {
public:
    // The tree embedded in the program.
    PostalSearch();
    // A tree of the given outline (base/Outline.h).
    explicit PostalSearch(QByteArray outline);
    ~PostalSearch() override;

    std::vector<SearchHit> search(const TypedQuery& query, int most) override;
    QString name() const override;

private:
    std::optional<QByteArray> m_outline;
    std::optional<NamedHits> m_places;
};

// A name of the tree, which writes them in capitals, as a person writes it:
// every word capitalised ("Нижний Новгород", "Казенно-Кужорский", "Саха
// (Якутия)"), but the words that name a kind of place ("Адыгея республика",
// "Гиагинский район", "совхоза"), "им.", "на" ("Камень-на-Оби"), a letter
// alone ("Серп и Молот", "с/п") and an ending after a digit ("1-го") in small
// letters, the first word capitalised all the same (but for an ending).
QString postalPlaceName(QStringView capitals);
