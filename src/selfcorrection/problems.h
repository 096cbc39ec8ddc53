#pragma once

#include <QObject>

namespace core { class Runtime; }

namespace selfcorrection {

class F01;

// The problem situations and their hidden benefits: pages 12 to 15.
class Problems : public QObject {
    Q_OBJECT
public:
    Problems(core::Runtime &runtime, F01 &f01);

    // The self-analysis block's entry: the user's problem situations into page 12.
    void readProblems();

private:
    core::Runtime &runtime_;
    F01 &f01_;
};

} // namespace selfcorrection
