#pragma once

#include <QWidget>

namespace core { class Runtime; }

namespace goals {

// The date picker of the goals workspace.
class Calendar final : public QWidget {
    Q_OBJECT
public:
    explicit Calendar(core::Runtime &program);

private:
    core::Runtime &program_;
};

} // namespace goals
