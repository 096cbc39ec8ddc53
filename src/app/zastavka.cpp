#include "app/zastavka.h"

#include "core/display_modes.h"
#include "platform/display_picture.h"
#include "platform/png_picture.h"
#include "platform/screen.h"
#include "platform/side_thread.h"

#include <QGuiApplication>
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

struct LoadedPicture {
    QImage decoded;
    std::unique_ptr<platform::DisplayPicture> onDisplay;   // null where it could not be put there
};

// Whether the program is about to open the X display that DISPLAY names: Qt
// takes it where no other platform is asked for.
bool programOpensTheXDisplay()
{
    const QString platformName = qEnvironmentVariable("QT_QPA_PLATFORM");
    return !qEnvironmentVariableIsEmpty("DISPLAY")
           && (platformName.isEmpty() || platformName == QLatin1String("xcb"));
}

LoadedPicture loadPicture(const QByteArray &programName)
{
    LoadedPicture picture{decodedPicture(), nullptr};
    if (programOpensTheXDisplay()) {
        picture.onDisplay = platform::DisplayPicture::upload(picture.decoded);
        if (picture.onDisplay && !picture.onDisplay->makeSplashWindow(programName))
            picture.onDisplay.reset();
    }
    return picture;
}

// The picture on its way, and the thread that brings it.
struct PictureLoading {
    std::future<LoadedPicture> picture;
    std::unique_ptr<platform::SideThread> thread;
};

PictureLoading &pictureLoading()
{
    static PictureLoading loading;
    return loading;
}

LoadedPicture splashPicture()
{
    PictureLoading &loading = pictureLoading();
    if (!loading.picture.valid())
        return LoadedPicture{decodedPicture(), nullptr};
    LoadedPicture picture = loading.picture.get();
    loading.thread.reset();
    return picture;
}

} // namespace

void Zastavka::startLoadingPicture(const QString &programName)
{
    auto load = std::make_shared<std::packaged_task<LoadedPicture()>>(
        [programName = programName.toUtf8()] { return loadPicture(programName); });
    PictureLoading &loading = pictureLoading();
    loading.picture = load->get_future();
    loading.thread = std::make_unique<platform::SideThread>([load] { (*load)(); });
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
    Image1->setScaledContents(true);
    layout->addWidget(Image1);
    LoadedPicture picture = splashPicture();
    if (shownByTheDisplay(picture.onDisplay.get())) {
        onDisplay_ = std::move(picture.onDisplay);
        decoded_ = std::move(picture.decoded);
        Image1->hide();
    } else {
        Image1->setPixmap(QPixmap::fromImage(std::move(picture.decoded)));
    }
}

Zastavka::~Zastavka() = default;

// The display shows the splash in a window of its picture's own, where Qt
// draws on that display, pixel for pixel: the picture is there before the
// application object is, and showing it paints nothing. The splash's own
// widget is then never shown.
bool Zastavka::shownByTheDisplay(const platform::DisplayPicture *onDisplay) const
{
    if (!onDisplay || onDisplay->size() != size() || screen_.devicePixelRatio() != 1.0
        || QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 && onDisplay->isOnDisplayOf(x11->connection());
}

void Zastavka::hideForGood()
{
    hide();
    if (onDisplay_)
        onDisplay_->hideWindow();
    // Letting the picture go takes a while; the start window is shown first.
    QTimer::singleShot(0, this, [this] {
        picture_->clear();
        decoded_ = QImage();
        onDisplay_.reset();
    });
}

void Zastavka::showCentred()
{
    const QRect area = screen_.geometry();
    if (area.isValid())
        move(area.center() - QPoint(width() / 2, height() / 2));
    if (onDisplay_)
        onDisplay_->showWindowAt(x(), y());
    else
        show();
}

} // namespace app
