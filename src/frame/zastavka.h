#pragma once

#include <QWidget>

namespace frame {

// The splash window shown during the start-up: a borderless picture of
// 9000 x 7140 twips in the middle of the screen, without a task-bar button.
class Zastavka final : public QWidget {
    Q_OBJECT
public:
    Zastavka();
    void showCentred();
};

} // namespace frame
