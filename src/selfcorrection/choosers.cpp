/*
 * Builds the common window of the small read-or-listen choosers and shows it in front of a larger
 * window. The constructor lays out the labels and two buttons with painted pictures. A derived
 * class fills the labels, connects the buttons and calls showOverOwner whenever it is to appear.
 */
#include "selfcorrection/choosers.h"

#include "core/runtime.h"
#include "kit/page_kit.h"
#include "kit/window_helpers.h"
#include "platform/caption_button.h"
#include "platform/screen.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWindow>

namespace selfcorrection {

const QString MissingBookFileMessage = QStringLiteral("Необходимый файл не найден или поврежден!");

namespace {

// The small pictures at the left of the two captions: an open book and a pair
// of headphones.
QPixmap bookPicture()
{
    QPixmap picture(20, 16);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x1f, 0x3f, 0x7a), 1.2));
    p.setBrush(QColor(0xf4, 0xf0, 0xe0));
    p.drawRect(QRectF(1.5, 2.5, 8, 11));
    p.drawRect(QRectF(10.5, 2.5, 8, 11));
    for (int y = 5; y <= 11; y += 3) {
        p.drawLine(QPointF(3, y), QPointF(8, y));
        p.drawLine(QPointF(12, y), QPointF(17, y));
    }
    return picture;
}

QPixmap headphonesPicture()
{
    QPixmap picture(20, 16);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x1f, 0x3f, 0x7a), 1.6));
    // Angles count in sixteenths of a degree, so 180 * 16 is the upper half circle. It ends at x 3
    // and 17, y 8.5, where the cushions drawn next cover its ends.
    p.drawArc(QRectF(3, 1.5, 14, 14), 0, 180 * 16);
    p.setBrush(QColor(0x3a, 0x7c, 0xc8));
    p.drawRoundedRect(QRectF(2, 8, 4, 7), 1.5, 1.5);
    p.drawRoundedRect(QRectF(14, 8, 4, 7), 1.5, 1.5);
    return picture;
}

platform::CaptionButton *chooserButton(QWidget *parent, const QString &name, const QString &caption,
                                       const QPixmap &picture)
{
    platform::CaptionButton *button = kit::makeButton(parent, name, caption);
    // The picture stands at the left of the caption, inside the button.
    auto *mark = new QLabel(button);
    mark->setPixmap(picture);
    // The mouse passes through the picture, so a press there acts on the button itself.
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (auto *row = qobject_cast<QBoxLayout *>(button->layout()))
        row->insertWidget(0, mark);
    button->setFixedSize(170, 30);
    return button;
}

} // namespace

Chooser::Chooser(core::Runtime &runtime) : runtime_(runtime)
{
    setWindowTitle(QStringLiteral("Система  \"Ортикс\""));
    setFixedSize(400, 171);
    // WS_THICKFRAME is among the first styles; Form_Load is what takes it off again.
    kit::setInitialStyle(this, kit::WS_CAPTION | kit::WS_SYSMENU | kit::WS_THICKFRAME);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(14, 10, 14, 10);
    column->setSpacing(6);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignCenter);
    QFont font = Label2->font();
    font.setBold(true);
    font.setPointSizeF(9.75);
    Label2->setFont(font);
    Label2->setStyleSheet(QStringLiteral("color: #0000C0;"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);
    column->addWidget(Label1);
    column->addWidget(Label2);
    column->addWidget(Label3);
    column->addStretch();

    XpB2 = chooserButton(this, QStringLiteral("XpB2"), QStringLiteral("        Почитать"), bookPicture());
    Command1 = chooserButton(this, QStringLiteral("Command1"), QStringLiteral("        Послушать"),
                             headphonesPicture());
    auto *row = new QHBoxLayout;
    row->addWidget(XpB2);
    row->addStretch();
    row->addWidget(Command1);
    column->addLayout(row);
}

void Chooser::Form_Load()
{
    kit::Set_Style(this, false, kit::WS_THICKFRAME, false, true);
}

void Chooser::showOverOwner()
{
    const QRect screen = runtime_.screen().availableGeometry();
    // With a free area of 1920 by 1040 at the origin, center() is (959, 519) and the window's
    // corner goes to (759, 434). The title bar and borders are not counted in width() and
    // height().
    move(screen.center() - QPoint(width() / 2, height() / 2));
    // windowHandle() is null until the native window exists; winId() makes it, so that the owner
    // can be set before the first show.
    if (!windowHandle())
        winId();
    // Set at every show, as setOwner may have named another window since; with no owner the former
    // one is cleared.
    if (windowHandle())
        windowHandle()->setTransientParent(owner_ ? owner_->windowHandle() : nullptr);
    show();
    raise();
    activateWindow();
}

void Chooser::closeEvent(QCloseEvent *event)
{
    // The close is refused and the window hidden instead, so its contents stay for the next show.
    event->ignore();
    hide();
}

} // namespace selfcorrection
