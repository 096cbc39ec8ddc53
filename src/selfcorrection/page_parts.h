#pragma once

#include <QPixmap>
#include <QString>

class QLabel;
class QWidget;

namespace selfcorrection {

// The pieces the workspace's pages are made of.

// A page's title: large bold dark blue text.
QLabel *pageHeading(const QString &text, QWidget *parent);
// A paragraph of a page: plain text, wrapped.
QLabel *pageText(const QString &text, QWidget *parent);

// A quiet picture of the program's own: a sky-blue gradient with two light
// circles and, when given, a title, drawn at the given size (the start page
// and the block menu show it).
QPixmap calmPicture(int width, int height, const QString &title = QString());

} // namespace selfcorrection
