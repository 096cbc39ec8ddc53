#pragma once

#include <QObject>

namespace core { class Runtime; }

namespace goals {

class F02;

// Declaring goals three ways and the goal pictures: pages 7, 10, 11 and 12.
class Declaring : public QObject {
    Q_OBJECT
public:
    Declaring(core::Runtime &runtime, F02 &f02);

    void XpB8_Click();   // the first way, after the check
    void Tab_157();   // the second way
    void Tab_158();   // the walk's current goal: its gallery, or its picture once chosen

private:
    core::Runtime &runtime_;
    F02 &f02_;
};

} // namespace goals
