#include "selfcorrection/start_pages.h"

#include "core/runtime.h"
#include "core/user_folders.h"
#include "core/windows.h"
#include "kit/calm_picture.h"
#include "kit/page_kit.h"
#include "platform/caption_button.h"
#include "platform/clickable_label.h"
#include "platform/page_control.h"
#include "selfcorrection/diagnosis.h"
#include "selfcorrection/diary.h"
#include "selfcorrection/f01.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace selfcorrection {

namespace {

// Both the button and the advice that quotes it use this text, so they cannot drift apart. It has
// to stay above GuestAdvice, which is put together from it at start-up: globals of one source file
// are initialised in the order they are written.
const QString GuestButtonCaption = QStringLiteral("Работать без регистрации");

const QString RegistrationAdvice =
    QStringLiteral("Поскольку работа с данным разделом  предполагает запись промежуточных результатов, то "
                   "рекомендуем вам обязательно зарегистрироваться и ввести пароль – во избежание  доступа "
                   "сторонних людей к вашей конфиденциальной информации.");
const QString GuestAdvice =
    QStringLiteral("Если к Вашему компьютеру не имеет доступ никто из посторонних людей, то тогда Вы можете "
                   "работать без Регистрации - для это нажмите кнопку ")
    + QLatin1Char('"') + GuestButtonCaption + QLatin1Char('"');

const QString SelfAnalysisIntro = QStringLiteral(
    "Переживания не возникают на пустом месте: за каждым из них стоят наши ожидания от себя, от других "
    "людей и от жизни в целом. Здесь вы шаг за шагом разберете свои проблемные ситуации, найдете скрытые "
    "выгоды, которые мешают их разрешить, выявите свои избыточно значимые ожидания и начнете их отрабатывать.\n"
    "Лучше всего пройти шаги по порядку, но к любому из них можно вернуться в любое время.");

// A row of the list: the number names the button and is its index in XpB, and the handler answers
// its click. A new step needs a number below 78, the size of XpB, that no other button uses.
struct Step {
    int number;
    const char16_t *caption;
    void (StartPages::*handler)();
};

// The steps of the self-analysis, as the start page lists them.
const Step Steps[] = {
    {51, u"Формулируем проблемные ситуации", &StartPages::XpB51_Click},
    {52, u"Ищем скрытые выгоды  от наличия проблемных ситуаций", &StartPages::XpB52_Click},
    {53, u"Отрабатываем  скрытые  выгоды", &StartPages::XpB53_Click},
    {54, u"Диагностируем  свои избыточно значимые ожидания", &StartPages::XpB54_Click},
    {55, u"Ведем Дневник самонаблюдений", &StartPages::XpB55_Click},
    {56, u"Табличная форма Дневника самонаблюдений", &StartPages::XpB56_Click},
    {57, u"Развернутая форма Дневника самонаблюдений", &StartPages::XpB57_Click},
    {58, u"Отрабатываем  свои  идеализации", &StartPages::XpB58_Click},
    {68, u"Чистимся от эмоционального негатива", &StartPages::XpB68_Click},
};

} // namespace

StartPages::StartPages(core::Runtime &runtime, F01 &f01) : runtime_(runtime), f01_(f01)
{
    buildRegistrationPage();
    buildSelfAnalysisPage();
    buildStartPage();
}

platform::CaptionButton *StartPages::makeButton(int number, const QString &caption, QWidget *page,
                                                void (StartPages::*handler)())
{
    auto *button = new platform::CaptionButton(caption, page);
    button->setObjectName(QStringLiteral("XpB%1").arg(number));
    button->setMinimumSize(200, 34);
    // The number has to lie in 0 to 77, so the guest button takes the last slot. A number used
    // twice would overwrite the first button's pointer.
    XpB[number] = button;
    connect(button, &QPushButton::clicked, this, handler);
    return button;
}

void StartPages::buildRegistrationPage()
{
    const auto [page, layout] = f01_.pageToFill(Page::Registration);
    layout->setContentsMargins(30, 30, 30, 30);
    layout->setSpacing(16);
    QLabel *heading = kit::pageHeading(QStringLiteral("Внимание!"), page);
    kit::setTextColour(heading, QColor(0xb0, 0x00, 0x00));
    layout->addWidget(heading);
    layout->addWidget(kit::pageText(RegistrationAdvice, page));
    layout->addWidget(kit::pageText(GuestAdvice, page));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(makeButton(50, QStringLiteral("Зарегистрироваться?"), page, &StartPages::XpB50_Click));
    buttons->addSpacing(24);
    buttons->addWidget(makeButton(77, GuestButtonCaption, page, &StartPages::XpB77_Click));
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();
}

void StartPages::buildSelfAnalysisPage()
{
    const auto [page, layout] = f01_.pageToFill(Page::SelfAnalysis);
    layout->setContentsMargins(30, 16, 30, 16);
    layout->addWidget(kit::pageHeading(QStringLiteral("Самоанализ причин возникновения переживаний"), page));
    layout->addWidget(kit::pageText(SelfAnalysisIntro, page));
    auto *steps = new QVBoxLayout;
    steps->setSpacing(4);
    for (const Step &step : Steps) {
        steps->addWidget(makeButton(step.number, QString::fromUtf16(step.caption), page, step.handler));
    }
    layout->addLayout(steps);
    layout->addStretch();
    auto *next = new QHBoxLayout;
    next->addStretch();
    next->addWidget(makeButton(70, QStringLiteral("Теперь идем дальше    "), page, &StartPages::XpB70_Click));
    layout->addLayout(next);
}

void StartPages::buildStartPage()
{
    const auto [page, layout] = f01_.pageToFill(Page::Start);
    layout->setContentsMargins(0, 0, 0, 0);
    startPicture = new kit::CalmPicture(QSize(480, 540), QStringLiteral("Самокоррекция"), page);
    startPicture->setObjectName(QStringLiteral("Image1"));
    layout->addWidget(startPicture);
}

void StartPages::XpB50_Click()
{
    // The workspace is cleared and hidden before the other window is asked for, so the two do not
    // share the screen.
    f01_.Clear_All();
    f01_.hide();
    runtime_.windows().showLogInOrRegistration();
}

void StartPages::XpB77_Click()
{
    // The guest has to be current first, so that what F01 does next is already done for that user.
    core::makeGuestCurrent(runtime_);
    f01_.XpB14_Click();
}

void StartPages::XpB51_Click() { f01_.ATab->setTab(Page::Problems); }
void StartPages::XpB52_Click() { f01_.ATab->setTab(Page::BenefitsIntro); }
void StartPages::XpB53_Click() { f01_.ATab->setTab(Page::WorkingOffBenefits); }

void StartPages::XpB54_Click()
{
    // The problems are read before the page turns, so it does not come into view with what it held
    // before.
    f01_.diagnosis().readProblems();
    f01_.ATab->setTab(Page::Diagnosis);
}

void StartPages::XpB55_Click() { f01_.ATab->setTab(Page::DiaryIntro); }

void StartPages::XpB56_Click()
{
    // The page turns only after openTableForm returns true; a form that fails to open leaves the
    // user on the list of steps. The expanded form below follows the same rule.
    if (f01_.diary().openTableForm())
        f01_.ATab->setTab(Page::TableDiary);
}

void StartPages::XpB57_Click()
{
    if (f01_.diary().openExpandedForm())
        f01_.ATab->setTab(Page::ExpandedDiary);
}

void StartPages::XpB58_Click() { f01_.ATab->setTab(Page::WorkingOff); }
void StartPages::XpB68_Click() { f01_.ATab->setTab(Page::Cleansing); }
// This calls F01's handler, not the XpB51_Click of this class, which does no more than turn to the
// problems page.
void StartPages::XpB70_Click() { f01_.XpB51_Click(); }

} // namespace selfcorrection
