#pragma once

#include <QWidget>

namespace core { class Runtime; }

namespace selfcorrection {

// The small chooser windows that open a book as text or as audio.
class Chooser : public QWidget {
    Q_OBJECT
public:
    explicit Chooser(core::Runtime &runtime);
    // The load handler: no sizing border.
    void Form_Load();

protected:
    core::Runtime &runtime_;
};

} // namespace selfcorrection
