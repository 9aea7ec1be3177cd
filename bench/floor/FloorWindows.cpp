#include "bench/floor/FloorWindows.h"

#include "app/ClickableLabel.h"
#include "base/FormFont.h"
#include "reference/HeadingDelegate.h"
#include "reference/NavigatorBar.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlTableModel>
#include <QTableView>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QLabel* splashLabel(const QString& text, QPoint at, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(formFont());
    // A transparent background lets the splash's painted colour show around the text, and
    // adjustSize fits the label to its text in the form font.
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->move(at);
    label->adjustSize();
    return label;
}

} // namespace

FloorSplash::FloorSplash()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setFixedSize(401, 270);
    splashLabel(QStringLiteral("v 1.5"), QPoint(8, 253), this);
    splashLabel(QStringLiteral("Загрузка приложения ..."), QPoint(272, 253), this);
}

void FloorSplash::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The whole splash is one flat colour, and its labels draw over it.
    painter.fillRect(rect(), QColor(32, 64, 96));
}

FloorAboutBox::FloorAboutBox()
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint)
{
    setFont(formFont());
    setFixedSize(383, 410);
    auto* panel = new QFrame(this);
    panel->setGeometry(8, 8, 369, 369);
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    (new QLabel(panel))->setGeometry(8, 8, 354, 281);
    auto* web = new ClickableLabel(panel);
    web->setGeometry(72, 288, 259, 13);
    web->reachByKeys();
    auto* mail = new ClickableLabel(panel);
    mail->setGeometry(56, 344, 276, 13);
    mail->reachByKeys();
    (new QLabel(QStringLiteral("v 1.5"), panel))->setGeometry(296, 13, 55, 29);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(175, 380, 75, 25);
    // As the default button, OK is the one Enter presses.
    ok->setDefault(true);
}

FloorEnterprises::FloorEnterprises()
{
    setFixedSize(710, 485);
    (new QToolBar(this))->setGeometry(0, 0, 710, 29);
    auto* tree = new QTreeWidget(this);
    tree->setGeometry(0, 32, 321, 449);
    tree->setHeaderHidden(true);
    auto* bevel = new QFrame(this);
    bevel->setFrameShape(QFrame::VLine);
    bevel->setGeometry(327, 32, 3, 449);
    auto* memo = new QPlainTextEdit(this);
    memo->setGeometry(336, 32, 369, 449);
    // The table, the navigator bar and the two buttons made after the memo exist but are hidden,
    // so only the tool bar, the tree, the divider and the memo show.
    memo->setReadOnly(true);
    (new QTableView(this))->hide();
    (new NavigatorBar(this))->hide();
    (new QPushButton(QStringLiteral("Button1"), this))->hide();
    (new QPushButton(QStringLiteral("Button2"), this))->hide();
}

FloorSponsor::FloorSponsor()
    : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                           | Qt::WindowCloseButtonHint)
{
    setSizeGripEnabled(false);
    auto* picture = new QLabel(this);
    picture->setScaledContents(true);
    // With the size policy Ignored both ways, the picture's own size never sets the dialog's, and
    // with scaled contents it stretches to whatever the layout gives it.
    picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture);
}

FloorCityCodes::FloorCityCodes()
    : m_model(new QSqlTableModel(this))
{
    // The panel is 57 px high, so the grid gets the other 391 px of the fixed 448 in the
    // spacing-free layout.
    setFixedSize(285, 448);
    auto* panel = new QWidget(this);
    panel->setFixedHeight(57);
    (new NavigatorBar(panel))->setGeometry(6, 4, 273, 25);
    (new QLabel(QStringLiteral("Поиск"), panel))->setGeometry(8, 32, 40, 21);
    (new QLineEdit(panel))->setGeometry(50, 32, 153, 21);
    (new QLineEdit(panel))->setGeometry(208, 32, 65, 21);
    m_grid = new QTableView(this);
    // Each row is the font's height plus 4 px, and with the vertical header hidden no row numbers
    // show.
    m_grid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    m_grid->verticalHeader()->hide();
    m_grid->setModel(m_model);
    m_grid->setItemDelegate(new HeadingDelegate(m_grid));
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panel);
    layout->addWidget(m_grid);
}

FloorCityCodes::~FloorCityCodes()
{
    // The model is made before the grid, so the dialog deletes it first; detaching it beforehand
    // keeps the grid from holding it meanwhile.
    m_grid->setModel(nullptr);
}
