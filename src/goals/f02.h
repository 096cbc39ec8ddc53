#pragma once

#include "core/windows.h"
#include "goals/date_targets.h"
#include "goals/pages.h"
#include "kit/large_window.h"
#include "kit/side_menu.h"

#include <array>
#include <memory>

class QColor;
class QDate;
class QLabel;
class QPixmap;
class QVBoxLayout;

namespace core { class Runtime; }
namespace kit {
class PagePane;
struct PageToFill;
}
namespace platform {
class CaptionButton;
class ClickableLabel;
class PageControl;
}

namespace goals {

class Abilities;
class Declaring;
class GoalBenefits;
class GoalsMenu;
class MainGoals;
class NearAndFarGoals;
class Obstacles;
class SelfEsteem;
class SelfEsteemJournals;
class Week;
class Wishes;

// The goals workspace: the side menu beside a page control of 70 pages
// (pages.h). The pages are built by the rooms of their blocks; the form holds
// the side menu, the page control with the reminder over it, and the handlers
// other windows and pages call.
class F02 final : public kit::LargeWindow {
    Q_OBJECT
public:
    // The header pictures Image1(0) to Image1(35) top the content pages;
    // Image1(36) stands on the start page.
    static constexpr int HeaderCount = Page::ContentCount + 1;

    explicit F02(core::Runtime &runtime);
    ~F02() override;

    // The load handler; the other windows run it again before showing this one.
    void Form_Load();
    void Picture19_Click();

    // The side menu. The goal work, the self-esteem tools and the abilities
    // block are this workspace's own; the other blocks hand over to the
    // self-correction workspace.
    void XpB15_Click();
    void XpB16_Click();
    void XpB78_Click();
    void XpB1_Click();
    void XpB12_Click();
    void XpB13_Click();
    void XpB14_Click();
    void XpB17_Click();
    void XpB18_Click();
    void XpB19_Click();
    void XpB2_Click();   // back to the start window
    void XpB3_Click();   // ends the program at once
    // The block's button gets the focus and its handler runs, as the
    // self-correction workspace hands a block over.
    void pressBlock(core::Block block);

    // Withdraws a pending return from the encyclopedia.
    void Clear_All();
    // The jump into the encyclopedia from the heading of page 8 (member 0) or
    // the link of page 18 (member 15).
    void Label30_Click(int index);

    // The goals menu's steps, which the pages of the goal work press as well.
    void XpB5_Click();    // wishes by life sphere, page 2
    void XpB6_Click();    // main goals, page 5
    void XpB7_Click();    // near and far goals, page 6
    void XpB8_Click();    // declaring goals, first way, page 7
    void XpB79_Click();   // checking the goals for inner blocks, page 16
    void XpB80_Click();   // deciding about the hidden benefits, page 18
    void XpB31_Click();   // the introduction to the week's work, page 19
    void XpB32_Click();   // the week's results, page 14
    void XpB33_Click();   // obstacles, page 15
    // The link back to the near goals: page 6 as it was left, filled first
    // when it was not filled for the current user.
    void showNearAndFarGoals();

    // The date picker for the field of the code (date_targets.h), shown
    // without waiting; the code set last is the one a pick fills.
    void showCalendar(int code);
    DateTargets &dateTargets() { return dateTargets_; }
    // The goal-edit page 8 with the page to return to (7, 8, 9 or 10).
    void Udal_Izm(int returnCode);
    void XpB85_Click();   // the goal-edit page from the hidden-benefits decision
    void Tab_157();       // declaring goals, second way, page 10
    void Tab_158();       // the picture of the walk's current goal, page 11 or 12

    // The week's results page, as the start window's offer opens it: the
    // current user's week, without that page's own opening.
    void openWeeklyResults();
    // What the start-up puts into the workspace.
    // The date picker's choice for the journals' codes 3 to 6 (Kal_Target):
    // the date of the row the journal shows now.
    void journalDateChosen(int kalTarget, const QDate &date);
    void loadAbilityTexts(const QString &speedListeningFile, const QString &audiobooksFile);
    void showStartPage();
    // The page a return from the encyclopedia comes back to.
    void showReturnPage(int page);
    // The registration prompt's header: the picture of the block entered.
    void setPromptHeader(const QPixmap &picture);
    // The header picture of a content page (0 to 35), as the start-up dresses the pages.
    void setHeaderPicture(int page, const QPixmap &picture);

    // The goal reminder over the pages.
    void showReminderText(const QString &text);
    void setReminderColour(const QColor &colour);
    void showReminderPicture(const QPixmap &picture);
    void closeReminder();

    // The layout of a content page (0 to 35), under its header picture.
    QVBoxLayout *pageLayout(int page) const;
    // A content page with its layout, as its room's builder begins with it.
    kit::PageToFill pageToFill(int page) const;

    GoalsMenu &menu() { return *menu_; }
    Wishes &wishes() { return *wishes_; }
    MainGoals &mainGoals() { return *mainGoals_; }
    Declaring &declaring() { return *declaring_; }
    GoalBenefits &goalBenefits() { return *goalBenefits_; }
    Obstacles &obstacles() { return *obstacles_; }
    Week &week() { return *week_; }
    NearAndFarGoals &nearAndFarGoals() { return *nearAndFarGoals_; }
    SelfEsteem &selfEsteem() { return *selfEsteem_; }
    SelfEsteemJournals &selfEsteemJournals() { return *selfEsteemJournals_; }
    Abilities &abilities() { return *abilities_; }

    platform::PageControl *ATab = nullptr;
    std::array<QLabel *, HeaderCount> Image1{};   // page header pictures
    platform::ClickableLabel *Picture19 = nullptr;   // minimise
    QLabel *Image11 = nullptr;               // the picture beside the side menu

    // The side menu's buttons.
    platform::CaptionButton *button(kit::SideMenuEntry entry) const { return sideMenu_[entry.index()]; }
    platform::CaptionButton *XpB1 = nullptr;
    platform::CaptionButton *XpB12 = nullptr;
    platform::CaptionButton *XpB13 = nullptr;
    platform::CaptionButton *XpB14 = nullptr;
    platform::CaptionButton *XpB15 = nullptr;
    platform::CaptionButton *XpB16 = nullptr;
    platform::CaptionButton *XpB17 = nullptr;
    platform::CaptionButton *XpB18 = nullptr;
    platform::CaptionButton *XpB19 = nullptr;
    platform::CaptionButton *XpB78 = nullptr;
    platform::CaptionButton *XpB2 = nullptr;
    platform::CaptionButton *XpB3 = nullptr;

protected:
    void Form_Resize() override;
    // The date picker goes when the workspace is hidden or minimised.
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QVBoxLayout *buildSideMenu();
    // The pages that show the current user's entries reload or forget them.
    void currentUserChanged();

    DateTargets dateTargets_;
    kit::PagePane *pane_ = nullptr;
    kit::SideMenuButtons sideMenu_{};
    std::array<QVBoxLayout *, Page::ContentCount> pageLayouts_{};
    std::unique_ptr<GoalsMenu> menu_;
    std::unique_ptr<Wishes> wishes_;
    std::unique_ptr<MainGoals> mainGoals_;
    std::unique_ptr<NearAndFarGoals> nearAndFarGoals_;
    std::unique_ptr<Declaring> declaring_;
    std::unique_ptr<GoalBenefits> goalBenefits_;
    std::unique_ptr<Week> week_;
    std::unique_ptr<Obstacles> obstacles_;
    std::unique_ptr<SelfEsteem> selfEsteem_;
    std::unique_ptr<SelfEsteemJournals> selfEsteemJournals_;
    std::unique_ptr<Abilities> abilities_;
};

} // namespace goals
