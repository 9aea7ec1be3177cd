#pragma once

#include <QPointer>
#include <QWidget>

// Gives the keyboard focus back to the control of a window that had it before
// a modal window (a dialog, a question, a photo) took it: made before the modal
// window opens, it returns the focus when it goes out of scope.
class FocusReturn {
public:
    explicit FocusReturn(QWidget& window)
        : m_control(window.window()->focusWidget())
    {
    }
    ~FocusReturn() { giveBack(m_control); }
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

    // The control is focused again, its window made the active one, if it is
    // still there and can take the focus.
    static void giveBack(QWidget* control)
    {
        if (!control || !control->isVisible() || !control->isEnabled())
            return;
        control->window()->activateWindow();
        control->setFocus(Qt::OtherFocusReason);
    }

private:
    QPointer<QWidget> m_control;
};
