#include "app/zastavka.h"

#include "core/display_modes.h"
#include "platform/png_picture.h"
#include "platform/screen.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

#include <future>

namespace app {

namespace {

// In the form a window is drawn from, so that showing it converts nothing.
QImage decodedPicture()
{
    return platform::resourcePng(QStringLiteral(":/images/splash.png"));
}

std::future<QImage> &loadingPicture()
{
    static std::future<QImage> picture;
    return picture;
}

QPixmap splashPicture()
{
    std::future<QImage> &loading = loadingPicture();
    return QPixmap::fromImage(loading.valid() ? loading.get() : decodedPicture());
}

} // namespace

void Zastavka::startLoadingPicture()
{
    loadingPicture() = std::async(std::launch::async, decodedPicture);
}

Zastavka::Zastavka(const platform::Screen &screen) : screen_(screen)
{
    setObjectName(QStringLiteral("Zastavka"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(core::twipsToPixels(9000), core::twipsToPixels(7140));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *Image1 = picture_ = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(splashPicture());
    Image1->setScaledContents(true);
    layout->addWidget(Image1);
}

void Zastavka::hideForGood()
{
    hide();
    // Letting the picture go takes a while; the start window is shown first.
    QTimer::singleShot(0, this, [this] { picture_->clear(); });
}

void Zastavka::showCentred()
{
    const QRect area = screen_.geometry();
    if (area.isValid())
        move(area.center() - QPoint(width() / 2, height() / 2));
    show();
}

} // namespace app
