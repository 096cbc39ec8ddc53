#pragma once

#include <QObject>

namespace core { class Runtime; }

namespace goals {

class F02;

// Near and far goals with their terms (page 6) and the stages of a far goal (page 9).
class NearAndFarGoals : public QObject {
    Q_OBJECT
public:
    NearAndFarGoals(core::Runtime &runtime, F02 &f02);

    void XpB7_Click();   // from the goals menu, after the check

private:
    core::Runtime &runtime_;
    F02 &f02_;
};

} // namespace goals
