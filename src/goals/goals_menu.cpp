#include "goals/goals_menu.h"

#include "frame/f00.h"
#include "frame/program.h"
#include "frame/user_folders.h"
#include "frame/users_page.h"
#include "goals/f02.h"
#include "goals/page_parts.h"
#include "goals/wishes.h"
#include "platform/caption_button.h"
#include "platform/page_control.h"
#include "selfcorrection/f01.h"

#include <QLabel>
#include <QVBoxLayout>

namespace goals {

namespace {

constexpr int GoalsMenuPage = 0;
constexpr int PromptPage = 1;
constexpr int SelfEsteemMenuPage = 20;
constexpr int AbilitiesMenuPage = 31;
constexpr int EncyclopediaPage = 65;   // of the self-correction workspace

} // namespace

const QString GoalsMenu::MainGoalsChapter = QStringLiteral("Как точно сформулировать свои главные цели");

GoalsMenu::GoalsMenu(frame::Program &program, F02 &f02) : QObject(&f02), program_(program), f02_(f02)
{
    buildGoalsMenu();
    buildRegistrationPrompt();
}

void GoalsMenu::buildGoalsMenu()
{
    QWidget *page = f02_.ATab->page(GoalsMenuPage);
    QVBoxLayout *layout = f02_.pageLayout(GoalsMenuPage);
    addText(layout, QStringLiteral("Здесь мы  вместе будем  идти к реализации ваших целей и желаний. Вся "
                                   "деятельность  по достижению желанного результата  разбивается на "
                                   "несколько этапов, а именно:"));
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
        platform::CaptionButton *button = makeButton(page, QLatin1String(step.name), step.caption);
        this->*step.button = button;
        layout->addWidget(button);
        connect(button, &platform::CaptionButton::clicked, &f02_, step.press);
    }
    layout->addStretch();
}

void GoalsMenu::buildRegistrationPrompt()
{
    QWidget *page = f02_.ATab->page(PromptPage);
    QVBoxLayout *layout = f02_.pageLayout(PromptPage);
    addHeading(layout, QStringLiteral("Label1"), QStringLiteral("Внимание!"));
    addText(layout, QStringLiteral("Поскольку работа с целями  предполагает запись промежуточных результатов, то "
                                   "рекомендуем вам обязательно зарегистрироваться и ввести пароль – во избежание  "
                                   "доступа сторонних людей к вашей конфиденциальной информации."));
    addText(layout, QStringLiteral("Если к Вашему компьютеру не имеет доступ никто из посторонних людей, то тогда Вы "
                                   "можете работать без Регистрации - для это нажмите кнопку \"Работать без "
                                   "регистрации\""));
    XpB4 = makeButton(page, QStringLiteral("XpB4"), QStringLiteral("Зарегистрироваться?"));
    XpB77 = makeButton(page, QStringLiteral("XpB77"), QStringLiteral("Работать без регистрации"));
    for (platform::CaptionButton *button : {XpB4, XpB77}) {
        fitButton(button, 300);
        layout->addWidget(button);
    }
    layout->addStretch();
    connect(XpB4, &platform::CaptionButton::clicked, this, &GoalsMenu::XpB4_Click);
    connect(XpB77, &platform::CaptionButton::clicked, this, &GoalsMenu::XpB77_Click);
}

QWidget *GoalsMenu::f01Control(const char *name) const
{
    return program_.f01().findChild<QWidget *>(QLatin1String(name));
}

void GoalsMenu::setEncyclopediaReturnVisible(bool visible)
{
    program_.f01().Command1->setVisible(visible);
}

void GoalsMenu::setPromptHeader(const char *f01Picture)
{
    if (auto *source = qobject_cast<QLabel *>(f01Control(f01Picture)))
        f02_.Image1[PromptPage]->setPixmap(source->pixmap());
}

void GoalsMenu::Clear_All()
{
    setEncyclopediaReturnVisible(false);
}

void GoalsMenu::XpB15_Click()
{
    Clear_All();
    f02_.Image11->show();
    setPromptHeader("Picture2");
    Work_Section = 0;
    f02_.wishes().Cur_Sphere = 0;
    f02_.XpB15->setFocus();
    if (!program_.state().User_Name.isEmpty()) {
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
    setPromptHeader("Picture8");
    f02_.XpB16->setFocus();
    if (!program_.state().User_Name.isEmpty()) {
        f02_.ATab->setTab(SelfEsteemMenuPage);
        f02_.Image11->show();
    } else {
        f02_.ATab->setTab(PromptPage);
    }
}

void GoalsMenu::XpB78_Click()
{
    Clear_All();
    f02_.ATab->setTab(AbilitiesMenuPage);
}

void GoalsMenu::handOver(void (selfcorrection::F01::*press)(), const char *buttonName)
{
    Clear_All();
    selfcorrection::F01 &f01 = program_.f01();
    f01.show();
    f02_.hide();
    if (QWidget *button = f01Control(buttonName))
        button->setFocus();
    (f01.*press)();
}

void GoalsMenu::XpB2_Click()
{
    Clear_All();
    frame::F00 &f00 = program_.f00();
    const frame::RunState &state = program_.state();
    if (state.From_Start) {
        f00.ATab->show();
    } else if (!state.User_Name.isEmpty() && state.User_Name != frame::GuestName) {
        f00.ATab->setTab(0);
        f00.ATab->show();
    } else {
        f00.ATab->hide();
    }
    f00.show();
    f02_.hide();
}

void GoalsMenu::XpB4_Click()
{
    Clear_All();
    f02_.hide();
    program_.f00().showLogInOrRegistration();
}

void GoalsMenu::XpB77_Click()
{
    // The settings in force stay as they were; only the pages that show user entries are told.
    frame::makeGuestCurrent(program_);
    if (Work_Section == 0)
        XpB15_Click();
    else if (Work_Section == 1)
        XpB16_Click();
}

void GoalsMenu::Label30_Click(int index)
{
    Q_UNUSED(index);   // both members make the same jump
    program_.state().Return_Tab = f02_.ATab->Tab() + 100;
    setEncyclopediaReturnVisible(true);
    selfcorrection::F01 &f01 = program_.f01();
    f01.ATab->setTab(EncyclopediaPage);
    f01.show();
    f02_.hide();
}

} // namespace goals
