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

    QSize sizeHint() const override;

private:
    QString caption_;
    QLabel *label_;
};

} // namespace platform
