#pragma once

#include <QWidget>

class QLabel;

namespace platform { class Screen; }

namespace app {

// The splash window shown during the start-up: a borderless picture of
// 9000 x 7140 twips in the middle of the screen, without a task-bar button.
class Zastavka final : public QWidget {
    Q_OBJECT
public:
    explicit Zastavka(const platform::Screen &screen);
    // Starts decoding the splash picture on a thread of its own, before the
    // application object is made; the splash then takes it from there. Without
    // it the splash decodes its picture when it is made.
    static void startLoadingPicture();
    void showCentred();
    // Hides the splash for good: it is never shown again, and its picture is let
    // go once the events of the moment have been handled.
    void hideForGood();

private:
    const platform::Screen &screen_;
    QLabel *picture_ = nullptr;
};

} // namespace app
