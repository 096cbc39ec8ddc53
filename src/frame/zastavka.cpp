/*
 * Builds a fixed-size splash window whose picture is stretched to fill it, and centres it on the
 * primary screen.
 */
#include "frame/zastavka.h"

#include "frame/window_helpers.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace frame {

Zastavka::Zastavka()
{
    setObjectName(QStringLiteral("Zastavka"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // 9000 / 15 = 600 and 7140 / 15 = 476 pixels.
    setFixedSize(twipsToPixels(9000), twipsToPixels(7140));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QPixmap(QStringLiteral(":/images/splash.png")));
    Image1->setScaledContents(true);
    layout->addWidget(Image1);
}

void Zastavka::showCentred()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Uses the area's own centre, so a screen whose origin is not 0,0 works too.
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    show();
}

} // namespace frame
