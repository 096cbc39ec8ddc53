#include "goals/f02.h"

#include "frame/program.h"
#include "platform/clickable_label.h"
#include "platform/page_control.h"
#include "platform/rich_text_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace goals {

F02::F02(frame::Program &program) : LargeWindow(program)
{
    setObjectName(QStringLiteral("F02"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 4, 8, 4);

    auto *top = new QHBoxLayout;
    top->addStretch();
    Picture19 = new platform::ClickableLabel(this);
    Picture19->setObjectName(QStringLiteral("Picture19"));
    Picture19->setPixmap(QPixmap(QStringLiteral(":/images/minimise.png")));
    Picture19->setCursor(Qt::PointingHandCursor);
    connect(Picture19, &platform::ClickableLabel::clicked, this, &F02::Picture19_Click);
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
    RTB1 = new platform::RichTextBox(this);
    RTB1->setObjectName(QStringLiteral("RTB1"));
    RTB1->hide();
    RTB2 = new platform::RichTextBox(this);
    RTB2->setObjectName(QStringLiteral("RTB2"));
    RTB2->hide();
}

F02::~F02() = default;

void F02::Form_Load()
{
    workspaceWindowSetUp();
}

void F02::Fill_Itogi_Page()
{
    // The week's plan and results are read here once the results page exists.
}

void F02::Form_Resize()
{
    workspaceResize();
}

void F02::Picture19_Click()
{
    setWindowState(windowState() | Qt::WindowMinimized);
}

void F02::XpB15_Click() {}
void F02::XpB16_Click() {}
void F02::XpB78_Click() {}

} // namespace goals
