/*
 * Highlights a street found by exact name: its labels are redrawn red in the map bitmap, and the
 * view moves to its anchor.
 */
#include "map/StreetFinder.h"

#include "map/MapView.h"
#include "map/RotatedText.h"

StreetFinder::StreetFinder(MapView& view, const StreetCatalogue& catalogue, StreetLabelTable labels)
    : m_view(view), m_catalogue(catalogue), m_labels(std::move(labels))
{
}

bool StreetFinder::GoToStreet(const QString& name)
{
    const StreetRow* row = m_catalogue.find(name);
    if (!row)
        return false;
    // The old street goes black first; while none is red, 0 draws nothing.
    DrawStreetLabels(m_view.mapBitmap(), m_labels, std::uint32_t(m_highlighted), kLabelBlack);
    DrawStreetLabels(m_view.mapBitmap(), m_labels, std::uint32_t(row->street), kLabelRed);
    m_highlighted = row->street;
    m_view.setViewOrigin(m_view.PresentViewAt(row->anchor));
    return true;
}
