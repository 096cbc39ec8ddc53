#include "selfcorrection/f01.h"

#include "frame/program.h"
#include "platform/clickable_label.h"
#include "platform/page_control.h"
#include "platform/rich_text_box.h"
#include "selfcorrection/reading_order_texts.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

namespace selfcorrection {

F01::F01(frame::Program &program) : LargeWindow(program)
{
    setObjectName(QStringLiteral("F01"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 4, 8, 4);

    auto *top = new QHBoxLayout;
    top->addStretch();
    Picture19 = new platform::ClickableLabel(this);
    Picture19->setObjectName(QStringLiteral("Picture19"));
    Picture19->setPixmap(QPixmap(QStringLiteral(":/images/minimise.png")));
    Picture19->setCursor(Qt::PointingHandCursor);
    connect(Picture19, &platform::ClickableLabel::clicked, this, &F01::Picture19_Click);
    top->addWidget(Picture19);
    outer->addLayout(top);

    auto *body = new QHBoxLayout;
    outer->addLayout(body, 1);
    Image11 = new QLabel(this);
    Image11->setObjectName(QStringLiteral("Image11"));
    Image11->hide();
    ATab = new platform::PageControl(PageCount, this);
    ATab->setObjectName(QStringLiteral("ATab"));
    body->addWidget(ATab, 1);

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
}

F01::~F01() = default;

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
    setWindowState(windowState() | Qt::WindowMinimized);
}

// The blocks fill their pages here as they are built.
void F01::XpB1_Click() {}
void F01::XpB4_Click() {}
void F01::XpB12_Click() {}
void F01::XpB13_Click() {}
void F01::XpB14_Click() {}
void F01::XpB15_Click() {}
void F01::XpB16_Click() {}
void F01::XpB17_Click() {}
void F01::XpB18_Click() {}
void F01::XpB19_Click() {}
void F01::XpB67_Click() {}

} // namespace selfcorrection
