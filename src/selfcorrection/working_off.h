#pragma once

#include <QObject>

namespace core { class Runtime; }

namespace selfcorrection {

class F01;

// Working off idealisations (pages 48 and 49), cleansing from emotional
// negativity with its five meditations (page 50) and the forgiveness table
// (page 51, 1416.dat).
class WorkingOff : public QObject {
    Q_OBJECT
public:
    WorkingOff(core::Runtime &runtime, F01 &f01);

    // The forgiveness table from 1416.dat, before page 51 is shown.
    void fillForgivenessTable();
    // The table into 1416.dat on the way back; false when nothing could be
    // saved, and the page then stays.
    bool Save_Tab1416();

private:
    core::Runtime &runtime_;
    F01 &f01_;
};

} // namespace selfcorrection
