#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

#include <functional>

class QBoxLayout;
class QColor;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace platform {
class CaptionButton;
class ClickableLabel;
}

// The pieces both workspaces' pages are made of, so that every page shows its
// headings, texts, buttons and links alike.
namespace kit {

// A page of a page control framed as the workspaces frame their pages: a
// column with, when a header name is given, the header picture at its top.
struct PageFrame {
    QVBoxLayout *column = nullptr;
    QLabel *header = nullptr;   // null without a header
};
PageFrame framePage(QWidget *page, const QString &headerName = QString());

// A framed page as the room that owns it fills it: the page, which its
// controls are made on, and its column, which they are laid out in.
struct PageToFill {
    QWidget *page = nullptr;
    QVBoxLayout *layout = nullptr;
};

// A heading in large bold dark blue letters; the text is shown as given.
QLabel *addHeading(QBoxLayout *layout, const QString &name, const QString &text);
// A paragraph of plain text, wrapped to the page's width.
QLabel *addText(QBoxLayout *layout, const QString &text);
// A paragraph named as its page names it.
QLabel *addNamedText(QBoxLayout *layout, const QString &name, const QString &text);
// A bold caption over a list, wrapped, named as its page names it.
QLabel *boldCaption(const QString &text, QWidget *parent, const QString &name);
// The same two, made without placing them.
QLabel *pageHeading(const QString &text, QWidget *parent);
QLabel *pageText(const QString &text, QWidget *parent);

// A command button with the caption exactly as given.
platform::CaptionButton *makeButton(QWidget *parent, const QString &name, const QString &caption);
// Gives the button the width and as many lines' height as its caption takes
// there, but at least the minimum height.
void fitButton(platform::CaptionButton *button, int width, int minimumHeight = 28);
// A row of buttons at the foot of a page: the first on the left, the second on
// the right, each as wide as the width given.
void addButtonRow(QBoxLayout *layout, platform::CaptionButton *left, platform::CaptionButton *right,
                  int width = 230);
// A link in a guidance text: blue, underlined, answering a click.
platform::ClickableLabel *makeLinkLabel(QWidget *parent, const QString &name, const QString &caption);

// A PNG picture of the program's own resources, e.g. ":/images/minimise.png";
// read as PNG alone, without loading every picture format's plugin to ask it.
QImage resourcePicture(const QString &path);

// A picture the program draws itself, drawn once and shared: kept in the
// application's pixmap cache under the key, drawn again only when the cache
// has let it go.
QPixmap sharedPicture(const QString &key, const std::function<QPixmap()> &draw);

// Colours set through the palette: unlike a style sheet, a palette costs the
// widget and its children nothing when they are laid out or restyled.
void setTextColour(QWidget *widget, const QColor &colour);
void setBackground(QWidget *widget, const QColor &colour);

} // namespace kit
