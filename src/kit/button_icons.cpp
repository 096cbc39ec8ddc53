/*
 * A caption's opening words choose a role, and the role chooses a small picture that is painted in
 * code. dressButtons brings this together: it walks a window's caption buttons, asks buttonRole
 * for each one without a picture, and sets the icon at the edge iconAtRight names. The side menu
 * asks for its pictures by entry instead of by caption. Both kinds, and the menu's backdrop, go
 * through sharedPicture, so the painting functions run when the pixmap cache has no picture under
 * the key.
 */
#include "kit/button_icons.h"

#include "kit/calm_picture.h"
#include "kit/page_kit.h"
#include "platform/caption_button.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <array>

namespace kit {

namespace {

// The arrow's path is laid out for this size and scaled from it, so changing it also calls for new
// path coordinates.
constexpr int IconSize = 16;
// The side menu's captions are long: its pictures are small.
constexpr int MenuIconSize = 10;

struct Prefixes {
    ButtonRole role;
    QStringList starts;
};

// buttonRole takes the first row that matches. No start here begins a start of another row, so the
// row order does not matter yet. Shortening the last start of On to "Переход к" would change that:
// On comes before Next and would take its "Переход к следующей" captions too.
const std::array<Prefixes, 5> &roleTable()
{
    // "Переход к следующей ..." leads to the next item of a list, "Переход к
    // следующему ..." goes on through the steps: the longer starts decide.
    static const std::array<Prefixes, 5> table = {{
        {ButtonRole::Back, {QStringLiteral("Назад"), QStringLiteral("Вернуться"), QStringLiteral("Возврат")}},
        {ButtonRole::On,
         {QStringLiteral("Далее"), QStringLiteral("Идем дальше"), QStringLiteral("Теперь идем дальше"),
          QStringLiteral("Переход к следующему")}},
        {ButtonRole::Previous, {QStringLiteral("Предыдущая страница"), QStringLiteral("Поднять цель")}},
        {ButtonRole::Next,
         {QStringLiteral("Следующая страница"), QStringLiteral("Переход к следующей"),
          QStringLiteral("Опустить цель")}},
        {ButtonRole::Save, {QStringLiteral("Сохранить данные")}},
    }};
    return table;
}

// An arrow pointing at `angle` degrees (0 = right, 90 = up) on a round badge.
QPixmap arrow(qreal angle, const QColor &colour, int size = IconSize)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // The half-pixel inset keeps the smoothed rim inside the pixmap: at size 16 the circle runs
    // from 0.5 to 15.5.
    painter.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
    // From here the origin is the badge's centre, so the turn below spins the arrow in place. At
    // size 10 the scale is 0.625, which puts the tip 3.125 pixels from the centre, inside the
    // circle's radius of 4.5.
    painter.translate(size / 2.0, size / 2.0);
    painter.scale(size / qreal(IconSize), size / qreal(IconSize));
    // Qt's y axis points down and a positive turn runs clockwise, hence the minus: an angle of 90
    // carries the tip from (5, 0) to (0, -5), which is up.
    painter.rotate(-angle);
    QPainterPath path;
    path.moveTo(5, 0);
    path.lineTo(0, -4.5);
    path.lineTo(0, -2);
    path.lineTo(-5, -2);
    path.lineTo(-5, 2);
    path.lineTo(0, 2);
    path.lineTo(0, 4.5);
    path.closeSubpath();
    painter.setBrush(Qt::white);
    painter.drawPath(path);
    return picture;
}

QPixmap floppy()
{
    QPixmap picture(IconSize, IconSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x1f, 0x3f, 0x66), 1));
    painter.setBrush(QColor(0x3a, 0x6e, 0xa5));
    // A pen one pixel wide, centred on half-pixel coordinates, fills whole pixels, so the straight
    // edges stay sharp. The pen stays set for the two rectangles below, which get the same dark
    // outline.
    painter.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(4.5, 1.5, 7, 5));
    painter.setBrush(QColor(0xdd, 0xe6, 0xf0));
    painter.drawRect(QRectF(3.5, 9.5, 9, 5));
    return picture;
}

QPixmap draw(ButtonRole role)
{
    switch (role) {
    case ButtonRole::Back: return arrow(180, QColor(0x4a, 0x7a, 0xb0));
    case ButtonRole::On: return arrow(0, QColor(0x3c, 0x8f, 0x5a));
    case ButtonRole::Previous: return arrow(90, QColor(0x6a, 0x6a, 0xa8));
    case ButtonRole::Next: return arrow(270, QColor(0x6a, 0x6a, 0xa8));
    case ButtonRole::Save: return floppy();
    }
    // Reached when the value is none of the enumerators; the result is then a null pixmap.
    return {};
}

// A small round badge in the block's colour.
QPixmap badge(const QColor &colour, bool cross)
{
    QPixmap picture(MenuIconSize, MenuIconSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour.darker(140), 1));
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(0.5, 0.5, MenuIconSize - 1, MenuIconSize - 1));
    painter.setPen(QPen(Qt::white, 1.5));
    if (cross) {
        // The strokes run from 3.5 to 6.5 and so cross at 5, the middle of the 10-pixel badge.
        painter.drawLine(QPointF(3.5, 3.5), QPointF(6.5, 6.5));
        painter.drawLine(QPointF(6.5, 3.5), QPointF(3.5, 6.5));
    } else {
        painter.setBrush(Qt::white);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(3.5, 3.5, 3, 3));
    }
    return picture;
}

QPixmap drawMenuPicture(SideMenuEntry entry)
{
    // Both commands are handled before the hue is worked out from the index. For an index below
    // BlockCount, the whole-number step 360 / BlockCount keeps the hue under 360, the range
    // fromHsv accepts.
    if (entry == SideMenuCommand::Back)
        return arrow(180, QColor(0x4a, 0x7a, 0xb0), MenuIconSize);
    if (entry == SideMenuCommand::Exit)
        return badge(QColor(0xb0, 0x40, 0x40), true);
    // The blocks' colours go round the hue circle, top to bottom.
    return badge(QColor::fromHsv(entry.index() * (360 / core::BlockCount), 150, 200), false);
}

} // namespace

std::optional<ButtonRole> buttonRole(const QString &caption)
{
    // Captions may be padded with spaces to place their text, which would hide the start. The
    // comparison below is case-sensitive.
    const QString words = caption.trimmed();
    for (const Prefixes &row : roleTable()) {
        for (const QString &start : row.starts) {
            if (words.startsWith(start))
                return row.role;
        }
    }
    return std::nullopt;
}

QPixmap buttonIcon(ButtonRole role)
{
    return sharedPicture(QStringLiteral("lumiket-button-icon-%1").arg(static_cast<int>(role)),
                         [role] { return draw(role); });
}

bool iconAtRight(ButtonRole role)
{
    return role == ButtonRole::On;
}

void dressButtons(QWidget &window)
{
    for (platform::CaptionButton *button : window.findChildren<platform::CaptionButton *>()) {
        // This also makes a second call harmless: buttons dressed earlier are skipped, while ones
        // added since get their icon.
        if (!button->edgePicture().isNull())
            continue;
        const auto role = buttonRole(button->caption());
        if (!role)
            continue;
        // The picture must be set before fitButton runs, because fitButton subtracts the picture's
        // width from the room for the caption. Passing the present minimum height lets the button
        // grow but not drop below it.
        button->setEdgePicture(buttonIcon(*role), iconAtRight(*role) ? platform::CaptionButton::Edge::Right
                                                                   : platform::CaptionButton::Edge::Left);
        // A button of fixed width keeps its width and grows to hold its caption beside the picture.
        if (button->minimumWidth() == button->maximumWidth())
            fitButton(button, button->minimumWidth(), button->minimumHeight());
    }
}

QPixmap sideMenuPicture(SideMenuEntry entry)
{
    return sharedPicture(QStringLiteral("lumiket-side-menu-%1").arg(entry.index()),
                         [entry] { return drawMenuPicture(entry); });
}

QPixmap sideMenuBackdrop()
{
    return sharedPicture(QStringLiteral("lumiket-side-menu-backdrop"), [] { return calmPicture(SideMenuWidth, 48); });
}

} // namespace kit
