/*
 * Routes every event through notify, so that an exception thrown by a handler is shown in an error
 * box over the active window instead of ending the program.
 */
#include "app/NavigatorApplication.h"

#include "base/AppError.h"
#include "base/ErrorBox.h"
#include "base/RussianTranslations.h"

NavigatorApplication::NavigatorApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool NavigatorApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const AppError& error) {
        ++m_errorsAtLastResort;
        showErrorBox(error.message(), activeWindow());
    } catch (const std::exception& error) {
        ++m_errorsAtLastResort;
        showErrorBox(QString::fromLocal8Bit(error.what()), activeWindow());
    }
    // Reached only after a caught error: the event counts as not handled.
    return false;
}

void NavigatorApplication::installRussianTranslations()
{
    ::installRussianTranslations(*this);
}
