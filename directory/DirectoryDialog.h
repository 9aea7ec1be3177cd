#pragma once

#include <QDialog>
#include <QList>

#include <functional>

class DirectoryView;
class QLabel;
class QLineEdit;
class QPushButton;

// What the phone directory's dialogs (the search, the add and the change
// dialog) have in common: each is a fixed-size modal window shown over the
// directory it works on, and its "Ок" fails where it has no directory.
class DirectoryDialog : public QDialog {
    Q_OBJECT
public:
    // Gets the dialog ready for the directory and shows it modally. A dialog
    // that cannot get ready (its record cannot be read) is not shown.
    void showFor(DirectoryView& directory);
    void setDirectory(DirectoryView* directory) { m_directory = directory; }

    // What every one of them has, made by each: the fields of the phone and
    // the name with their labels, and its first two buttons. Like every
    // window's, the controls and the handlers are public, under the names the
    // window gives them.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

protected:
    DirectoryDialog(const QString& name, const QString& caption, QSize clientSize, QWidget* parent);

    // What the dialog does before it shows (empty or fill its fields).
    virtual void prepare(DirectoryView& directory);
    // The directory the dialog works on; fails while there is none.
    DirectoryView& directory() const;

    // Enter in one of the fields runs onEnter and Escape runs onEscape, each as
    // a handler of its own, except while keysTaken() says a field needs them
    // itself (an open drop-down list).
    void handleEnterAndEscape(const QList<QObject*>& fields, std::function<void()> onEnter,
                              std::function<void()> onEscape, std::function<bool()> keysTaken = {});
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DirectoryView* m_directory = nullptr;
    QList<QObject*> m_keyFields;
    std::function<void()> m_onEnter;
    std::function<void()> m_onEscape;
    std::function<bool()> m_keysTaken;
};
