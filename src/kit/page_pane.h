#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

class QLabel;

namespace platform { class PageControl; }

namespace kit {

// A workspace's page control with the goal reminder over it: the list of
// goals lies over the top of the pages without moving them, and a goal's
// picture takes the pages' place, scaled to their area with its proportions
// kept, until the reminder closes.
class PagePane : public QWidget {
    Q_OBJECT
public:
    // The page control and the two reminder controls are named as the window names them.
    PagePane(int pageCount, const QString &pictureName, QWidget *parent);

    platform::PageControl *pages() const { return pages_; }

    void showReminderText(const QString &text);
    // The blink: only the colour of the shown text changes.
    void setReminderColour(const QColor &colour);
    void showReminderPicture(const QPixmap &picture);
    // Takes the reminder away and shows the pages again.
    void closeReminder();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeText();
    void scalePicture();

    platform::PageControl *pages_;
    QLabel *text_;
    QLabel *picture_;
    QPixmap original_;
};

} // namespace kit
