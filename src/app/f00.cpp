/*
 * Builds the start window, with its menu, page control, version label and timers, and passes
 * clicks, ticks and calls from the workspaces on to the objects that handle them. Users, help,
 * settings, reminders and news each have an object that the window owns; the settings one is made
 * on first use, the others in the constructor. The handlers share their state through Program:
 * those for the block list, recommendations, help and exit first offer to save changed settings,
 * and From_Start tells whether the user came by way of the recommendations.
 */
#include "app/f00.h"

#include "app/help_pages.h"
#include "app/news.h"
#include "app/pages.h"
#include "app/program.h"
#include "app/reminders.h"
#include "app/settings_page.h"
#include "app/startup.h"
#include "app/users_page.h"
#include "core/display_modes.h"
#include "goals/f02.h"
#include "kit/window_helpers.h"
#include "platform/caption_button.h"
#include "platform/clickable_label.h"
#include "platform/page_control.h"
#include "platform/text_file.h"
#include "selfcorrection/f01.h"

#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/dialogs.h"

namespace app {

// The last six characters, here " v1.43" with its leading space, are what showStartPageAndVersion
// cuts off for the version label. A version of another length needs the count there changed too.
const QString F00::Caption = QStringLiteral("Практическая психология: самокоррекция и работа с целями v1.43");

namespace {

// The number is both the index into XpB and the end of the object name, so 3 gives XpB[3] and
// "XpB3". It has to stay within XpB's eight slots. The place on screen comes from the table's
// order alone, which is why 7 can stand before 6.
struct MenuButton {
    int number;
    const char16_t *caption;
};

// Top to bottom, as the menu shows them.
constexpr MenuButton MenuButtons[] = {
    {1, u"Посмотреть  перечень имеющихся блоков и начать работать с любым из них"},
    {2, u"Рекомендации по работе с системой"},
    {3, u"Указать свое имя и продолжить предыдущую работу"},
    {4, u"Зарегистрироваться, если вы начали работать со мной в первый раз"},
    {5, u"                Настройки программы"},
    {7, u"Помощь         "},
    {6, u"           Завершение работы"},
};

} // namespace

F00::F00(Program &program) : LargeWindow(program), program_(program)
{
    setObjectName(QStringLiteral("F00"));
    setWindowTitle(Caption);
    QVBoxLayout *outer = buildFrame(QStringLiteral("Picture2"));
    Picture2 = minimisePicture();

    auto *body = new QHBoxLayout;
    outer->addLayout(body, 1);
    auto *menu = new QVBoxLayout;
    body->addLayout(menu);
    for (const MenuButton &item : MenuButtons) {
        auto *button = new platform::CaptionButton(QString::fromUtf16(item.caption), this);
        button->setObjectName(QStringLiteral("XpB%1").arg(item.number));
        button->setMinimumSize(250, 56);
        button->setMaximumWidth(250);
        XpB[item.number] = button;
        menu->addWidget(button);
    }
    menu->addStretch();

    // The pane keeps its place while the page control is hidden.
    auto *pane = new QWidget(this);
    auto *paneLayout = new QVBoxLayout(pane);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    ATab = new platform::PageControl(Page::Count, pane);
    ATab->setObjectName(QStringLiteral("ATab"));
    ATab->setPageBackground(Qt::white);
    ATab->hide();
    paneLayout->addWidget(ATab);
    body->addWidget(pane, 1);


    Label18 = new QLabel(this);
    Label18->setObjectName(QStringLiteral("Label18"));
    outer->addWidget(Label18, 0, Qt::AlignLeft);

    Timer2 = new QTimer(this);
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, &F00::Timer2_Timer);
    Timer3 = new QTimer(this);
    Timer3->setInterval(500);
    connect(Timer3, &QTimer::timeout, this, &F00::Timer3_Timer);
    // Takes the two timers by reference, so they must exist before this line; the same holds for
    // Timer5 and the news check.
    reminders_ = std::make_unique<Reminders>(program_, *Timer2, *Timer3);
    Timer5 = new QTimer(this);
    Timer5->setInterval(1000);
    connect(Timer5, &QTimer::timeout, this, &F00::Timer5_Timer);
    news_ = std::make_unique<NewsCheck>(program_, *Timer5);

    users_ = std::make_unique<UsersPage>(program_, *this);
    helpPages_ = std::make_unique<HelpPages>(program_, *this);

    connect(XpB[1], &QPushButton::clicked, this, &F00::XpB1_Click);
    connect(XpB[2], &QPushButton::clicked, this, &F00::XpB2_Click);
    connect(XpB[3], &QPushButton::clicked, this, &F00::XpB3_Click);
    connect(XpB[4], &QPushButton::clicked, this, &F00::XpB4_Click);
    connect(XpB[5], &QPushButton::clicked, this, &F00::XpB5_Click);
    connect(XpB[6], &QPushButton::clicked, this, &F00::XpB6_Click);
    connect(XpB[7], &QPushButton::clicked, this, &F00::XpB7_Click);
}

// Defined here, where the owned classes are complete: unique_ptr cannot delete a type that is only
// declared, as in the header. The members go before the base class deletes the child widgets and
// timers, so the timers outlast the objects that were given them.
F00::~F00() = default;

void F00::Form_Load()
{
    Startup(program_, *this).run();
}

// Once built, the page stays until the window goes. Get_Mes tests settings_ directly instead of
// calling this, so that a news check does not build the page.
SettingsPage &F00::settings()
{
    if (!settings_)
        settings_ = std::make_unique<SettingsPage>(program_, *this);
    return *settings_;
}

void F00::dbg()
{
    program_.dbg();
}

void F00::Check800()
{
    core::RunState &state = program_.state();
    QStringList texts;
    core::List_Modes(program_.screen(), state, texts);
    state.Mode_Index = core::Find_Mode(program_.screen(), state);
    // Without a mode index there is nothing to look up, and Window_Mode keeps its value.
    if (state.Mode_Index < 0)
        return;
    if (core::isMode800x600(texts, state.Mode_Index))
        state.Window_Mode = false;
}

void F00::Resize2()
{
    core::Display_Switch(program_);
}

// Does nothing in window mode. In full screen it switches the display, and unless that already ran
// at 800 x 600 it centres the start window and both workspaces on the same spot.
void F00::Form_Resize()
{
    core::RunState &state = program_.state();
    if (state.Window_Mode)
        return;
    const bool wasAt800x600 = core::Display_Switch(program_);
    if (state.Debug_Mode) {
        Resize2();
        // The windows keep covering a display that runs at 800 x 600; one
        // that could not be switched gets them re-placed, as in any full-screen start.
        if (core::displayAt800x600(program_.screen()))
            return;
    }
    if (wasAt800x600)
        return;
    // Re-place the three windows for the screen, from this window's size now.
    const QRect area = coveredArea();
    // At 96 dpi, 12000 by 9000 twips are 800 by 600 pixels. An area of 1920 by 1080 at 0, 0 then
    // gives left (1920 - 800) / 2 = 560 and top (1080 - 600) / 2 = 240. The area's own corner is
    // added for a screen that does not start at 0, 0.
    const int left = area.x() + (area.width() - core::twipsToPixels(12000)) / 2;
    const int top = area.y() + (area.height() - core::twipsToPixels(9000)) / 2;
    placeAt(left, top);
    program_.f01().placeAt(left, top);
    program_.f02().placeAt(left, top);
    hide();
    show();
}

void F00::UsersList()
{
    users_->UsersList();
}

void F00::showLogInOrRegistration()
{
    show();
    const int button = program_.state().Users_Exist ? 3 : 4;
    if (button == 3)
        XpB3_Click();
    else
        XpB4_Click();
    // Comes after the handler, so the menu button takes the focus from whatever the handler may
    // have given it to.
    XpB[button]->setFocus();
}

void F00::offerWeeklyResults(const QString &question)
{
    if (program_.dialogs().message(question, platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes)
        return;
    // The page shows the current user's week, never what another user left in its cells.
    program_.f02().openWeeklyResults();
    hide();
}

void F00::showFromWorkspace(core::StartWindowView view)
{
    switch (view) {
    case core::StartWindowView::AsLeft:
        ATab->show();   // still on the recommendations the workspace was entered from
        break;
    case core::StartWindowView::Menu:
        ATab->hide();   // the bare menu
        break;
    // Only chooses the tab; unlike the next case it makes no call to show the page control.
    case core::StartWindowView::GreetingPage:
        ATab->setTab(Page::Greeting);
        break;
    case core::StartWindowView::Greeting:
        ATab->setTab(Page::Greeting);
        ATab->show();
        break;
    }
    show();
}

bool F00::event(QEvent *event)
{
    const bool handled = LargeWindow::event(event);
    if (event->type() == QEvent::Paint && loadWorkspacesOnPaint_) {
        // Cleared before the timer is set, so later paints queue nothing. The zero delay lets this
        // paint event return first, and the loading then runs from the event loop. With the window
        // as its context, the call is dropped if the window is destroyed before.
        loadWorkspacesOnPaint_ = false;
        QTimer::singleShot(0, this, [this] { program_.loadWorkspaces(); });
    }
    return handled;
}

void F00::showStartPageAndVersion()
{
    ATab->setTab(Page::Start);
    // Appends to the label, so a second call would show the version twice.
    Label18->setText(Label18->text() + Caption.right(6));
}

void F00::loadStartTexts(const QString &recommendationsFile, const QString &helpFile)
{
    helpPages_->loadTexts(recommendationsFile, helpFile);
}

void F00::switchReminderTimerOn()
{
    // Starting a running QTimer begins its interval anew; the test keeps repeated calls from
    // putting off the next tick.
    if (!Timer2->isActive())
        Timer2->start();
}

void F00::XpB1_Click()
{
    core::RunState &state = program_.state();
    if (state.Nastr_Changed)
        Ask_Nastr();
    dbg();
    QDir().mkpath(program_.path(QStringLiteral("UserData")));
    QDir().mkpath(program_.path(QStringLiteral("UserData/Гость")));
    // A link in the recommendations also comes through here, and HelpPages::RTB1_Click sets this
    // back to true afterwards.
    state.From_Start = false;
    selfcorrection::F01 &f01 = program_.f01();
    f01.hideMenuPicture();
    f01.Form_Load();
    dbg();
    f01.show();
    hide();
}

void F00::XpB2_Click()
{
    if (program_.state().Nastr_Changed)
        Ask_Nastr();
    program_.state().From_Start = true;
    helpPages_->RTB1();   // the page is built when first shown
    ATab->show();
    ATab->setTab(Page::Recommendations);
    dbg();
}

void F00::XpB3_Click()
{
    users_->XpB3_Click();
}

void F00::XpB4_Click()
{
    users_->XpB4_Click();
}

void F00::XpB5_Click()
{
    settings().XpB5_Click();
}

void F00::XpB7_Click()
{
    if (program_.state().Nastr_Changed)
        Ask_Nastr();
    program_.state().From_Start = false;
    helpPages_->RTB2();
    ATab->setTab(Page::Help);
    ATab->show();
    dbg();
}

void F00::XpB6_Click()
{
    if (program_.state().Nastr_Changed)
        Ask_Nastr();
    dbg();
    program_.Exit_All();
}

void F00::Ask_Nastr()
{
    settings().Ask_Nastr();
}

void F00::layOutBeforeShowing()
{
    // Style and fonts have to be applied first, or the layout would be worked out from sizes that
    // change on showing.
    ensurePolished();
    if (layout())
        layout()->activate();
}

// A call made while a check runs returns at once, and its meanwhile is dropped without being
// called.
void F00::Get_Mes(bool automatic, std::function<void()> meanwhile)
{
    if (news_->isRunning())
        return;
    // One check at a time: the settings page's button waits while one runs
    // (a page not built yet has no button to wait).
    if (settings_)
        settings_->Command1->setEnabled(false);
    news_->Get_Mes(automatic, std::move(meanwhile));
    if (settings_)
        settings_->Command1->setEnabled(true);
}

void F00::Command1_Click()
{
    Get_Mes(false);
}

void F00::Timer5_Timer()
{
    news_->Timer5_Timer();
}

void F00::Timer2_Timer()
{
    reminders_->Timer2_Timer();
}

void F00::Timer3_Timer()
{
    reminders_->Timer3_Timer();
}

} // namespace app
