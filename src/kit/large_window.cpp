#include "kit/large_window.h"

#include "core/display_modes.h"
#include "core/runtime.h"
#include "core/windows.h"
#include "kit/page_kit.h"
#include "kit/window_helpers.h"
#include "platform/clickable_label.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPixmap>
#include <QResizeEvent>
#include <QShowEvent>

namespace kit {

using core::twipsToPixels;

LargeWindow::LargeWindow(core::Runtime &runtime) : runtime_(runtime)
{
    // The designed size first: the style keeps the size the window has then,
    // as a window without a sizing border does.
    resize(twipsToPixels(11895), twipsToPixels(9000));
    setInitialStyle(this, 0);   // designed borderless, no control box
    // The window covers the screen only once full-screen mode is decided: a
    // native window made full screen here would stay so in windowed mode.
}

void LargeWindow::coverTheScreen()
{
    const bool framed = (windowStyle(this) & WS_CAPTION) == WS_CAPTION;
    const platform::Screen &screen = runtime_.screen();
    // The window lets go of the size it kept and takes the screen's area
    // itself, as nothing else gives it one where no window manager runs;
    // then its state, which a later change of its geometry would undo.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setGeometry(framed ? screen.availableGeometry() : screen.geometry());
    setWindowState(framed ? Qt::WindowMaximized : Qt::WindowFullScreen);
}

QRect LargeWindow::coveredArea() const
{
    const platform::Screen &screen = runtime_.screen();
    if (windowState() & Qt::WindowFullScreen)
        return screen.geometry();
    if (windowState() & Qt::WindowMaximized)
        return screen.availableGeometry();
    return geometry();
}

void LargeWindow::setWindowedSize()
{
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(twipsToPixels(12000), height());
    resize(width(), twipsToPixels(9500));
    // Placed in the middle of the screen, as the windows are designed to open.
    const QRect available = runtime_.screen().availableGeometry();
    if (available.isValid())
        move(available.x() + qMax(0, (available.width() - width()) / 2),
             available.y() + qMax(0, (available.height() - height()) / 2));
    applySizingBorder(this);
}

void LargeWindow::placeAt(int left, int top)
{
    setWindowState(Qt::WindowNoState);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setGeometry(left, top, twipsToPixels(12000), twipsToPixels(9000));
}

void LargeWindow::workspaceWindowSetUp()
{
    if (runtime_.state().Window_Mode) {
        setWindowState(Qt::WindowNoState);
        giveCaptionBar(this);
    }
    // This applies the style even if the bit is already clear, so a window that is not covering
    // the screen gets its current size fixed here.
    Set_Style(this, false, WS_THICKFRAME, false, true);
}

void LargeWindow::workspaceResize()
{
    if (runtime_.state().Window_Mode)
        return;
    core::Display_Switch(runtime_);
    // Only a screen wider than 12000 twips gets the window re-placed in its middle. After placeAt
    // the window is in its normal state and exactly that wide, so the next pass finds nothing to
    // move.
    const QRect area = coveredArea();
    if (area.width() > twipsToPixels(12000))
        placeAt(area.x() + (area.width() - twipsToPixels(12000)) / 2,
                area.y() + (area.height() - twipsToPixels(9000)) / 2);
}

void LargeWindow::minimise()
{
    // Adding the flag keeps a maximised or full-screen state, to which the window returns when
    // restored.
    setWindowState(windowState() | Qt::WindowMinimized);
}

void LargeWindow::setMinimisePictureShown(bool shown)
{
    // The picture is null until buildFrame has run.
    if (minimisePicture_)
        minimisePicture_->setVisible(shown);
}

QVBoxLayout *LargeWindow::buildFrame(const QString &pictureName)
{
    setBackground(this, QColor(0xe8, 0xee, 0xf6));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 4, 8, 4);
    auto *top = new QHBoxLayout;
    top->addStretch();
    minimisePicture_ = new platform::ClickableLabel(this);
    minimisePicture_->setObjectName(pictureName);
    minimisePicture_->setPixmap(QPixmap::fromImage(resourcePicture(QStringLiteral(":/images/minimise.png"))));
    minimisePicture_->setToolTip(QStringLiteral("Свернуть"));
    minimisePicture_->setCursor(Qt::PointingHandCursor);
    connect(minimisePicture_, &platform::ClickableLabel::clicked, this, &LargeWindow::minimise);
    top->addWidget(minimisePicture_);
    outer->addLayout(top);
    return outer;
}

void LargeWindow::closeEvent(QCloseEvent *event)
{
    // Closing a large window ends the program; hiding all windows and running on is never right.
    event->accept();
    // Once the exit is under way a close is merely accepted, so Exit_All is not started again from
    // here.
    if (!runtime_.isExiting())
        runtime_.windows().Exit_All();
}

void LargeWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (isVisible())
        runResizeHandling();
}

void LargeWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the windowing system, as when a minimised window is restored,
    // and is not a first resize.
    if (!event->spontaneous())
        runResizeHandling();
}

void LargeWindow::runResizeHandling()
{
    // Form_Resize may itself change the size and bring a nested resize event. That event is
    // dropped here, not queued, which prevents endless recursion.
    if (resizing_ || runtime_.isExiting())
        return;
    resizing_ = true;
    Form_Resize();
    resizing_ = false;
}

} // namespace kit
