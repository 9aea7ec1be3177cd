#pragma once

#include <QDialog>

class ClickableLabel;
class QFrame;
class QLabel;
class QPushButton;

// The About window: the program's title and credits on a picture, the maker's
// web and e-mail addresses as links, the version, and "OK".
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    void Label1MouseMove();
    void Label1MouseLeave();
    void Label1Click();
    void Label2MouseMove();
    void Label2MouseLeave();
    void Label2Click();

    QFrame* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    ClickableLabel* Label1 = nullptr;
    ClickableLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* OKButton = nullptr;

protected:
    // The picture is made when the window is first shown, not when the
    // program starts: no one sees it before.
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
};
