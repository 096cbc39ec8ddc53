#pragma once

#include <QObject>

namespace core { class Runtime; }

namespace selfcorrection {

class F01;

// The lectures, the meditations and relaxation with the jokes: pages 3, 4,
// 8, 9, 66 to 69 and 71.
class Listening : public QObject {
    Q_OBJECT
public:
    Listening(F01 &f01);

private:
    F01 &f01_;
};

} // namespace selfcorrection
