#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "core/user_file.h"

class QLabel;

namespace core { class Runtime; }
namespace platform {
class CaptionButton;
class ClickableLabel;
}

namespace goals {

class F02;
class NumberedList;

// Pages 4, 5 and 8: all wishes as one numbered list to choose the main goals
// from, the main goals to formulate, and the goal-edit page; the user's main
// goals are kept in mainceli.ini.
class MainGoals : public QObject {
    Q_OBJECT
public:
    static const QString NoMainGoalsMessage;
    static const QString SaveFailedMessage;

    MainGoals(core::Runtime &runtime, F02 &f02);

    // Where the goal-edit page returns to: 7 the first way of declaring goals,
    // 8 the second way, 9 the picture walk, 10 the goals menu.
    int Izm_Return = 0;

    // The check before the goal pages: true when main goals are stored, else
    // the message that they must be chosen first.
    bool checkMainGoals();

    // Page 4 with the numbered wishes.
    void showWishList(const QStringList &items);
    // Page 5 with the stored main goals, after the check.
    void XpB6_Click();
    // Page 8 with the stored main goals and the page to return to.
    void Udal_Izm(int returnCode);
    void XpB85_Click();

    void XpB39_Click();   // page 4 back to the spheres, after a question
    void XpB40_Click();   // page 4: store the first five, on to page 5
    void XpB44_Click();   // page 5 back to the goals menu, after a question
    void XpB45_Click();   // page 5: store, on to the near and far goals
    void XpB53_Click();   // page 8: store after a question, then return
    void SD1_Click();     // page 5: stores the main goals, then exports them

    // A change of the current user: the three lists empty and the file is
    // forgotten, so nothing is saved for the new user before it is read.
    void currentUserChanged();

    NumberedList *List1 = nullptr;     // page 4, the wishes
    NumberedList *List101 = nullptr;   // page 5, the main goals
    NumberedList *List7 = nullptr;     // page 8, the main goals
    QLabel *Label334 = nullptr;
    QLabel *Label335 = nullptr;
    platform::ClickableLabel *Label30 = nullptr;   // page 8's heading, a link into the encyclopedia
    platform::CaptionButton *XpB35 = nullptr;   // up
    platform::CaptionButton *XpB36 = nullptr;   // down
    platform::CaptionButton *XpB37 = nullptr;   // delete
    platform::CaptionButton *XpB38 = nullptr;   // edit
    platform::CaptionButton *XpB39 = nullptr;
    platform::CaptionButton *XpB40 = nullptr;
    platform::CaptionButton *XpB41 = nullptr;   // add
    platform::CaptionButton *XpB42 = nullptr;   // edit
    platform::CaptionButton *XpB43 = nullptr;   // delete
    platform::CaptionButton *XpB44 = nullptr;
    platform::CaptionButton *XpB45 = nullptr;
    platform::CaptionButton *XpB51 = nullptr;   // edit
    platform::CaptionButton *XpB52 = nullptr;   // delete
    platform::CaptionButton *XpB53 = nullptr;
    platform::CaptionButton *SD1 = nullptr;   // member 5

private:
    void buildWishListPage();
    void buildMainGoalsPage();
    void buildEditPage();
    // Writes the list as the main goals; a failed write is reported.
    bool store(const NumberedList &list);
    // Reads the current user's main goals (a file that cannot be read is reported).
    QStringList readGoals();

    core::Runtime &program_;
    F02 &f02_;
    core::UserFile file_;
};

} // namespace goals
