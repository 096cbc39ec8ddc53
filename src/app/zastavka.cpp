#include "app/zastavka.h"

#include "core/display_modes.h"
#include "kit/page_kit.h"
#include "platform/screen.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace app {

Zastavka::Zastavka(const platform::Screen &screen) : screen_(screen)
{
    setObjectName(QStringLiteral("Zastavka"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(core::twipsToPixels(9000), core::twipsToPixels(7140));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *Image1 = picture_ = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // Made from the decoded picture, not loaded by name: a pixmap loaded by name
    // stays in the pixmap cache after the splash lets it go.
    Image1->setPixmap(QPixmap::fromImage(kit::resourcePicture(QStringLiteral(":/images/splash.png"))));
    Image1->setScaledContents(true);
    layout->addWidget(Image1);
}

void Zastavka::hideForGood()
{
    hide();
    picture_->clear();
    // Its native window and the memory it is drawn in go too.
    destroy();
}

void Zastavka::showCentred()
{
    const QRect area = screen_.geometry();
    if (area.isValid())
        move(area.center() - QPoint(width() / 2, height() / 2));
    show();
}

} // namespace app
