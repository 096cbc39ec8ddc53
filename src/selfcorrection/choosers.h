#pragma once

#include <QWidget>

namespace frame { class Program; }

namespace selfcorrection {

// The small chooser windows that open a book as text or as audio.
class Chooser : public QWidget {
    Q_OBJECT
public:
    explicit Chooser(frame::Program &program);
    // The load handler: no sizing border.
    void Form_Load();

protected:
    frame::Program &program_;
};

} // namespace selfcorrection
