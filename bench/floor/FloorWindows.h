#pragma once

#include <QDialog>
#include <QWidget>

// The navigator's windows whose own classes cannot be made without data,
// made of the same kinds of controls at the same places, with nothing in
// them: no picture, no table, no tree.

// The splash window, shown and painted in a plain colour instead of its picture.
class FloorSplash : public QWidget {
public:
    FloorSplash();

protected:
    void paintEvent(QPaintEvent* event) override;
};

// "О программе" without its picture.
class FloorAboutBox : public QDialog {
public:
    FloorAboutBox();
};

// The enterprises window with an empty tree; its table is opened on first
// showing in the navigator too.
class FloorEnterprises : public QDialog {
public:
    FloorEnterprises();
};

// The sponsor window without its picture.
class FloorSponsor : public QDialog {
public:
    FloorSponsor();
};

// The city codes window, its grid on a table model with no connection.
class FloorCityCodes : public QDialog {
public:
    FloorCityCodes();
    ~FloorCityCodes() override;

private:
    class QSqlTableModel* m_model = nullptr;
    class QTableView* m_grid = nullptr;
};
