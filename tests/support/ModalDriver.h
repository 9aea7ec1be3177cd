#pragma once

#include "base/AppError.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

// The one answerer of the modal windows a test provokes: the dialogs, the
// question boxes and the error boxes the program opens while a test drives
// it, answered as the user answers them.
namespace ModalDriving {

// What a modal window showed the user.
struct Seen {
    QString className;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The classes of the top-level windows visible beside it.
    QStringList visibleTopLevels;
};

// Answers every modal window while it lives. Steps are queued for the windows
// to come: a step without a class takes the next modal window whatever it is,
// a step with a class the next window of that class, and the windows of other
// classes before it are closed. A window no step is for goes to `otherwise`,
// which by default closes it as the user closes it. Every window is recorded
// in `seen` before it is answered.
//
// A step runs from an event of its own, so that a window the step opens is
// answered too, and an error the step throws goes to the event loop, which
// shows it as the program does. A window stays the step's while the step
// runs; one it leaves open is answered again once the step is done.
//
// Only one driver lives at a time, so that no two answerers ever race for the
// same window; the error reader (errorOf) works through the living one.
class ModalDriver : public QObject {
public:
    using Step = std::function<void(QWidget*)>;

    // What the driver answers: every modal window, or (for an error reader of
    // its own, errorOf()) the error boxes alone.
    enum class Answering { EveryWindow, ErrorBoxesOnly };

    explicit ModalDriver(Answering answering = Answering::EveryWindow)
        : m_answering(answering)
    {
        if (s_current)
            qFatal("a second modal driver while one lives: two answerers would race for the same window");
        s_current = this;
        otherwise = &closeAsTheUserDoes;
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }
    ~ModalDriver() override { stop(); }
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    // Stops answering for good, so that another driver may take the windows.
    void stop()
    {
        m_timer.stop();
        if (s_current == this)
            s_current = nullptr;
    }

    // The driver living now, or null.
    static ModalDriver* current() { return s_current; }

    // The next modal window, whatever it is, goes to the step.
    void then(Step step) { m_steps.append({QString(), std::move(step)}); }
    // The next modal window of the class goes to the step.
    void then(const QString& className, Step step) { m_steps.append({className, std::move(step)}); }
    int stepsLeft() const { return int(m_steps.size()); }
    // No step waits or runs and no modal window is up.
    bool idle() const
    {
        return m_steps.isEmpty() && !m_pending && m_busy.isEmpty() && !QApplication::activeModalWidget();
    }

    // What a window no step is for gets.
    std::function<void(QWidget*)> otherwise;

    QList<Seen> seen;

    QStringList classNames() const
    {
        QStringList names;
        for (const Seen& s : seen)
            names << s.className;
        return names;
    }
    // The texts of the message boxes, in the order they were shown.
    QStringList boxTexts() const
    {
        QStringList texts;
        for (const Seen& s : seen) {
            if (s.className == QLatin1String("QMessageBox"))
                texts << s.text;
        }
        return texts;
    }
    QStringList titlesOf(const QString& className) const
    {
        QStringList titles;
        for (const Seen& s : seen) {
            if (s.className == className)
                titles << s.title;
        }
        return titles;
    }

    // The error that `action` brings up: the message of the AppError it throws
    // (a handler called directly), or the text of the first error box shown
    // while it runs (a handler run by a click, at its boundary); empty when
    // there is none. The error boxes shown meanwhile are taken the moment they
    // show and closed from the first event after, as the user closes them,
    // before any step can see them; they are neither recorded in `seen` nor
    // given to a step.
    QString errorOf(const std::function<void()>& action)
    {
        QString first;
        QString* const outer = m_errors;
        m_errors = &first;
        if (!outer)
            QCoreApplication::instance()->installEventFilter(this);
        const auto restore = qScopeGuard([this, outer] {
            m_errors = outer;
            if (!outer)
                QCoreApplication::instance()->removeEventFilter(this);
        });
        try {
            action();
        } catch (const AppError& error) {
            return error.message().isEmpty() ? QStringLiteral("<empty AppError>") : error.message();
        }
        return first;
    }

    static void closeAsTheUserDoes(QWidget* modal)
    {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(0);
        else
            modal->close();
    }

private:
    struct Queued {
        QString className;
        Step step;
    };

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(watched) : nullptr;
        if (m_errors && box && isErrorBox(box)) {
            if (m_errors->isEmpty())
                *m_errors = box->text().isEmpty() ? QStringLiteral("<empty error box>") : box->text();
            QMetaObject::invokeMethod(box, [box] { box->done(0); }, Qt::QueuedConnection);
        }
        return false;
    }

    static bool isErrorBox(QWidget* modal)
    {
        const auto* box = qobject_cast<QMessageBox*>(modal);
        return box && box->icon() == QMessageBox::Critical;
    }

    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (m_pending || !modal || m_busy.contains(modal))
            return;
        // An error box shown while errorOf() runs is the error reader's.
        if (m_errors && isErrorBox(modal))
            return;
        if (m_answering == Answering::ErrorBoxesOnly)
            return;
        seen << describe(modal);
        const QString className = seen.last().className;
        Step step;
        if (!m_steps.isEmpty() && (m_steps.first().className.isEmpty() || m_steps.first().className == className))
            step = m_steps.takeFirst().step;
        else if (!m_steps.isEmpty())
            step = &closeAsTheUserDoes;
        else
            step = otherwise;
        m_pending = true;
        QTimer::singleShot(0, this, [this, step, target = QPointer<QWidget>(modal)] {
            m_pending = false;
            if (!target)
                return;
            m_busy.append(target.data());
            const auto done = qScopeGuard([this] { m_busy.removeLast(); });
            step(target);
        });
    }

    static Seen describe(QWidget* modal)
    {
        Seen s;
        s.className = QString::fromLatin1(modal->metaObject()->className());
        s.title = modal->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            s.text = box->text();
            s.icon = box->icon();
        }
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible())
                s.visibleTopLevels << QString::fromLatin1(w->metaObject()->className());
        }
        return s;
    }

    inline static ModalDriver* s_current = nullptr;
    const Answering m_answering;
    QTimer m_timer;
    QList<Queued> m_steps;
    bool m_pending = false;
    // The windows whose step is running, innermost last.
    QList<QWidget*> m_busy;
    // While an errorOf() runs: where the first error box's text goes.
    QString* m_errors = nullptr;
};

// The error `action` brings up (ModalDriver::errorOf), read through the living
// driver, or through one of its own that closes the error boxes only.
inline QString errorOf(const std::function<void()>& action)
{
    if (ModalDriver* driver = ModalDriver::current())
        return driver->errorOf(action);
    ModalDriver errorBoxes(ModalDriver::Answering::ErrorBoxesOnly);
    return errorBoxes.errorOf(action);
}

// Runs the action from an event of the loop, as a click of the user runs, so
// that an error it throws is shown in the program's error box; returns when the
// action and every modal window it opened are done.
inline bool inLoop(const std::function<void()>& action, int timeoutMs = 30000)
{
    auto done = std::make_shared<bool>(false);
    QTimer::singleShot(0, qApp, [done, action] {
        const auto mark = qScopeGuard([done] { *done = true; });
        action();
    });
    QDeadlineTimer deadline(timeoutMs);
    while (!(*done && !QApplication::activeModalWidget()) && !deadline.hasExpired())
        QTest::qWait(10);
    return *done;
}

// A message box's button, for a step to press.
inline void press(QWidget* modal, QMessageBox::StandardButton which)
{
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY2(box, modal ? modal->metaObject()->className() : "no modal window");
    box->button(which)->click();
}

} // namespace ModalDriving
