#include "route/TRouteForm.h"

#include "base/HandlerBoundary.h"
#include "route/RouteTables.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardItemModel>

// The route window's fields as they are typed in and chosen from: the
// completion list offered once typing pauses, and the keys of that list.

namespace {

// Enough lines for a completion list to be read at a glance.
constexpr int kMostOffered = 12;
// A pause in the typing long enough to be one, short enough not to be waited for.
constexpr int kCompletionPauseMs = 150;
// The role under which a completion list keeps the text a field takes.
constexpr int kFieldTextRole = Qt::UserRole + 1;

} // namespace

void TRouteForm::createCompleters()
{
    for (const Field field : {From, To}) {
        m_completions[field] = new QStandardItemModel(this);
        m_completers[field] = new QCompleter(m_completions[field], this);
        m_completers[field]->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
        m_completers[field]->setCompletionRole(kFieldTextRole);
        m_completers[field]->setMaxVisibleItems(kMostOffered);
        edit(field)->setCompleter(m_completers[field]);
        // Watched before the completer watches it: Enter takes only a row the
        // person moved to.
        m_completers[field]->popup()->installEventFilter(this);
        connect(edit(field), &QLineEdit::textEdited, this, handler([this, field] { fieldEdited(field); }));
        connect(m_completers[field], qOverload<const QModelIndex&>(&QCompleter::activated), this,
                handler([this, field](const QModelIndex& index) { completionChosen(field, index.row()); }));
    }
    m_completionPause.setSingleShot(true);
    m_completionPause.setInterval(kCompletionPauseMs);
    connect(&m_completionPause, &QTimer::timeout, this, handler([this] {
                offerCompletions(m_completing);
                buildWhenNamed();
            }));
}

bool TRouteForm::completionKey(Field field, const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        m_rowMoved[field] = true;
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_rowMoved[field])
            return false;
        runHandler([this] { answerOpenList(); });
        return true;
    default:
        return false;
    }
}

bool TRouteForm::answerOpenList()
{
    const PlaceFinder& places = m_tables.places();
    for (const Field field : {From, To}) {
        QAbstractItemView* list = m_completers[field]->popup();
        if (!list->isVisible())
            continue;
        const PlaceEnd end = fieldEnd(field, places);
        if (end.several) {
            showMessage(field, end.message);
            list->setCurrentIndex({});
        } else {
            list->hide();
        }
        return true;
    }
    return false;
}

void TRouteForm::fieldEdited(Field field)
{
    const QString text = edit(field)->text();
    if (m_chosen[field] && m_chosen[field]->text != text)
        m_chosen[field].reset();
    tellPickedPoints();
    showMessage(field, {});
    // The list offered the text before the edit; the field would show it again
    // at once, until the pause brings the new one.
    m_offered[field].clear();
    m_completions[field]->clear();
    m_rowMoved[field] = false;
    // The route shown answered the text before the edit.
    forgetRoute();
    m_completing = field;
    m_completionPause.start();
}

void TRouteForm::offerCompletions(Field field)
{
    m_completionPause.stop();
    const QString text = edit(field)->text();
    m_offered[field] = text.trimmed().isEmpty() ? std::vector<PlaceMatch>()
                                                : m_tables.places().completions(text, kMostOffered);
    QStandardItemModel& model = *m_completions[field];
    model.clear();
    for (const PlaceMatch& place : m_offered[field]) {
        auto* item = new QStandardItem(placeMatchLine(place));
        item->setData(place.title, kFieldTextRole);
        model.appendRow(item);
    }
    m_rowMoved[field] = false;
    if (m_offered[field].empty())
        return;
    QAbstractItemView* list = m_completers[field]->popup();
    m_completers[field]->complete();
    // As wide as its longest line, not cut short at the field's width (the
    // completer keeps it within the screen).
    const int widest = list->sizeHintForColumn(0) + 2 * list->frameWidth();
    if (widest > edit(field)->width())
        m_completers[field]->complete(QRect(0, 0, widest, edit(field)->height()));
    // The completer makes current the first row that begins with the text;
    // none is, until the person moves to one.
    list->setCurrentIndex({});
}

void TRouteForm::completionChosen(Field field, int row)
{
    if (row < 0 || std::size_t(row) >= m_offered[field].size())
        return;
    choosePlace(field, m_offered[field][std::size_t(row)]);
}

void TRouteForm::takePlace(Field field, const SearchHit& hit)
{
    choosePlace(field, placeOfHit(hit));
}

void TRouteForm::choosePlace(Field field, const PlaceMatch& place)
{
    edit(field)->setText(place.title);
    m_chosen[field] = Chosen{place.title, place, std::nullopt, std::nullopt};
    showMessage(field, {});
    tellPickedPoints();
    placesChanged();
}
