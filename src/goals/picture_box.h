#pragma once

#include "platform/clickable_label.h"

#include <QImage>

namespace goals {

// A picture box that shows its picture scaled to the box, keeping the
// picture's proportions; it answers a click like the other picture boxes.
class PictureBox : public platform::ClickableLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    void clearPicture();
    const QImage &picture() const { return picture_; }
    bool hasPicture() const { return !picture_.isNull(); }

    // The picture file at the path, decoded at no more than the size given
    // (a large photo is decoded small at once); a null image when it cannot
    // be read.
    static QImage load(const QString &path, const QSize &atMost);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage picture_;
};

} // namespace goals
