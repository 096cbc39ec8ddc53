/*
 * Builds the goals workspace window and passes its calls on to the rooms that own the pages. The
 * constructor frames the content pages first and then creates the rooms, which get this window and
 * fill those frames. Afterwards a side menu click or a call from elsewhere arrives at a handler
 * here, which mostly forwards it to one room, to the menu object or, for reminders, to the page
 * pane. The window itself looks after the date picker, which it closes on a change of user and
 * when it is hidden or minimised.
 */
#include "goals/f02.h"

#include "kit/button_icons.h"

#include "core/runtime.h"
#include "goals/abilities.h"
#include "goals/declaring.h"
#include "goals/goal_benefits.h"
#include "goals/goals_menu.h"
#include "goals/main_goals.h"
#include "goals/near_and_far_goals.h"
#include "goals/obstacles.h"
#include "goals/self_esteem.h"
#include "goals/self_esteem_journals.h"
#include "goals/week.h"
#include "goals/wishes.h"
#include "kit/page_kit.h"
#include "kit/page_pane.h"
#include "platform/caption_button.h"
#include "platform/clickable_label.h"
#include "platform/page_control.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace goals {

namespace {

// The number of this workspace's abilities button.
constexpr int AbilitiesButton = 78;

} // namespace

F02::F02(core::Runtime &runtime) : LargeWindow(runtime)
{
    setObjectName(QStringLiteral("F02"));
    QVBoxLayout *outer = buildFrame(QStringLiteral("Picture19"));
    Picture19 = minimisePicture();

    auto *body = new QHBoxLayout;
    outer->addLayout(body, 1);
    body->addLayout(buildSideMenu());

    pane_ = new kit::PagePane(Page::Count, QStringLiteral("Image2"), this);
    ATab = pane_->pages();
    ATab->setPageBackground(Qt::white);
    body->addWidget(pane_, 1);

    // Every content page is framed here under its header picture; the rooms
    // fill the pages they own, in any order.
    for (int member = 0; member < HeaderCount; ++member) {
        // The loop runs one step past the content pages. Members 0 to 35 frame the page of the
        // same number; member 36 frames the start page, whose layout is not stored, so
        // pageLayout() cannot hand it out.
        const bool content = member < Page::ContentCount;
        const kit::PageFrame frame =
            kit::framePage(ATab->page(content ? member : Page::Start), QStringLiteral("Image1(%1)").arg(member));
        Image1[member] = frame.header;
        if (content)
            pageLayouts_[member] = frame.column;
        else
            frame.column->addStretch();
    }

    // The rooms receive this window while it is still being constructed, so ATab, Image1 and
    // pageLayouts_ must be filled before this point. A room's constructor can use only the rooms
    // created above it; the accessors of later ones would dereference a null pointer.
    menu_ = std::make_unique<GoalsMenu>(runtime, *this);
    wishes_ = std::make_unique<Wishes>(runtime, *this);
    mainGoals_ = std::make_unique<MainGoals>(runtime, *this);
    nearAndFarGoals_ = std::make_unique<NearAndFarGoals>(runtime, *this);
    declaring_ = std::make_unique<Declaring>(runtime, *this);
    goalBenefits_ = std::make_unique<GoalBenefits>(runtime, *this);
    week_ = std::make_unique<Week>(runtime, *this);
    obstacles_ = std::make_unique<Obstacles>(runtime, *this);
    selfEsteem_ = std::make_unique<SelfEsteem>(runtime, *this);
    // After the self-esteem block: the journals' pages carry its "next" and "back" buttons.
    selfEsteemJournals_ = std::make_unique<SelfEsteemJournals>(runtime, *this);
    abilities_ = std::make_unique<Abilities>(runtime, *this);

    // Connected last, so that a change of user cannot reach currentUserChanged() while some rooms
    // are still null.
    connect(&runtime.userEvents(), &core::UserEvents::currentUserChanged, this, &F02::currentUserChanged);
}

// Defined here because the unique_ptr members need the complete room types to delete them, and the
// header only declares those types.
F02::~F02() = default;

QVBoxLayout *F02::buildSideMenu()
{
    auto *menu = new QVBoxLayout;
    menu->setSpacing(3);
    sideMenu_ = kit::buildSideMenu(this, *menu, AbilitiesButton);
    // Handlers are matched to buttons by position alone, so this table, the one of named members
    // below and the order of kit::buildSideMenu must agree. Index 9, for example, is XpB78 in both
    // tables. A table with too few entries would still compile and leave null pointers at its end.
    void (F02::*const handlers[kit::SideMenuEntryCount])() = {
        &F02::XpB1_Click,  &F02::XpB12_Click, &F02::XpB13_Click, &F02::XpB14_Click,
        &F02::XpB15_Click, &F02::XpB16_Click, &F02::XpB17_Click, &F02::XpB18_Click,
        &F02::XpB19_Click, &F02::XpB78_Click, &F02::XpB2_Click,  &F02::XpB3_Click,
    };
    for (int i = 0; i < kit::SideMenuEntryCount; ++i)
        connect(sideMenu_[i], &platform::CaptionButton::clicked, this, handlers[i]);
    // Fills the public button members through their addresses, so XpB15 and the matching button()
    // call give the same widget.
    platform::CaptionButton **named[kit::SideMenuEntryCount] = {&XpB1,  &XpB12, &XpB13, &XpB14, &XpB15, &XpB16,
                                                                &XpB17, &XpB18, &XpB19, &XpB78, &XpB2,  &XpB3};
    for (int i = 0; i < kit::SideMenuEntryCount; ++i)
        *named[i] = sideMenu_[i];
    Image11 = new QLabel(this);
    Image11->setObjectName(QStringLiteral("Image11"));
    Image11->setPixmap(kit::sideMenuBackdrop());
    // Stays hidden at first; openWeeklyResults() shows it.
    Image11->hide();
    menu->addWidget(Image11, 0, Qt::AlignHCenter);
    menu->addStretch();
    return menu;
}

QVBoxLayout *F02::pageLayout(int page) const
{
    // Page 35 is the last with a layout; 36, or a negative number, gives null.
    return page >= 0 && page < Page::ContentCount ? pageLayouts_[page] : nullptr;
}

kit::PageToFill F02::pageToFill(int page) const
{
    return {ATab->page(page), pageLayout(page)};
}

void F02::Form_Load()
{
    workspaceWindowSetUp();
}

void F02::Form_Resize()
{
    workspaceResize();
}

void F02::Picture19_Click()
{
    minimise();
}

void F02::currentUserChanged()
{
    // The menu, obstacles and abilities rooms are not told of the change. A new room that shows a
    // user's entries has to be added to this list, or it keeps those of the previous user.
    wishes_->currentUserChanged();
    mainGoals_->currentUserChanged();
    nearAndFarGoals_->currentUserChanged();
    week_->currentUserChanged();
    selfEsteem_->currentUserChanged();
    selfEsteemJournals_->currentUserChanged();
    declaring_->currentUserChanged();
    goalBenefits_->currentUserChanged();
    runtime_.windows().hideCalendar();
}

void F02::hideEvent(QHideEvent *event)
{
    LargeWindow::hideEvent(event);
    runtime_.windows().hideCalendar();
}

void F02::changeEvent(QEvent *event)
{
    LargeWindow::changeEvent(event);
    // State changes also arrive for maximising and restoring, so the event type alone is not
    // enough to close the picker.
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        runtime_.windows().hideCalendar();
}

void F02::showCalendar(int code)
{
    // The code is stored before the picker appears, so that a pick finds the field it belongs to.
    dateTargets_.Kal_Target = code;
    runtime_.windows().showCalendar();
}

// The side menu.
void F02::XpB15_Click() { menu_->XpB15_Click(); }
void F02::XpB16_Click() { menu_->XpB16_Click(); }
void F02::XpB78_Click() { menu_->XpB78_Click(); }
void F02::XpB1_Click() { menu_->handOver(core::Block::Books); }
void F02::XpB12_Click() { menu_->handOver(core::Block::Lectures); }
void F02::XpB13_Click() { menu_->handOver(core::Block::Meditations); }
void F02::XpB14_Click() { menu_->handOver(core::Block::SelfAnalysis); }
void F02::XpB17_Click() { menu_->handOver(core::Block::Questions); }
void F02::XpB18_Click() { menu_->handOver(core::Block::Encyclopedia); }
void F02::XpB19_Click() { menu_->handOver(core::Block::Relaxation); }
void F02::XpB2_Click() { menu_->XpB2_Click(); }

void F02::XpB3_Click()
{
    runtime_.windows().Exit_All();   // nothing is asked or saved
}

void F02::pressBlock(core::Block block)
{
    switch (block) {
    case core::Block::Goals:
        // The handler is called directly instead of through a click on the button, so it runs
        // whatever state the button is in. Focus moves to the button first.
        button(core::Block::Goals)->setFocus();
        XpB15_Click();
        break;
    case core::Block::SelfEsteem:
        button(core::Block::SelfEsteem)->setFocus();
        XpB16_Click();
        break;
    case core::Block::Abilities:
        button(core::Block::Abilities)->setFocus();
        XpB78_Click();
        break;
    default:
        break;   // the other blocks live in the self-correction workspace
    }
}

void F02::Clear_All() { menu_->Clear_All(); }
void F02::Label30_Click(int index) { menu_->Label30_Click(index); }

// The goals menu's steps.
void F02::XpB5_Click() { wishes_->XpB5_Click(); }
void F02::XpB6_Click() { mainGoals_->XpB6_Click(); }
void F02::Udal_Izm(int returnCode) { mainGoals_->Udal_Izm(returnCode); }
void F02::XpB85_Click() { mainGoals_->XpB85_Click(); }
void F02::XpB7_Click() { nearAndFarGoals_->XpB7_Click(); }
void F02::XpB8_Click() { declaring_->XpB8_Click(); }
void F02::Tab_157() { declaring_->Tab_157(); }
void F02::Tab_158() { declaring_->Tab_158(); }
void F02::XpB79_Click() { goalBenefits_->XpB79_Click(); }
void F02::XpB80_Click() { goalBenefits_->XpB80_Click(); }
void F02::XpB31_Click() { week_->XpB31_Click(); }
void F02::XpB32_Click() { week_->XpB32_Click(); }
// The one step that goes straight to its page: no room is called, so nothing is prepared before
// the page appears.
void F02::XpB33_Click() { ATab->setTab(Page::Obstacles); }
// Differs from XpB7_Click() in that it returns to the page as it was left.
void F02::showNearAndFarGoals() { nearAndFarGoals_->showAsLeft(); }

void F02::openWeeklyResults()
{
    Image11->show();
    // The window set-up runs again on each opening, before the window is shown.
    Form_Load();
    // The flag is cleared whether or not the user goes on to fill in the results.
    runtime_.state().Itogi_Due = false;
    // The results page is opened before show(), so the window comes up with it already in place.
    week_->openResultsFromStartWindow();
    ATab->show();
    show();
}

void F02::journalDateChosen(int kalTarget, const QDate &date)
{
    selfEsteemJournals_->journalDatePicked(kalTarget, date);
}

void F02::loadAbilityTexts(const QString &speedListeningFile, const QString &audiobooksFile)
{
    abilities_->loadTexts(speedListeningFile, audiobooksFile);
}

void F02::showReturnPage(int page) { ATab->setTab(page); }
void F02::showStartPage() { ATab->setTab(Page::Start); }

void F02::setPromptHeader(const QPixmap &picture)
{
    Image1[Page::Registration]->setPixmap(picture);
}

void F02::setHeaderPicture(int page, const QPixmap &picture)
{
    // Index 36 exists in Image1 but belongs to the start page, so it is ignored here like every
    // other number outside 0 to 35.
    if (page >= 0 && page < Page::ContentCount)
        Image1[page]->setPixmap(picture);
}

void F02::showReminderText(const QString &text) { pane_->showReminderText(text); }
void F02::setReminderColour(const QColor &colour) { pane_->setReminderColour(colour); }
void F02::showReminderPicture(const QPixmap &picture) { pane_->showReminderPicture(picture); }
void F02::closeReminder() { pane_->closeReminder(); }

} // namespace goals
