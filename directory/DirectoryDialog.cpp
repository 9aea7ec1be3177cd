/*
 * Lays out a phone directory dialog through DialogForm's helpers and shows it modally over a
 * directory. showFor stores the directory, then calls prepare, then exec. If prepare throws, exec
 * is never reached and the dialog does not show. handleEnterAndEscape puts the dialog's event
 * filter on the given fields, so that Enter and Escape in them run the dialog's own handlers.
 */
#include "directory/DirectoryDialog.h"

#include "base/AppError.h"
#include "base/HandlerBoundary.h"
#include "directory/DialogForm.h"

#include <QKeyEvent>

DirectoryDialog::DirectoryDialog(const QString& name, const QString& caption, QSize clientSize, QWidget* parent)
    : QDialog(parent)
{
    DialogForm::setUp(*this, name, caption, clientSize);
}

void DirectoryDialog::showFor(DirectoryView& directory)
{
    // Stored before prepare so that an override of prepare can already call directory().
    m_directory = &directory;
    prepare(directory);
    exec();
}

void DirectoryDialog::prepare(DirectoryView&)
{
}

DirectoryView& DirectoryDialog::directory() const
{
    if (!m_directory)
        throw AppError(QStringLiteral("Query1: нет справочника"));
    return *m_directory;
}

void DirectoryDialog::handleEnterAndEscape(const QList<QObject*>& fields, std::function<void()> onEnter,
                                           std::function<void()> onEscape, std::function<bool()> keysTaken)
{
    m_keyFields = fields;
    m_onEnter = std::move(onEnter);
    m_onEscape = std::move(onEscape);
    m_keysTaken = std::move(keysTaken);
    for (QObject* field : fields)
        field->installEventFilter(this);
}

bool DirectoryDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses on the registered fields count. An empty keysTaken counts as "not taken",
    // so the keys are always handled.
    if (event->type() == QEvent::KeyPress && m_keyFields.contains(watched) && !(m_keysTaken && m_keysTaken())) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            runHandler(m_onEnter);
            // Returning true keeps the key from the field and from the dialog's own Enter and
            // Escape handling, so the handler runs alone.
            return true;
        }
        if (key == Qt::Key_Escape) {
            runHandler(m_onEscape);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
