#include "goals/f02.h"

#include "frame/program.h"
#include "goals/goals_menu.h"
#include "goals/main_goals.h"
#include "goals/obstacles.h"
#include "goals/wishes.h"
#include "platform/caption_button.h"
#include "platform/clickable_label.h"
#include "platform/page_control.h"
#include "platform/rich_text_box.h"
#include "selfcorrection/f01.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace goals {

namespace {

constexpr int SideMenuWidth = 260;   // as wide as the self-correction workspace's menu

struct SideMenuButton {
    platform::CaptionButton *F02::*button;
    const char *name;
    const char16_t *caption;
    void (F02::*press)();
};

// Top to bottom, as the side menu shows them.
const SideMenuButton SideMenu[] = {
    {&F02::XpB1, "XpB1", u"Почитать или послушать книги А. Лумикет", &F02::XpB1_Click},
    {&F02::XpB12, "XpB12", u"Послушать аудиозаписи выступлений А. Лумикет на разные темы", &F02::XpB12_Click},
    {&F02::XpB13, "XpB13", u"Послушать аудиозаписи специальных медитаций и настроев", &F02::XpB13_Click},
    {&F02::XpB14, "XpB14", u"Начать (или продолжить)  самоанализ причин возникновения   ваших переживаний",
     &F02::XpB14_Click},
    {&F02::XpB15, "XpB15", u"Начать (или продолжить) практическую  работу  со своими целями", &F02::XpB15_Click},
    {&F02::XpB16, "XpB16", u"Поработать с инструментом  для поднятия своей самооценки", &F02::XpB16_Click},
    {&F02::XpB17, "XpB17",
     u"Почитать ответы на вопросы по разным  ситуациям  из личной жизни, сферы отношений между людьми, бизнеса, "
     u"здоровья...",
     &F02::XpB17_Click},
    {&F02::XpB18, "XpB18", u"Поработать с Энциклопедией идеализаций", &F02::XpB18_Click},
    {&F02::XpB19, "XpB19", u"Расслабиться, отдохнуть, улыбнуться  ", &F02::XpB19_Click},
    {&F02::XpB78, "XpB78", u"Развить свои способности", &F02::XpB78_Click},
    {&F02::XpB2, "XpB2", u"                 Назад                            ", &F02::XpB2_Click},
    {&F02::XpB3, "XpB3", u"           Завершение работы", &F02::XpB3_Click},
};

} // namespace

F02::F02(frame::Program &program) : LargeWindow(program)
{
    setObjectName(QStringLiteral("F02"));
    QVBoxLayout *outer = buildFrame(QStringLiteral("goals--F02"), QStringLiteral("Picture19"), Picture19);

    auto *body = new QHBoxLayout;
    outer->addLayout(body, 1);
    body->addLayout(buildSideMenu());

    auto *pane = new QVBoxLayout;
    body->addLayout(pane, 1);
    // The reminder's list of goals, above the pages.
    Text44 = makeReminderList();
    pane->addWidget(Text44);
    ATab = new platform::PageControl(PageCount, this);
    ATab->setObjectName(QStringLiteral("ATab"));
    ATab->setStyleSheet(QStringLiteral("platform--PageControl > QWidget { background: white; }"));
    pane->addWidget(ATab, 1);
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setAlignment(Qt::AlignCenter);
    Image2->hide();
    pane->addWidget(Image2, 1);

    for (int member = 0; member < HeaderCount; ++member) {
        QWidget *page = ATab->page(member < ContentPages ? member : StartPage);
        auto *layout = new QVBoxLayout(page);
        Image1[member] = new QLabel(page);
        Image1[member]->setObjectName(QStringLiteral("Image1(%1)").arg(member));
        layout->addWidget(Image1[member], 0, Qt::AlignLeft);
        if (member < ContentPages)
            pageLayouts_[member] = layout;
        else
            layout->addStretch();
    }

    // The boxes the start-up fills; their pages place them.
    RTB1 = new platform::RichTextBox(this);
    RTB1->setObjectName(QStringLiteral("RTB1"));
    RTB1->hide();
    RTB2 = new platform::RichTextBox(this);
    RTB2->setObjectName(QStringLiteral("RTB2"));
    RTB2->hide();

    menu_ = std::make_unique<GoalsMenu>(program, *this);
    wishes_ = std::make_unique<Wishes>(program, *this);
    mainGoals_ = std::make_unique<MainGoals>(program, *this);
    obstacles_ = std::make_unique<Obstacles>(program, *this);

    connect(&program.userEvents(), &frame::UserEvents::currentUserChanged, this, &F02::currentUserChanged);
}

F02::~F02() = default;

QVBoxLayout *F02::buildSideMenu()
{
    auto *menu = new QVBoxLayout;
    menu->setSpacing(3);
    for (const SideMenuButton &item : SideMenu) {
        const QString caption = QString::fromUtf16(item.caption);
        auto *button = new platform::CaptionButton(caption, this);
        button->setObjectName(QLatin1String(item.name));
        // As tall as the caption's lines at the menu's width.
        const QRect lines = button->fontMetrics().boundingRect(QRect(0, 0, SideMenuWidth - 18, 1000),
                                                               Qt::TextWordWrap, caption.trimmed());
        button->setFixedSize(SideMenuWidth, qMax(30, lines.height() + 10));
        this->*item.button = button;
        if (item.button == &F02::XpB2)
            menu->addSpacing(8);   // back and exit stand apart from the blocks
        menu->addWidget(button);
        connect(button, &platform::CaptionButton::clicked, this, item.press);
    }
    Image11 = new QLabel(this);
    Image11->setObjectName(QStringLiteral("Image11"));
    Image11->hide();
    menu->addWidget(Image11, 0, Qt::AlignHCenter);
    menu->addStretch();
    return menu;
}

QVBoxLayout *F02::pageLayout(int page) const
{
    return page >= 0 && page < ContentPages ? pageLayouts_[page] : nullptr;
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
    wishes_->clearUserData();
    mainGoals_->clearUserData();
}

// The side menu.
void F02::XpB15_Click() { menu_->XpB15_Click(); }
void F02::XpB16_Click() { menu_->XpB16_Click(); }
void F02::XpB78_Click() { menu_->XpB78_Click(); }
void F02::XpB1_Click() { menu_->handOver(&selfcorrection::F01::XpB1_Click, "XpB1"); }
void F02::XpB12_Click() { menu_->handOver(&selfcorrection::F01::XpB12_Click, "XpB12"); }
void F02::XpB13_Click() { menu_->handOver(&selfcorrection::F01::XpB13_Click, "XpB13"); }
void F02::XpB14_Click() { menu_->handOver(&selfcorrection::F01::XpB14_Click, "XpB14"); }
void F02::XpB17_Click() { menu_->handOver(&selfcorrection::F01::XpB17_Click, "XpB17"); }
void F02::XpB18_Click() { menu_->handOver(&selfcorrection::F01::XpB18_Click, "XpB18"); }
void F02::XpB19_Click() { menu_->handOver(&selfcorrection::F01::XpB19_Click, "XpB19"); }
void F02::XpB2_Click() { menu_->XpB2_Click(); }

void F02::XpB3_Click()
{
    program_.Exit_All();   // nothing is asked or saved
}

void F02::Clear_All() { menu_->Clear_All(); }
void F02::Label30_Click(int index) { menu_->Label30_Click(index); }

// The goals menu's steps.
void F02::XpB5_Click() { wishes_->XpB5_Click(); }
void F02::XpB6_Click() { mainGoals_->XpB6_Click(); }
void F02::Udal_Izm(int returnCode) { mainGoals_->Udal_Izm(returnCode); }
void F02::XpB85_Click() { mainGoals_->XpB85_Click(); }

void F02::XpB33_Click()
{
    ATab->setTab(Obstacles::Page);
}

// The steps below open the pages of the later blocks of the goal work; each
// block fills its page in its handler here.

void F02::XpB7_Click()   // near and far goals
{
    if (mainGoals_->checkMainGoals())
        ATab->setTab(6);
}

void F02::XpB8_Click()   // declaring goals, first way
{
    if (mainGoals_->checkMainGoals())
        ATab->setTab(7);
}

void F02::XpB79_Click()   // checking the goals for inner blocks
{
    if (mainGoals_->checkMainGoals())
        ATab->setTab(16);
}

void F02::XpB80_Click()   // deciding about the hidden benefits
{
    ATab->setTab(18);
}

void F02::Tab_157()   // declaring goals, second way
{
    ATab->setTab(10);
}

void F02::Tab_158()   // the picture walk; page 12 once a goal has its picture
{
    ATab->setTab(11);
}

void F02::XpB31_Click()   // the week's plan
{
    ATab->setTab(19);
}

void F02::XpB32_Click()   // the week's results
{
    Fill_Itogi_Page();
    ATab->setTab(ResultsPage);
}

void F02::Fill_Itogi_Page()
{
    // The week's plan and results are read here once the results page exists.
}

} // namespace goals
