#include "app/zastavka.h"
#include "platform/screen.h"
#include "xdisplay/test_display.h"

#include <QGuiApplication>
#include <QColorSpace>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <gtest/gtest.h>


namespace {

// What the display shows there now, read back from the display itself.
QImage shownAt(const QRect &area)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(ZastavkaOnDisplay, TheSplashPictureIsShownInTheMiddleOfTheScreenUntilItIsHidden)
{
    if (!onTheTestDisplay())
        GTEST_SKIP() << "no Xvfb on this machine to be the display";
    // The middle of the 1280 x 1024 screen, as Qt places a window there, at
    // the splash's 9000 x 7140 twips.
    const QRect middle(QPoint(339, 273), QSize(600, 476));
    QImage picture = QImage(QStringLiteral(":/images/splash.png")).convertToFormat(QImage::Format_RGB32);
    picture.setColorSpace(QColorSpace());   // the display keeps pixels, not the file's colour space
    ASSERT_EQ(picture.size(), middle.size());
    const QImage before = shownAt(middle);
    ASSERT_NE(before, picture);
    const platform::SystemScreen screen;
    app::Zastavka splash(screen);

    splash.showCentred();
    EXPECT_TRUE(holdsSoon([&] { return shownAt(middle) == picture; })) << "the picture is not shown there";

    splash.hideForGood();
    EXPECT_TRUE(holdsSoon([&] { return shownAt(middle) == before; })) << "the splash is still shown";
}
