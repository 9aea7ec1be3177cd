/*
 * Shows the About window and manages the three banner labels. createBanners makes the labels
 * hidden and clickable, and connects Timer1. Each Timer1 tick loads any missing pictures, then
 * lets BannerRotation pick the next banner, keeping its index in m_bannerIndex. A click on a
 * banner opens a web or mail address.
 */
#include "app/TForm1.h"

#include "app/BannerRotation.h"
#include "app/ClickableLabel.h"
#include "app/DesktopShell.h"
#include "app/FormLayout.h"
#include "app/MakerLinks.h"
#include "app/TAboutBox.h"
#include "base/EmbeddedBitmap.h"
#include "base/HandlerBoundary.h"
#include "WindowPictureResources.h"

using namespace FormLayout;

// The presentation extras of the main window: the About window and the banners.

void TForm1::SpeedButton7Click()
{
    // The About box runs modally inside overTheMap, so focus and the full-scale view are restored
    // after it closes.
    overTheMap([this] { peers().aboutBox.exec(); });
}

namespace {

// The pictures of Image3, Image4 and Image5.
const char* const kBannerPictures[] = {WindowPictureResources::kBanner1, WindowPictureResources::kBanner2,
                                       WindowPictureResources::kBanner3};

} // namespace

void TForm1::createBanners()
{
    const struct {
        const char* name;
        QRect designed;
        void (TForm1::*click)();
    } banners[] = {
        {"Image3", QRect(568, 1, 468, 49), &TForm1::Image3Click},
        {"Image4", QRect(584, -7, 468, 49), &TForm1::Image4Click},
        {"Image5", QRect(632, 0, 468, 49), &TForm1::Image5Click},
    };
    // Pointers to the member fields, in the same order as banners, so the loop can store each new
    // label in its member.
    QLabel** controls[] = {&Image3, &Image4, &Image5};
    for (std::size_t i = 0; i < std::size(banners); ++i) {
        const auto& b = banners[i];
        auto* banner = place(new ClickableLabel(this), QString::fromLatin1(b.name), b.designed);
        banner->setScaledContents(true);
        banner->hide();
        connect(banner, &ClickableLabel::clicked, this, handler(this, b.click));
        *controls[i] = banner;
    }
    connect(&Timer1, &QTimer::timeout, this, handler(this, &TForm1::Timer1Timer));
}

void TForm1::putBannerPictures()
{
    QLabel* controls[] = {Image3, Image4, Image5};
    for (std::size_t i = 0; i < std::size(controls); ++i) {
        // A label whose pixmap is already set is skipped, so each picture is decoded only on the
        // first tick.
        if (controls[i]->pixmap().isNull())
            controls[i]->setPixmap(QPixmap::fromImage(embeddedBitmap(QString::fromLatin1(kBannerPictures[i]))));
    }
}

void TForm1::Timer1Timer()
{
    // The banners stay hidden until the rotation shows them: their pictures
    // are made then, not at start-up.
    putBannerPictures();
    // tick returns the next index, which is stored for the following tick.
    m_bannerIndex = BannerRotation::tick({Image3, Image4, Image5}, m_bannerIndex);
}

void TForm1::Image3Click()
{
    // Image3 and Image4 open the same web address; Image5 opens the mail address.
    DesktopShell::openUrl(MakerLinks::webAddress());
}

void TForm1::Image4Click()
{
    DesktopShell::openUrl(MakerLinks::webAddress());
}

void TForm1::Image5Click()
{
    DesktopShell::openUrl(MakerLinks::mailAddress());
}
