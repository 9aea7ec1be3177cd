/*
 * Turns a search's results into the flat list of rows the drop list shows. Notes come first, then
 * one heading per kind followed by that kind's hits, then a nothing-found note when there are no
 * hits. The hits are copied into the list, and each Hit row keeps its index into that copy. hitAt
 * follows that index back to the hit, and nextHitRow walks over headings and notes to the next Hit
 * row.
 */
#include "app/SearchListRows.h"

#include "base/TownSearch.h"

#include <algorithm>

SearchListRows::SearchListRows(const SearchResults& results) : m_hits(results.hits)
{
    // Notes point at no hit (-1). The header gives a meaning to kind only for Heading and Hit
    // rows, so Street merely fills the field.
    const auto note = [this](const QString& text) {
        m_rows.push_back({SearchListRow::Type::Note, text, text, -1, SearchKind::Street});
    };
    if (!results.readAs.isEmpty())
        note(readAsText(results.readAs));
    for (const QString& failure : results.failures)
        note(failure);

    // The groups in the order the search ranked them (a kind asked for by its
    // word first), each kind under one heading even were its hits apart.
    std::vector<SearchKind> kinds;
    // Kinds are ordered by their first hit. For hits ranked A, B, A this gives the groups A (hits
    // 0 and 2) and then B (hit 1), so each kind gets one heading.
    for (const SearchHit& hit : m_hits) {
        if (std::find(kinds.begin(), kinds.end(), hit.kind) == kinds.end())
            kinds.push_back(hit.kind);
    }
    for (const SearchKind kind : kinds) {
        std::vector<int> ofKind;
        for (int i = 0; i < int(m_hits.size()); ++i) {
            if (m_hits[i].kind == kind)
                ofKind.push_back(i);
        }
        // counts and countedMore are indexed by the kind's enum value, so both need a slot for
        // every kind that can appear in the hits.
        const QString heading = headingText(kind, int(ofKind.size()), results.counts[int(kind)],
                                            results.countedMore[int(kind)]);
        m_rows.push_back({SearchListRow::Type::Heading, heading, heading, -1, kind});
        for (int i : ofKind) {
            const QString line = searchHitLine(m_hits[i]);
            m_rows.push_back({SearchListRow::Type::Hit, line,
                              line + QStringLiteral(", ") + searchKindWord(kind), i, kind});
        }
    }
    // Added after the read-as and failure notes, so a correction or a failed source still shows
    // above "nothing found".
    if (m_hits.empty())
        note(nothingFoundText());
}

SearchListRows SearchListRows::preparing(const QString& what, int percent)
{
    SearchListRows list;
    const QString text = QStringLiteral("%1 готовится к поиску: %2 %").arg(what).arg(percent);
    list.m_rows.push_back({SearchListRow::Type::Note, text, text, -1, SearchKind::Street});
    return list;
}

const SearchHit* SearchListRows::hitAt(int row) const
{
    // Out-of-range rows, headings and notes all give null, so callers may pass -1 or any row the
    // list has.
    if (row < 0 || row >= int(m_rows.size()) || m_rows[row].type != SearchListRow::Type::Hit)
        return nullptr;
    return &m_hits[m_rows[row].hit];
}

int SearchListRows::nextHitRow(int row, int step) const
{
    const int count = int(m_rows.size());
    if (step == 0 || count == 0)
        return -1;
    int at = row;
    // Going up from -1, or from past the end, starts at count, so the first step lands on the last
    // row. For rows Heading, Hit, Hit, nextHitRow(-1, -1) gives 2 and nextHitRow(-1, 1) gives 1.
    // Only the sign of step matters: rows are visited one at a time.
    if (step < 0 && (at < 0 || at > count))
        at = count;
    for (at += step > 0 ? 1 : -1; at >= 0 && at < count; at += step > 0 ? 1 : -1) {
        if (m_rows[at].type == SearchListRow::Type::Hit)
            return at;
    }
    return -1;
}

QString SearchListRows::readAsText(const QString& readAs)
{
    return QStringLiteral("Показаны результаты для «%1»").arg(readAs);
}

QString SearchListRows::headingText(SearchKind kind, int listed, int found, bool more)
{
    const QString heading = searchKindHeading(kind);
    // For listed 5 and found 12 the second form gives "… — 5 из 12". When more is set, found is a
    // lower bound, so the third form is never reached.
    if (more)
        return QStringLiteral("%1 — %2 из более чем %3").arg(heading).arg(listed).arg(found);
    if (found > listed)
        return QStringLiteral("%1 — %2 из %3").arg(heading).arg(listed).arg(found);
    return QStringLiteral("%1 — %2").arg(heading).arg(listed);
}

QString SearchListRows::nothingFoundText()
{
    return QStringLiteral("Ничего не найдено");
}
