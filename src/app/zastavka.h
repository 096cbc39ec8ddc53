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
    void showCentred();
    // Hides the splash for good: its picture and its native window are let go,
    // it is never shown again.
    void hideForGood();

private:
    const platform::Screen &screen_;
    QLabel *picture_ = nullptr;
};

} // namespace app
