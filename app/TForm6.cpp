#include "app/TForm6.h"

#include "app/DesktopShell.h"
#include "base/FileReading.h"
#include "map/JpegDecoder.h"
#include "WindowPictureResources.h"

#include <QDir>
#include <QLabel>
#include <QVBoxLayout>

TForm6::TForm6(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Спонсор выпуска Ормалин."));
    setSizeGripEnabled(false);

    // The picture follows the client area whatever its size, so it neither
    // asks for room of its own nor leaves any for scroll bars.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // A screen reader reads the picture as the window's caption.
    Image1->setAccessibleName(windowTitle());
    Image1->setScaledContents(true);
    Image1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Image1);
    // The window is shown only as the program closes: until then it needs the
    // picture's size alone, which the header gives without decoding it.
    resize(jpegPictureSize(embeddedBytes(QString::fromLatin1(WindowPictureResources::kSponsor))));
}

const QImage& TForm6::picture() const
{
    if (m_picture.isNull())
        m_picture = decodeJpegFile(QString::fromLatin1(WindowPictureResources::kSponsor));
    return m_picture;
}

void TForm6::showEvent(QShowEvent* event)
{
    if (Image1->pixmap().isNull())
        Image1->setPixmap(QPixmap::fromImage(picture()));
    QDialog::showEvent(event);
}

void TForm6::showModalMaximized()
{
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
}

void TForm6::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TForm6::FormClose()
{
    // The name has no folder: the start menu is looked for where the program
    // was started from. Whether it starts is not examined.
    DesktopShell::startProgram(QDir::current().filePath(QStringLiteral("autorun")));
}
