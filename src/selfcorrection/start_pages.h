#pragma once

#include <QObject>

#include <array>

class QLabel;

namespace core { class Runtime; }
namespace platform {
class CaptionButton;
class ClickableLabel;
}

namespace selfcorrection {

class F01;

// The pages the workspace opens on: the registration prompt (page 10) with its
// guest mode, the self-analysis start page (page 11) leading to each step of
// the self-analysis, and the start page with its picture (page 98).
class StartPages : public QObject {
    Q_OBJECT
public:
    StartPages(core::Runtime &runtime, F01 &f01);

    void XpB50_Click();   // "Зарегистрироваться?": the start window's users page
    void XpB77_Click();   // "Работать без регистрации": the guest becomes current

    void XpB51_Click();   // problem situations
    void XpB52_Click();   // hidden benefits
    void XpB53_Click();   // working off hidden benefits
    void XpB54_Click();   // the diagnosis, after reading the problems
    void XpB55_Click();   // the diary's introduction
    void XpB56_Click();   // the diary in table form
    void XpB57_Click();   // the diary in expanded form
    void XpB58_Click();   // working off idealisations
    void XpB68_Click();   // cleansing from emotional negativity
    void XpB70_Click();   // "Теперь идем дальше": the first step

    // The buttons of pages 10 and 11 by number.
    std::array<platform::CaptionButton *, 78> XpB{};
    // The start page's picture. It belongs to the reading order's array of
    // "previous" arrows, whose handler answers its click.
    platform::ClickableLabel *startPicture = nullptr;

private:
    void buildRegistrationPage();
    void buildSelfAnalysisPage();
    void buildStartPage();
    platform::CaptionButton *makeButton(int number, const QString &caption, QWidget *page,
                                        void (StartPages::*handler)());

    core::Runtime &runtime_;
    F01 &f01_;
};

} // namespace selfcorrection
