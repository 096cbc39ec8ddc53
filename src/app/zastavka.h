#pragma once

#include <QImage>
#include <QWidget>

#include <memory>

class QLabel;

namespace platform {
class DisplayPicture;
class Screen;
}

namespace app {

// The splash window shown during the start-up: a borderless picture of
// 9000 x 7140 twips in the middle of the screen, without a task-bar button.
class Zastavka final : public QWidget {
    Q_OBJECT
public:
    explicit Zastavka(const platform::Screen &screen);
    ~Zastavka() override;
    // Starts decoding the splash picture on a thread of its own, before the
    // application object is made, and puts it into the X display that the
    // program is about to open, in a window there of the program named; the
    // splash then shows that window. Without it the splash decodes its picture
    // when it is made.
    static void startLoadingPicture(const QString &programName);
    void showCentred();
    // Hides the splash for good: it is never shown again, and its picture is let
    // go once the events of the moment have been handled.
    void hideForGood();

private:
    bool shownByTheDisplay(const platform::DisplayPicture *onDisplay) const;

    const platform::Screen &screen_;
    QLabel *picture_ = nullptr;
    // The window of the display that shows the picture in the splash's place,
    // where the program runs on that display; it and the decoded picture are
    // let go after the splash is hidden.
    std::unique_ptr<platform::DisplayPicture> onDisplay_;
    QImage decoded_;
};

} // namespace app
