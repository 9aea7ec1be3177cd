#include "app/TAboutBox.h"

#include "base/EmbeddedBitmap.h"
#include "base/FormFont.h"
#include "app/ClickableLabel.h"
#include "app/DesktopShell.h"
#include "base/MakerContacts.h"
#include "app/MakerLinks.h"
#include "base/HandlerBoundary.h"
#include "WindowPictureResources.h"

#include <QBitmap>
#include <QFrame>
#include <QPushButton>

namespace {

void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// The picture is drawn transparent: the colour of its bottom-left pixel lets
// the panel show through, as the window was designed.
QPixmap transparentPicture(const QString& resource)
{
    const QImage image = embeddedBitmap(resource);
    QPixmap pixmap = QPixmap::fromImage(image);
    if (!image.isNull())
        pixmap.setMask(QBitmap::fromImage(image.createMaskFromColor(image.pixel(0, image.height() - 1), Qt::MaskInColor)));
    return pixmap;
}

// The links are as wide as their text, which depends on the font at hand; a
// link that would pass the panel's right edge moves left until it fits.
void fitToText(QLabel* label, int panelWidth)
{
    const int width = qMax(label->width(), label->sizeHint().width());
    const int left = qMax(2, qMin(label->x(), panelWidth - 4 - width));
    label->setGeometry(left, label->y(), width, label->height());
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("О программе"));
    setFont(formFont());
    setFixedSize(383, 410);
    createControls();
}

void TAboutBox::createControls()
{
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 369, 369);
    // A lowered outer and a raised inner bevel: a groove around the panel.
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setLineWidth(1);
    Panel1->setMidLineWidth(0);

    // The picture is taller than its control; its lower part is cut off.
    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(8, 8, 354, 281);
    ProgramIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label1 = new ClickableLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(72, 288, 259, 13);
    Label1->setText(QStringLiteral("Наш адрес в интернете      ") + QString::fromUtf8(MakerContacts::kWebAddress));
    connect(Label1, &ClickableLabel::mouseMoved, this, handler(this, &TAboutBox::Label1MouseMove));
    connect(Label1, &ClickableLabel::mouseLeft, this, handler(this, &TAboutBox::Label1MouseLeave));
    connect(Label1, &ClickableLabel::clicked, this, handler(this, &TAboutBox::Label1Click));

    Label2 = new ClickableLabel(Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(56, 344, 276, 13);
    Label2->setText(QStringLiteral("С вопросами и пожеланиями пишите на ")
                      + QString::fromUtf8(MakerContacts::kEmailAddress));
    connect(Label2, &ClickableLabel::mouseMoved, this, handler(this, &TAboutBox::Label2MouseMove));
    connect(Label2, &ClickableLabel::mouseLeft, this, handler(this, &TAboutBox::Label2MouseLeave));
    connect(Label2, &ClickableLabel::clicked, this, handler(this, &TAboutBox::Label2Click));

    // A screen reader reads a link as the address it opens.
    Label1->setAccessibleName(QString::fromUtf8(MakerContacts::kWebAddress));
    Label1->setAccessibleDescription(Label1->text());
    Label2->setAccessibleName(QString::fromUtf8(MakerContacts::kEmailAddress));
    Label2->setAccessibleDescription(Label2->text());
    for (QLabel* link : {static_cast<QLabel*>(Label1), static_cast<QLabel*>(Label2)}) {
        setTextColour(link, Qt::black);
        fitToText(link, Panel1->width());
    }

    Label3 = new QLabel(QStringLiteral("v 1.5"), Panel1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(296, 13, 55, 29);
    QFont versionFont = font();
    versionFont.setPixelSize(24);
    versionFont.setBold(true);
    Label3->setFont(versionFont);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(175, 380, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    // From the keyboard: "OK" first, so that Enter closes the window, then Tab
    // to the two links.
    Label1->reachByKeys();
    Label2->reachByKeys();
    setTabOrder(OKButton, Label1);
    setTabOrder(Label1, Label2);
    OKButton->setFocus();
}

void TAboutBox::showEvent(QShowEvent* event)
{
    if (ProgramIcon->pixmap().isNull())
        ProgramIcon->setPixmap(transparentPicture(QString::fromLatin1(WindowPictureResources::kAbout)));
    QDialog::showEvent(event);
}

void TAboutBox::Label1MouseMove()
{
    setTextColour(Label1, QColor(0, 255, 0));
}

void TAboutBox::Label1MouseLeave()
{
    setTextColour(Label1, Qt::black);
}

void TAboutBox::Label1Click()
{
    DesktopShell::openUrl(MakerLinks::webAddress());
}

void TAboutBox::Label2MouseMove()
{
    setTextColour(Label2, QColor(0, 255, 0));
}

void TAboutBox::Label2MouseLeave()
{
    setTextColour(Label2, Qt::black);
}

void TAboutBox::Label2Click()
{
    DesktopShell::openUrl(MakerLinks::mailAddress());
}
