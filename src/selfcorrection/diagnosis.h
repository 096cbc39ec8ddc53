#pragma once

#include <QObject>

namespace core { class Runtime; }

namespace selfcorrection {

class F01;

// The diagnosis of over-valued expectations: the problems table once more
// (page 16), the life spheres and their situations (pages 17 to 44 and 52 to 64).
class Diagnosis : public QObject {
    Q_OBJECT
public:
    Diagnosis(core::Runtime &runtime, F01 &f01);

    // The diagnosis' entry: the user's problem situations into page 16.
    void readProblems();

private:
    core::Runtime &runtime_;
    F01 &f01_;
};

} // namespace selfcorrection
