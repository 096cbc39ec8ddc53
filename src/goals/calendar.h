#pragma once

#include <QWidget>

namespace frame { class Program; }

namespace goals {

// The date picker of the goals workspace.
class Calendar final : public QWidget {
    Q_OBJECT
public:
    explicit Calendar(frame::Program &program);

private:
    frame::Program &program_;
};

} // namespace goals
