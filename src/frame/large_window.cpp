/*
 * Gives a large window its style, size and place, and the frame around its content. It starts
 * covering the screen; the workspace methods then give it a caption in window mode, or else shrink
 * it to a centred window on a wide screen. Show and resize events both pass through
 * runResizeHandling() to Form_Resize(), and closing the window ends the program.
 */
#include "frame/large_window.h"

#include "frame/program.h"
#include "frame/window_helpers.h"

#include "platform/clickable_label.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>

namespace frame {

LargeWindow::LargeWindow(Program &program) : program_(program)
{
    setInitialStyle(this, 0);   // designed borderless, no control box
    resize(twipsToPixels(11895), twipsToPixels(9000));
    coverTheScreen();
}

void LargeWindow::coverTheScreen()
{
    // WS_CAPTION consists of two style bits, so the whole mask is compared; a border alone would
    // otherwise pass for a caption.
    const bool framed = (windowStyle(this) & WS_CAPTION) == WS_CAPTION;
    setWindowState(framed ? Qt::WindowMaximized : Qt::WindowFullScreen);
}

QRect LargeWindow::coveredArea() const
{
    // Full screen takes in the panels of the desktop, maximised leaves them out. In any other
    // state the window's own rectangle is the answer.
    const QScreen *area = screen();
    if (area && (windowState() & Qt::WindowFullScreen))
        return area->geometry();
    if (area && (windowState() & Qt::WindowMaximized))
        return area->availableGeometry();
    return geometry();
}

void LargeWindow::setWindowedSize()
{
    // An earlier call may have fixed the size, and those limits would hold back the resizing
    // below.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(twipsToPixels(12000), height());
    resize(width(), twipsToPixels(9500));
    // Placed in the middle of the screen, as the windows are designed to open.
    if (const QScreen *area = screen()) {
        const QRect available = area->availableGeometry();
        // A window larger than the screen starts at the left or top edge: 800 wide on 700 gives 0,
        // not -50.
        move(available.x() + qMax(0, (available.width() - width()) / 2),
             available.y() + qMax(0, (available.height() - height()) / 2));
    }
    // Without a sizing border the size is frozen, but not while the window is maximised or full
    // screen, where it has to fill the screen.
    if (!(windowStyle(this) & WS_THICKFRAME) && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        setFixedSize(size());
}

void LargeWindow::placeAt(int left, int top)
{
    // The covering state goes first, so that the rectangle below applies to a normal window.
    setWindowState(Qt::WindowNoState);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setGeometry(left, top, twipsToPixels(12000), twipsToPixels(9000));
}

void LargeWindow::workspaceWindowSetUp()
{
    if (program_.state().Window_Mode) {
        setWindowState(Qt::WindowNoState);
        giveCaptionBar(this);
    }
    Set_Style(this, false, WS_THICKFRAME, false, true);
}

void LargeWindow::workspaceResize()
{
    if (program_.state().Window_Mode)
        return;
    Display_Switch(program_);
    const QRect area = coveredArea();
    // With 12000 by 9000 twips at 800 by 600 pixels, a 1920 by 1080 screen gives left 560 and top
    // 240. Once placed, the window is no wider than the limit, so the next resize event moves
    // nothing.
    if (area.width() > twipsToPixels(12000))
        placeAt(area.x() + (area.width() - twipsToPixels(12000)) / 2,
                area.y() + (area.height() - twipsToPixels(9000)) / 2);
}

void LargeWindow::minimise()
{
    // Adding the flag keeps the full-screen or maximised state for when the window is restored.
    setWindowState(windowState() | Qt::WindowMinimized);
}

QLabel *LargeWindow::makeReminderList()
{
    auto *list = new QLabel(this);
    list->setObjectName(QStringLiteral("Text44"));
    // Goals are the user's own words, so any markup in them is shown as typed.
    list->setTextFormat(Qt::PlainText);
    list->setWordWrap(true);
    QFont font = list->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 2);
    list->setFont(font);
    // Hidden explicitly, or it would appear together with its parent.
    list->hide();
    return list;
}

QVBoxLayout *LargeWindow::buildFrame(const QString &backgroundSelector, const QString &pictureName,
                                     platform::ClickableLabel *&minimisePicture)
{
    // The selector limits the background to what it names; a bare rule would pass on to the child
    // widgets.
    setStyleSheet(backgroundSelector + QStringLiteral(" { background: #e8eef6; }"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 4, 8, 4);
    auto *top = new QHBoxLayout;
    top->addStretch();
    minimisePicture = new platform::ClickableLabel(this);
    minimisePicture->setObjectName(pictureName);
    minimisePicture->setPixmap(QPixmap(QStringLiteral(":/images/minimise.png")));
    minimisePicture->setToolTip(QStringLiteral("Свернуть"));
    minimisePicture->setCursor(Qt::PointingHandCursor);
    connect(minimisePicture, &platform::ClickableLabel::clicked, this, &LargeWindow::minimise);
    top->addWidget(minimisePicture);
    outer->addLayout(top);
    return outer;
}

void LargeWindow::closeEvent(QCloseEvent *event)
{
    // Closing a large window ends the program; hiding all windows and running on is never right.
    event->accept();
    // Exit_All() may close this window in turn; the test keeps that from starting the exit again.
    if (!program_.isExiting())
        program_.Exit_All();
}

void LargeWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A hidden window waits for showEvent(), which does the handling then.
    if (isVisible())
        runResizeHandling();
}

void LargeWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore after minimising, and need
    // no new layout.
    if (!event->spontaneous())
        runResizeHandling();
}

void LargeWindow::runResizeHandling()
{
    // Form_Resize() may resize the window and so arrive here again; the flag cuts that recursion
    // off.
    if (resizing_ || program_.isExiting())
        return;
    resizing_ = true;
    Form_Resize();
    resizing_ = false;
}

} // namespace frame
