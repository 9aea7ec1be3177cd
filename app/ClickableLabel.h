#pragma once

#include <QLabel>

// A label, or a picture, that reports the mouse moving over it, leaving it and
// clicking it, as the About window's links and the banners need.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);

    // A link reached by Tab too: Enter or Space opens it as a click does, and
    // the text is underlined while it has the focus.
    void reachByKeys();

signals:
    void clicked();
    void mouseMoved();
    void mouseLeft();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void underline(bool on);
};
