#pragma once

#include <QWidget>

namespace core { class Runtime; }

namespace goals {

// The date picker of the goals workspace.
class Calendar final : public QWidget {
    Q_OBJECT
public:
    explicit Calendar(core::Runtime &program);

    // Shows the picker, not modal, for the field of the code (Kal_Target).
    void pick(int kalTarget);

private:
    core::Runtime &program_;
};

} // namespace goals
