#pragma once

class QToolButton;
class QWidget;

// The main window's tool bar ToolBar1 with its buttons and dividers, at their
// designed places: made once here for the navigator and for the benchmark's
// floor of its start-up, which has the same controls with nothing behind them.
struct MainToolBar {
    QWidget* bar = nullptr;
    QToolButton* zoomIn = nullptr;      // SpeedButton4
    QToolButton* zoomOut = nullptr;     // SpeedButton5
    QToolButton* wholeMap = nullptr;    // SpeedButton6
    QToolButton* cityCodes = nullptr;   // SpeedButton8
    QToolButton* enterprises = nullptr; // SpeedButton10, hidden
    QToolButton* postal = nullptr;      // SpeedButton11
    QToolButton* print = nullptr;       // SpeedButton9
    QToolButton* help = nullptr;        // SpeedButton7

    // Makes the tool bar in the window; the caller connects the buttons.
    static MainToolBar create(QWidget& window);
};
