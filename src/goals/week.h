#pragma once

#include <QObject>

namespace core { class Runtime; }

namespace goals {

class F02;

// The week's work: the introduction (page 19), the plan (page 13) and the
// results (page 14).
class Week : public QObject {
    Q_OBJECT
public:
    Week(core::Runtime &runtime, F02 &f02);

    void XpB31_Click();   // from the goals menu
    void XpB32_Click();   // from the goals menu
    void openResultsFromStartWindow();   // the start window's offer: the page without its own opening
    void Fill_Itogi_Page();   // the current user's week into the results page

private:
    core::Runtime &runtime_;
    F02 &f02_;
};

} // namespace goals
