/*
 * Shows a frameless splash window of fixed 401×270 size, centred on the primary screen, with an
 * embedded picture stretched over it and two white labels along its bottom edge. The constructor
 * also starts a single-shot 100 ms timer, and a close request succeeds only while closeAllowed()
 * agrees.
 */
#include "app/TForm3.h"

#include "base/EmbeddedBitmap.h"
#include "base/FormFont.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace {

// The translucent background lets the picture show behind the white text; adjustSize after the
// move fits the label to its text.
QLabel* whiteLabel(const QString& text, QPoint at, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(formFont());
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(p);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->move(at);
    label->adjustSize();
    return label;
}

} // namespace

TForm3::TForm3(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_picture(QPixmap::fromImage(embeddedBitmap(QStringLiteral(":/pictures/splash.bmp"))))
{
    setWindowTitle(QStringLiteral("Тальвинск"));
    setFixedSize(401, 270);
    // With no primary screen the window keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    auto* version = whiteLabel(QStringLiteral("v 1.5"), QPoint(8, 253), this);
    version->setObjectName(QStringLiteral("Label1"));
    auto* loading = whiteLabel(QStringLiteral("Загрузка приложения ..."), QPoint(272, 253), this);
    loading->setObjectName(QStringLiteral("Label2"));

    m_timer.setObjectName(QStringLiteral("Timer1"));
    m_timer.setInterval(100);
    m_timer.setSingleShot(true);
    m_timer.start();
}

void TForm3::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open, whatever asked for the close.
    if (closeAllowed())
        event->accept();
    else
        event->ignore();
}

void TForm3::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A picture that failed to load leaves a plain dark fill, so the labels stay readable.
    if (m_picture.isNull())
        painter.fillRect(rect(), QColor(32, 64, 96));
    else
        painter.drawPixmap(rect(), m_picture);
}
