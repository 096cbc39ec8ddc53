/*
 * Builds the goals menu and the registration prompt once, in the constructor, and handles the
 * moves between blocks and windows. An entry into the goal work or the self-esteem tools records
 * itself in Work_Section, then tests User_Name: with a name it opens its own page, without one the
 * prompt. The prompt's guest button makes the guest current and repeats the recorded entry, which
 * tests the name again. Clicks on the menu's steps go to F02, not to this class. Handlers that
 * leave for another block or window first withdraw the return from the encyclopedia.
 */
#include "goals/goals_menu.h"

#include "core/runtime.h"
#include "core/user_folders.h"
#include "core/windows.h"
#include "goals/f02.h"
#include "kit/page_kit.h"
#include "goals/wishes.h"
#include "platform/caption_button.h"
#include "platform/page_control.h"
#include "kit/header_pictures.h"

#include <QLabel>
#include <QVBoxLayout>

namespace goals {

namespace {

constexpr int GoalsMenuPage = Page::GoalsMenu;
constexpr int PromptPage = Page::Registration;

} // namespace

const QString GoalsMenu::MainGoalsChapter = QStringLiteral("Как точно сформулировать свои главные цели");

// f02 is the parent and so deletes this object. Its pageToFill is called from here, so F02 must
// have its pages ready before it creates the menu.
GoalsMenu::GoalsMenu(core::Runtime &runtime, F02 &f02) : QObject(&f02), runtime_(runtime), f02_(f02)
{
    buildGoalsMenu();
    buildRegistrationPrompt();
}

void GoalsMenu::buildGoalsMenu()
{
    const auto [page, layout] = f02_.pageToFill(GoalsMenuPage);
    kit::addText(layout, QStringLiteral("Здесь мы  вместе будем  идти к реализации ваших целей и желаний. Вся "
                                   "деятельность  по достижению желанного результата  разбивается на "
                                   "несколько этапов, а именно:"));
    // A row joins the field that keeps the button to the F02 handler its click calls, both as
    // pointers to members. The row of XpB6 sets this->XpB6 and connects it to F02::XpB6_Click, so
    // a new step needs a field, a handler and a row.
    struct Step {
        platform::CaptionButton *GoalsMenu::*button;
        const char *name;
        QString caption;
        void (F02::*press)();
    };
    const Step steps[] = {
        {&GoalsMenu::XpB5, "XpB5", QStringLiteral("Выбираем ту цель, реализацией которой мы будем заниматься"),
         &F02::XpB5_Click},
        {&GoalsMenu::XpB6, "XpB6", MainGoalsChapter, &F02::XpB6_Click},
        {&GoalsMenu::XpB7, "XpB7", QStringLiteral("Разделим цели на дальние и ближние"), &F02::XpB7_Click},
        {&GoalsMenu::XpB8, "XpB8", QStringLiteral("Заявляем себе и Жизни о поставленных целях"), &F02::XpB8_Click},
        {&GoalsMenu::XpB79, "XpB79", QStringLiteral("Проверим  свои цели на отсутствие внутренних блокировок"),
         &F02::XpB79_Click},
        {&GoalsMenu::XpB80, "XpB80", QStringLiteral("Отрабатываем  скрытые выгоды"), &F02::XpB80_Click},
        {&GoalsMenu::XpB31, "XpB31", QStringLiteral("Планируем свою деятельность на неделю"), &F02::XpB31_Click},
        {&GoalsMenu::XpB32, "XpB32", QStringLiteral("Подводим итоги за неделю"), &F02::XpB32_Click},
        {&GoalsMenu::XpB33, "XpB33", QStringLiteral("Убираем препятствия на пути к своим целям"), &F02::XpB33_Click},
    };
    for (const Step &step : steps) {
        platform::CaptionButton *button = kit::makeButton(page, QLatin1String(step.name), step.caption);
        // The field is needed after the page is built: MainGoals::XpB6_Click takes its page
        // heading from the caption of XpB6.
        this->*step.button = button;
        layout->addWidget(button);
        connect(button, &platform::CaptionButton::clicked, &f02_, step.press);
    }
    layout->addStretch();
}

void GoalsMenu::buildRegistrationPrompt()
{
    const auto [page, layout] = f02_.pageToFill(PromptPage);
    kit::addHeading(layout, QStringLiteral("Label1"), QStringLiteral("Внимание!"));
    kit::addText(layout, QStringLiteral("Поскольку работа с целями  предполагает запись промежуточных результатов, то "
                                   "рекомендуем вам обязательно зарегистрироваться и ввести пароль – во избежание  "
                                   "доступа сторонних людей к вашей конфиденциальной информации."));
    kit::addText(layout, QStringLiteral("Если к Вашему компьютеру не имеет доступ никто из посторонних людей, то тогда Вы "
                                   "можете работать без Регистрации - для это нажмите кнопку \"Работать без "
                                   "регистрации\""));
    XpB4 = kit::makeButton(page, QStringLiteral("XpB4"), QStringLiteral("Зарегистрироваться?"));
    XpB77 = kit::makeButton(page, QStringLiteral("XpB77"), QStringLiteral("Работать без регистрации"));
    for (platform::CaptionButton *button : {XpB4, XpB77}) {
        kit::fitButton(button, 300);
        layout->addWidget(button);
    }
    layout->addStretch();
    connect(XpB4, &platform::CaptionButton::clicked, this, &GoalsMenu::XpB4_Click);
    connect(XpB77, &platform::CaptionButton::clicked, this, &GoalsMenu::XpB77_Click);
}

void GoalsMenu::Clear_All()
{
    runtime_.windows().withdrawEncyclopediaReturn();
}

void GoalsMenu::XpB15_Click()
{
    Clear_All();
    f02_.Image11->show();
    f02_.setPromptHeader(kit::headerPicture(kit::HeaderPicture::GoalWork));
    // Set before the name is tested, because the prompt's guest button reads it to learn which
    // entry to repeat.
    Work_Section = 0;
    f02_.wishes().Cur_Sphere = 0;
    f02_.button(core::Block::Goals)->setFocus();
    if (!runtime_.state().User_Name.isEmpty()) {
        f02_.ATab->setTab(GoalsMenuPage);
        f02_.Image11->show();
    } else {
        f02_.ATab->setTab(PromptPage);
    }
}

void GoalsMenu::XpB16_Click()
{
    Clear_All();
    Work_Section = 1;
    f02_.setPromptHeader(kit::headerPicture(kit::HeaderPicture::SelfEsteem));
    f02_.button(core::Block::SelfEsteem)->setFocus();
    if (!runtime_.state().User_Name.isEmpty()) {
        f02_.ATab->setTab(Page::SelfEsteemMenu);
        f02_.Image11->show();
    } else {
        f02_.ATab->setTab(PromptPage);
    }
}

// Opens its page with or without a user and leaves Work_Section as it was.
void GoalsMenu::XpB78_Click()
{
    Clear_All();
    f02_.ATab->setTab(Page::AbilitiesMenu);
}

void GoalsMenu::handOver(core::Block block)
{
    Clear_All();
    runtime_.windows().enterSelfCorrectionBlock(block);
}

void GoalsMenu::XpB2_Click()
{
    Clear_All();
    const core::RunState &state = runtime_.state();
    // From_Start wins over the user's name. Otherwise a named user gets the greeting, while the
    // guest and an empty name both get the menu.
    if (state.From_Start)
        runtime_.windows().showStartWindow(core::StartWindowView::AsLeft);
    else if (!state.User_Name.isEmpty() && state.User_Name != core::GuestName)
        runtime_.windows().showStartWindow(core::StartWindowView::Greeting);
    else
        runtime_.windows().showStartWindow(core::StartWindowView::Menu);
    f02_.hide();
}

void GoalsMenu::XpB4_Click()
{
    Clear_All();
    f02_.hide();
    runtime_.windows().showLogInOrRegistration();
}

void GoalsMenu::XpB77_Click()
{
    // The settings in force stay as they were; only the pages that show user entries are told.
    core::makeGuestCurrent(runtime_);
    // The guest has to be current by now: an entry that still found User_Name empty would show the
    // prompt again. A Work_Section other than 0 or 1 leaves the page as it is.
    if (Work_Section == 0)
        XpB15_Click();
    else if (Work_Section == 1)
        XpB16_Click();
}

void GoalsMenu::Label30_Click(int index)
{
    Q_UNUSED(index);   // both members make the same jump
    // Stored before the encyclopedia opens, while the tab is still the one to come back to; from
    // tab 8 the value is 108.
    runtime_.state().Return_Tab = f02_.ATab->Tab() + 100;
    runtime_.windows().openEncyclopediaWithReturn();
}

} // namespace goals
