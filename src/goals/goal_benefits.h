#pragma once

#include <QObject>

namespace core { class Runtime; }

namespace goals {

class F02;

// Checking the goals for inner blocks (page 16), the hidden benefits of one
// goal (page 17) and the decision about them (page 18).
class GoalBenefits : public QObject {
    Q_OBJECT
public:
    GoalBenefits(core::Runtime &runtime, F02 &f02);

    void XpB79_Click();   // from the goals menu, after the check
    void XpB80_Click();   // from the goals menu

private:
    core::Runtime &runtime_;
    F02 &f02_;
};

} // namespace goals
