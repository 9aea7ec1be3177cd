#pragma once

#include "base/SearchHit.h"

#include <QString>

#include <vector>

struct SearchResults;

// One row of the list under the search box.
struct SearchListRow {
    enum class Type {
        Heading, // a kind's group: "Абоненты — 3"
        Hit,     // a result: searchHitLine(hit)
        Note,    // a line about the whole list: the reading shown, a source that failed, nothing found
    };
    Type type = Type::Note;
    QString text;
    // What a screen reader reads for the row: a result's text with its kind
    // ("Абрамов И.А., 56102 — ул. Титова, 15, кв. 26, абонент"), else the text.
    QString accessibleName;
    // The result of a Hit row, by its place in SearchResults::hits; -1 otherwise.
    int hit = -1;
    // The kind of a Heading or Hit row.
    SearchKind kind = SearchKind::Street;
};

// The rows the search box lists for a search's results, in the order shown:
// the reading the results are for, where it was corrected; the sources that
// could not be read; then each kind under its heading with its count, the
// kinds and their results in the order the search ranked them (SearchKind's,
// but a kind asked for by its word first). Nothing found is said as a line of
// its own. Only Hit rows are chosen; the keys step over the rest.
class SearchListRows {
public:
    SearchListRows() = default;
    explicit SearchListRows(const SearchResults& results);
    // The one line of a list while a source prepares its table:
    // "Справочник готовится к поиску: 40 %".
    static SearchListRows preparing(const QString& what, int percent);

    const std::vector<SearchListRow>& rows() const { return m_rows; }
    const std::vector<SearchHit>& hits() const { return m_hits; }
    bool isEmpty() const { return m_rows.empty(); }
    // The result of a row, or null for a row that is not a result.
    const SearchHit* hitAt(int row) const;
    // The next result row from `row` in the direction of `step` (+1 down, -1
    // up), `row` itself left out; from no row (-1), the first result down and
    // the last one up. -1 where there is none.
    int nextHitRow(int row, int step) const;
    int firstHitRow() const { return nextHitRow(-1, 1); }

    // "Показаны результаты для «Ленина 38»".
    static QString readAsText(const QString& readAs);
    // "Абоненты — 3", or "Абоненты — 5 из 12" where more were found than
    // listed, "Абоненты — 5 из более чем 20" where more than were counted.
    static QString headingText(SearchKind kind, int listed, int found, bool more = false);
    static QString nothingFoundText();

private:
    std::vector<SearchHit> m_hits;
    std::vector<SearchListRow> m_rows;
};
