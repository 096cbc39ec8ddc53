#pragma once

#include <QString>

class QBoxLayout;
class QLabel;
class QWidget;

namespace platform {
class CaptionButton;
class ClickableLabel;
}

// Small builders for the pages of the goals workspace, so that every page
// shows its headings, texts, buttons and links alike.
namespace goals {

// A heading in large bold letters; the text is shown as given.
QLabel *addHeading(QBoxLayout *layout, const QString &name, const QString &text);
// A paragraph of plain text, wrapped to the page's width.
QLabel *addText(QBoxLayout *layout, const QString &text);
// A command button with the caption exactly as given.
platform::CaptionButton *makeButton(QWidget *parent, const QString &name, const QString &caption);
// Gives the button the width and as many lines' height as its caption takes there.
void fitButton(platform::CaptionButton *button, int width);
// A row of buttons at the foot of a page: the first on the left, the second on
// the right, each as wide as the width given.
void addButtonRow(QBoxLayout *layout, platform::CaptionButton *left, platform::CaptionButton *right,
                  int width = 230);
// A link in a guidance text: blue, underlined, answering a click.
platform::ClickableLabel *makeLinkLabel(QWidget *parent, const QString &name, const QString &caption);

} // namespace goals
