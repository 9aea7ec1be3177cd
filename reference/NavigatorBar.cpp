/*
 * Builds the navigator's row of tool buttons, one per Button value below ButtonCount. Each button
 * gets a glyph painted at run time, plus an object name, tooltip and accessible name taken from
 * the arrays below by its index. Each click is re-emitted as clicked() with the button's value.
 */
#include "reference/NavigatorBar.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>

namespace {

// The glyph coordinates are laid out for a 16-pixel square, with shapes kept between 3 and 13.
constexpr int kGlyphSize = 16;

// Glyphs drawn in code: triangles with bars for moving, plus, minus and a tick.
QIcon glyph(NavigatorBar::Button which)
{
    QPixmap pixmap(kGlyphSize, kGlyphSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0, 0, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // Draws a solid triangle six pixels wide and ten high, apex at height 8, with x as its left
    // edge. Example: First draws its bar over 3..5 and then triangle(true, 6), spanning 6..12.
    const auto triangle = [&](bool pointsLeft, qreal x) {
        QPainterPath path;
        if (pointsLeft) {
            path.moveTo(x, 8);
            path.lineTo(x + 6, 3);
            path.lineTo(x + 6, 13);
        } else {
            path.moveTo(x + 6, 8);
            path.lineTo(x, 3);
            path.lineTo(x, 13);
        }
        path.closeSubpath();
        p.drawPath(path);
    };
    switch (which) {
    case NavigatorBar::First:
        p.drawRect(QRectF(3, 3, 2, 10));
        triangle(true, 6);
        break;
    case NavigatorBar::Prior:
        triangle(true, 5);
        break;
    case NavigatorBar::Next:
        triangle(false, 5);
        break;
    case NavigatorBar::Last:
        triangle(false, 4);
        p.drawRect(QRectF(11, 3, 2, 10));
        break;
    case NavigatorBar::Insert:
        p.drawRect(QRectF(3, 7, 10, 2));
        p.drawRect(QRectF(7, 3, 2, 10));
        break;
    case NavigatorBar::Delete:
        p.drawRect(QRectF(3, 7, 10, 2));
        break;
    case NavigatorBar::Post: {
        // The tick is the only stroke, two pixels wide and unfilled; every other glyph is a filled
        // shape with no pen.
        p.setPen(QPen(ink, 2));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(3, 8), QPointF(6.5, 12), QPointF(13, 4)}));
        break;
    }
    // This value is not a button, so its icon stays blank.
    case NavigatorBar::ButtonCount:
        break;
    }
    return QIcon(pixmap);
}

// The constructor indexes all three arrays by the button's number, so their entries follow the
// order of the Button values.
const char* const kNames[NavigatorBar::ButtonCount] = {"first", "prior", "next", "last", "insert", "delete", "post"};
// What each button does, for a screen reader.
const char* const kAccessibleNames[NavigatorBar::ButtonCount] = {
    "Первая запись", "Предыдущая запись", "Следующая запись", "Последняя запись",
    "Вставить запись", "Удалить запись", "Сохранить"};
const char* const kHints[NavigatorBar::ButtonCount] = {
    "Первая запись", "Предыдущая запись", "Следующая запись", "Последняя запись",
    "Вставить запись", "Удалить запись", "Сохранить изменения"};

} // namespace

NavigatorBar::NavigatorBar(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    // With no margins or spacing and buttons that expand both ways, the buttons share the whole
    // bar.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < ButtonCount; ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(kNames[i]));
        button->setAutoRaise(true);
        button->setIcon(glyph(Button(i)));
        button->setToolTip(QString::fromUtf8(kHints[i]));
        button->setAccessibleName(QString::fromUtf8(kAccessibleNames[i]));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(button);
        m_buttons[i] = button;
        // Capturing i by value lets each button report its own Button value.
        connect(button, &QToolButton::clicked, this, [this, i] { emit clicked(Button(i)); });
    }
}
