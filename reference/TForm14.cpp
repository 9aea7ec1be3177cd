/*
 * Shows the enterprise directory dialog: a tree filled at construction from an embedded outline,
 * and a read-only memo with the description of the record that matches the chosen node. The record
 * store is created lazily by table(), which showFromToolbar, showOrganisation and showEvent all
 * call, and which attaches the store's model to the hidden grid. Changing the tree's current item
 * looks up a record by the node's text and refreshes the memo. Two hidden buttons reload the tree
 * from an outline file or write the record names into one.
 */
#include "reference/TForm14.h"

#include "base/AppPaths.h"
#include "base/FileReading.h"
#include "base/HandlerBoundary.h"
#include "reference/EnterpriseTable.h"
#include "reference/NavigatorBar.h"
#include "reference/OutlineTree.h"

#include <QFrame>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlTableModel>
#include <QTableView>
#include <QToolBar>
#include <QTreeWidget>

namespace {
const QString kTreeResource = QStringLiteral(":/data/reference/enterprise-tree.txt");

// Tree and memo sit on the window's own background and write in navy.
void useFormColours(QWidget* widget)
{
    // Base is set to the Window colour so the tree and memo blend with the dialog; text is drawn
    // in QColor(0, 0, 128).
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    widget->setPalette(palette);
}
} // namespace

TForm14::TForm14(const QString& appDir, QWidget* parent)
    : QDialog(parent)
    , m_tablePath(appFilePath(appDir, QStringLiteral("bussines.db")))
{
    setObjectName(QStringLiteral("Form14"));
    setWindowTitle(QStringLiteral("Справочник предприятий и организаций"));
    // The layout is absolute: tree from x 0 to 321, the bevel at 327, the memo from 336 to 705,
    // all under a 29-pixel toolbar inside the fixed 710 width.
    setFixedSize(710, 485);

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setGeometry(0, 0, 710, 29);

    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setGeometry(0, 32, 321, 449);
    TreeView1->setFrameShape(QFrame::NoFrame);
    TreeView1->setHeaderHidden(true);
    TreeView1->setIndentation(19);
    useFormColours(TreeView1);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::VLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(327, 32, 3, 449);

    DBMemo1 = new QPlainTextEdit(this);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setGeometry(336, 32, 369, 449);
    DBMemo1->setFrameShape(QFrame::NoFrame);
    DBMemo1->setReadOnly(true);
    useFormColours(DBMemo1);

    // These widgets exist but stay hidden; the grid receives its model only when table() first
    // opens the store.
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->hide();
    DBNavigator1 = new NavigatorBar(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->hide();
    Button1 = new QPushButton(QStringLiteral("Button1"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->hide();
    Button2 = new QPushButton(QStringLiteral("Button2"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->hide();

    // The tree is filled before its signal is connected, so filling it cannot reach
    // TreeView1Change and open the table during construction.
    fillTree(TreeView1, parseOutline(QString::fromUtf8(readFileBytes(kTreeResource))));

    connect(TreeView1, &QTreeWidget::currentItemChanged, this, handler(this, &TForm14::TreeView1Change));
    connect(Button1, &QPushButton::clicked, this, handler(this, &TForm14::Button1Click));
    connect(Button2, &QPushButton::clicked, this, handler(this, &TForm14::Button2Click));
}

TForm14::~TForm14()
{
    // The grid drops the model while m_table, destroyed after this body, still holds it.
    DBGrid1->setModel(nullptr);
}

EnterpriseTable& TForm14::table()
{
    // If the EnterpriseTable constructor throws, m_table stays null and the next call tries again.
    if (!m_table) {
        m_table = std::make_unique<EnterpriseTable>(m_tablePath, QStringLiteral("TForm14.bussines"));
        DBGrid1->setModel(m_table->model());
        DBMemo1->setPlainText(m_table->currentInfo());
    }
    return *m_table;
}

void TForm14::showFromToolbar()
{
    // Opening first lets the store's error leave this method before exec, so the window is never
    // shown on a broken table.
    table();
    exec();
}

void TForm14::showOrganisation(const QString& name)
{
    EnterpriseTable& enterprises = table();
    // Exact, recursive matching searches every level; only the first match is selected.
    const QList<QTreeWidgetItem*> nodes = TreeView1->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    if (!nodes.isEmpty()) {
        TreeView1->setCurrentItem(nodes.first());
        TreeView1->scrollToItem(nodes.first());
    }
    // The record is looked up on its own, whether or not the tree had a node; when none is found
    // the memo keeps its previous text.
    if (enterprises.locate(name))
        DBMemo1->setPlainText(enterprises.currentInfo());
    exec();
}

void TForm14::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // After showFromToolbar or showOrganisation the table is already open, so this only does work
    // when the dialog is shown some other way.
    runHandler([this] { table(); });
}

void TForm14::TreeView1Change(QTreeWidgetItem* node)
{
    // currentItemChanged may pass null, for example when the tree is cleared.
    if (!node)
        return;
    // table() is called twice, but after the first call it returns the same open store.
    if (table().locate(node->text(0)))
        DBMemo1->setPlainText(table().currentInfo());
}

void TForm14::Button1Click()
{
    const QString outline = QString::fromUtf8(readFileBytes(enterpriseOutlinePath()));
    fillTree(TreeView1, parseOutline(outline));
}

void TForm14::Button2Click()
{
    // Calls table() first, so the store is opened if needed before the names are written.
    table().writeNames(enterpriseOutlinePath());
}
