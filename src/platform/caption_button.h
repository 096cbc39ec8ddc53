#pragma once

#include <QPushButton>

class QLabel;

namespace platform {

// A command button whose caption wraps over several lines, as the menus need.
// The caption is kept exactly as given, blanks included.
class CaptionButton : public QPushButton {
    Q_OBJECT
public:
    explicit CaptionButton(const QString &caption, QWidget *parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString &caption);

    // A small picture at the left or right edge of the button, beside the
    // caption; the caption itself stays as it is.
    enum class Edge { Left, Right };
    void setEdgePicture(const QPixmap &picture, Edge edge);
    QPixmap edgePicture() const;
    Edge edgePictureEdge() const { return edge_; }
    // The width the picture takes from the caption's.
    int edgePictureWidth() const;

    QSize sizeHint() const override;

private:
    static constexpr int EdgeMargin = 2;
    static constexpr int EdgeSpacing = 2;
    QString caption_;
    QLabel *label_;
    QLabel *picture_ = nullptr;
    Edge edge_ = Edge::Left;
};

} // namespace platform
