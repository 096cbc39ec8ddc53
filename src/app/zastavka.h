#pragma once

#include <QWidget>

namespace platform { class Screen; }

namespace app {

// The splash window shown during the start-up: a borderless picture of
// 9000 x 7140 twips in the middle of the screen, without a task-bar button.
class Zastavka final : public QWidget {
    Q_OBJECT
public:
    explicit Zastavka(const platform::Screen &screen);
    void showCentred();

private:
    const platform::Screen &screen_;
};

} // namespace app
