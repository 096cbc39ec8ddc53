#include "selfcorrection/f01.h"

#include "frame/program.h"
#include "platform/caption_button.h"
#include "platform/clickable_label.h"
#include "platform/page_control.h"
#include "platform/rich_text_box.h"
#include "selfcorrection/block_menu.h"
#include "selfcorrection/dispatchers.h"
#include "selfcorrection/page_parts.h"
#include "selfcorrection/reading_order_texts.h"
#include "selfcorrection/start_pages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace selfcorrection {

namespace {

// Whether the widget is an item of the layout or of a layout inside it.
bool laidOut(const QLayout *layout, const QWidget *widget)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == widget)
            return true;
        if (item->layout() && laidOut(item->layout(), widget))
            return true;
    }
    return false;
}

} // namespace

F01::F01(frame::Program &program) : LargeWindow(program)
{
    setObjectName(QStringLiteral("F01"));
    QVBoxLayout *outer = buildFrame(QStringLiteral("selfcorrection--F01"), QStringLiteral("Picture19"), Picture19);

    auto *body = new QHBoxLayout;
    outer->addLayout(body, 1);
    auto *column = new QVBoxLayout;
    column->setSpacing(3);
    body->addLayout(column);
    auto *pane = new QVBoxLayout;
    body->addLayout(pane, 1);

    // The reminder's list of goals, above the pages.
    Text44 = makeReminderList();
    pane->addWidget(Text44);
    // The reminder's picture takes the page control's place while it is shown.
    auto *place = new QGridLayout;
    pane->addLayout(place, 1);
    ATab = new platform::PageControl(PageCount, this);
    ATab->setObjectName(QStringLiteral("ATab"));
    place->addWidget(ATab, 0, 0);
    Image13 = new QLabel(this);
    Image13->setObjectName(QStringLiteral("Image13"));
    Image13->setAlignment(Qt::AlignCenter);
    Image13->hide();
    place->addWidget(Image13, 0, 0);

    menu_ = std::make_unique<BlockMenu>(program, *this, *column);
    Image11 = new QLabel(this);
    Image11->setObjectName(QStringLiteral("Image11"));
    Image11->setPixmap(calmPicture(260, 48));
    Image11->hide();
    column->addSpacing(8);
    column->addWidget(Image11);
    column->addStretch();

    // The boxes the start-up fills; their pages place them.
    for (int box = 1; box <= 7; ++box) {
        TextBox[box] = new platform::RichTextBox(this);
        TextBox[box]->setObjectName(QStringLiteral("TextBox%1").arg(box));
        TextBox[box]->hide();
    }
    for (int box = 1; box <= 6; ++box)
        TextBox[box]->setPlainText(ReadingOrderText(box));
    RTB1 = new platform::RichTextBox(this);
    RTB1->setObjectName(QStringLiteral("RTB1"));
    RTB1->hide();
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->hide();

    Command1 = new platform::CaptionButton(QStringLiteral("Нажмите здесь, чтобы вернуться в предыдущий раздел"),
                                           ATab->page(EncyclopediaPage));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->hide();

    // The rooms build their pages first; what is left over is finished last.
    startPages_ = std::make_unique<StartPages>(program, *this);
    dispatchers_ = std::make_unique<Dispatchers>(*this);
    finishPages();

    connect(&program.userEvents(), &frame::UserEvents::currentUserChanged, this, &F01::currentUserChanged);
}

F01::~F01() = default;

void F01::finishPages()
{
    auto finish = [this](int number) {
        QWidget *page = ATab->page(number);
        QLayout *layout = page->layout();
        if (!layout) {
            auto *column = new QVBoxLayout(page);
            auto *label = new QLabel(QStringLiteral("Страница %1").arg(number), page);
            label->setObjectName(QStringLiteral("pageNumber"));
            label->setStyleSheet(QStringLiteral("color: #8090a0;"));
            column->addWidget(label, 0, Qt::AlignHCenter);
            column->addStretch();
            layout = column;
        }
        const auto children = page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *child : children) {
            if (!laidOut(layout, child)) {
                layout->addWidget(child);
                layout->setAlignment(child, Qt::AlignRight);
            }
        }
    };
    for (int number = 0; number < ContentPages; ++number)
        finish(number);
}

void F01::Form_Load()
{
    workspaceWindowSetUp();
}

void F01::Form_Resize()
{
    workspaceResize();
}

void F01::Picture19_Click()
{
    minimise();
}

void F01::Clear_All()
{
    Command1->hide();
}

void F01::currentUserChanged()
{
    // The pages that hold entries empty themselves on the same notification;
    // here the window leaves them, and a pending return into them is withdrawn.
    Clear_All();
    if (ATab->Tab() >= FirstUserPage && ATab->Tab() <= LastUserPage)
        ATab->setTab(StartPage);
}

void F01::XpB1_Click() { menu_->XpB1_Click(); }
void F01::XpB12_Click() { menu_->XpB12_Click(); }
void F01::XpB13_Click() { menu_->XpB13_Click(); }
void F01::XpB14_Click() { menu_->XpB14_Click(); }
void F01::XpB15_Click() { menu_->XpB15_Click(); }
void F01::XpB16_Click() { menu_->XpB16_Click(); }
void F01::XpB17_Click() { menu_->XpB17_Click(); }
void F01::XpB18_Click() { menu_->XpB18_Click(); }
void F01::XpB19_Click() { menu_->XpB19_Click(); }
void F01::XpB67_Click() { menu_->XpB67_Click(); }

// The library's e-book buttons come with the library page.
void F01::XpB4_Click() {}

void F01::XpB51_Click() { startPages_->XpB51_Click(); }
void F01::XpB52_Click() { startPages_->XpB52_Click(); }
void F01::XpB53_Click() { startPages_->XpB53_Click(); }
void F01::XpB54_Click() { startPages_->XpB54_Click(); }
void F01::XpB55_Click() { startPages_->XpB55_Click(); }
void F01::XpB56_Click() { startPages_->XpB56_Click(); }
void F01::XpB57_Click() { startPages_->XpB57_Click(); }
void F01::XpB58_Click() { startPages_->XpB58_Click(); }
void F01::XpB68_Click() { startPages_->XpB68_Click(); }

void F01::Save_Tab1413() { runAction(actions.Save_Tab1413); }
void F01::Save_Tab1414() { runAction(actions.Save_Tab1414); }
void F01::Save_Tab1416() { runAction(actions.Save_Tab1416); }

void F01::Play_Track(int track)
{
    if (actions.Play_Track)
        actions.Play_Track(track);
}

} // namespace selfcorrection
