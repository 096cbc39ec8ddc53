#include "selfcorrection/block_menu.h"

#include "frame/f00.h"
#include "frame/program.h"
#include "frame/user_folders.h"
#include "goals/f02.h"
#include "platform/caption_button.h"
#include "platform/page_control.h"
#include "selfcorrection/f01.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QLabel>

namespace selfcorrection {

namespace {

struct MenuEntry {
    int number;
    const char16_t *caption;
    void (BlockMenu::*handler)();
};

// Top to bottom, as the menu shows them.
const MenuEntry MenuEntries[] = {
    {1, u"Почитать или послушать книги А. Лумикет", &BlockMenu::XpB1_Click},
    {12, u"Послушать аудиозаписи выступлений А. Лумикет на разные темы", &BlockMenu::XpB12_Click},
    {13, u"Послушать аудиозаписи специальных медитаций и настроев", &BlockMenu::XpB13_Click},
    {14, u"Начать (или продолжить)  самоанализ причин возникновения   ваших переживаний", &BlockMenu::XpB14_Click},
    {15, u"Начать (или продолжить) практическую  работу  со своими целями", &BlockMenu::XpB15_Click},
    {16, u"Поработать с инструментом  для поднятия своей самооценки", &BlockMenu::XpB16_Click},
    {17, u"Почитать ответы на вопросы по разным  ситуациям  из личной жизни, сферы отношений между людьми, "
         u"бизнеса, здоровья...",
     &BlockMenu::XpB17_Click},
    {18, u"Поработать с Энциклопедией идеализаций", &BlockMenu::XpB18_Click},
    {19, u"Расслабиться, отдохнуть, улыбнуться  ", &BlockMenu::XpB19_Click},
    {67, u"Развить свои способности", &BlockMenu::XpB67_Click},
    {2, u"                 Назад                            ", &BlockMenu::XpB2_Click},
    {3, u"           Завершение работы", &BlockMenu::XpB3_Click},
};

constexpr int ButtonWidth = 260;

} // namespace

BlockMenu::BlockMenu(frame::Program &program, F01 &f01, QBoxLayout &column) : program_(program), f01_(f01)
{
    for (const MenuEntry &entry : MenuEntries) {
        const QString caption = QString::fromUtf16(entry.caption);
        auto *button = new platform::CaptionButton(caption, &f01);
        button->setObjectName(QStringLiteral("XpB%1").arg(entry.number));
        // As tall as the caption's lines at the menu's width.
        const QRect lines = button->fontMetrics().boundingRect(QRect(0, 0, ButtonWidth - 18, 1000),
                                                               Qt::TextWordWrap, caption.trimmed());
        button->setFixedSize(ButtonWidth, qMax(30, lines.height() + 10));
        XpB[entry.number] = button;
        if (entry.number == 2)
            column.addSpacing(8);   // back and exit stand apart from the blocks
        column.addWidget(button);
        connect(button, &QPushButton::clicked, this, entry.handler);
    }
}

void BlockMenu::openBlock(int page)
{
    f01_.Image11->show();
    f01_.Clear_All();
    f01_.ATab->setTab(page);
}

void BlockMenu::XpB1_Click()
{
    openBlock(BooksPage);
    runAction(f01_.actions.hideBookHighlights);
}

void BlockMenu::XpB12_Click() { openBlock(LecturesPage); }
void BlockMenu::XpB13_Click() { openBlock(MeditationsPage); }
void BlockMenu::XpB17_Click() { openBlock(QuestionsPage); }
void BlockMenu::XpB18_Click() { openBlock(EncyclopediaPage); }
void BlockMenu::XpB19_Click() { openBlock(RelaxationPage); }

void BlockMenu::XpB14_Click()
{
    f01_.Image11->show();
    f01_.Clear_All();
    XpB[14]->setFocus();
    if (program_.state().User_Name.isEmpty()) {
        f01_.ATab->setTab(F01::RegistrationPage);
        return;
    }
    runAction(f01_.actions.readProblemsIntoPage12);
    f01_.ATab->setTab(F01::SelfAnalysisPage);
    f01_.Image11->show();
}

void BlockMenu::openGoalsBlock(const char *buttonName, void (goals::F02::*press)())
{
    f01_.Image11->show();
    f01_.Clear_All();
    goals::F02 &f02 = program_.f02();
    f02.Form_Load();
    f02.show();
    f01_.hide();
    if (auto *button = f02.findChild<QWidget *>(QLatin1String(buttonName)))
        button->setFocus();
    (f02.*press)();
}

void BlockMenu::XpB15_Click()
{
    openGoalsBlock("XpB15", &goals::F02::XpB15_Click);
}

void BlockMenu::XpB16_Click()
{
    openGoalsBlock("XpB16", &goals::F02::XpB16_Click);
}

void BlockMenu::XpB67_Click()
{
    openGoalsBlock("XpB78", &goals::F02::XpB78_Click);
}

void BlockMenu::XpB2_Click()
{
    const frame::RunState &state = program_.state();
    frame::F00 &f00 = program_.f00();
    f01_.Clear_All();
    if (state.From_Start)
        f00.ATab->show();   // still on the recommendations the workspace was entered from
    else if (state.User_Name == frame::GuestName || state.User_Name.isEmpty())
        f00.ATab->hide();   // the bare menu
    else
        f00.ATab->setTab(0);   // the greeting
    f00.show();
    f01_.hide();
}

void BlockMenu::XpB3_Click()
{
    f01_.Clear_All();
    program_.Exit_All();
}

} // namespace selfcorrection
