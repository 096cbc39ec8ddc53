#pragma once

#include <QObject>

namespace core { class Runtime; }

namespace selfcorrection {

class F01;

// Questions and answers: the sections (page 7) and the reader of one (page 70).
class Questions : public QObject {
    Q_OBJECT
public:
    Questions(F01 &f01);

private:
    F01 &f01_;
};

} // namespace selfcorrection
