#pragma once

#include "platform/clickable_label.h"

#include <QPixmap>
#include <QSize>
#include <QString>

class QPainter;
class QRect;

namespace kit {

// A quiet picture of the program's own: a sky-blue gradient with two light
// circles and, when given, a title, drawn at the given size.
QPixmap calmPicture(int width, int height, const QString &title = QString());

// The same picture drawn into the area.
void paintCalmPicture(QPainter &painter, const QRect &area, const QString &title = QString());

// A calm picture of the given size in the middle of a label that answers a
// click. It is drawn each time it is painted: a large picture then takes no
// memory of its own.
class CalmPicture final : public platform::ClickableLabel {
    Q_OBJECT
public:
    CalmPicture(QSize size, QString title, QWidget *parent);

    QSize sizeHint() const override { return size_; }
    QSize minimumSizeHint() const override { return size_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize size_;
    QString title_;
};

} // namespace kit
