#include "goals/abilities.h"

#include "goals/f02.h"
#include "platform/page_control.h"
#include "platform/rich_text_box.h"

#include <QVBoxLayout>

namespace goals {

Abilities::Abilities(core::Runtime &runtime, F02 &f02) : QObject(&f02), runtime_(runtime), f02_(f02)
{
    RTB1 = new platform::RichTextBox(f02.ATab->page(Page::SpeedListening));
    RTB1->setObjectName(QStringLiteral("RTB1"));
    RTB1->hide();
    f02.pageLayout(Page::SpeedListening)->addWidget(RTB1);
    RTB2 = new platform::RichTextBox(f02.ATab->page(Page::Audiobooks));
    RTB2->setObjectName(QStringLiteral("RTB2"));
    RTB2->hide();
    f02.pageLayout(Page::Audiobooks)->addWidget(RTB2);
}

void Abilities::loadTexts(const QString &speedListeningFile, const QString &audiobooksFile)
{
    RTB1->LoadFile(speedListeningFile);
    RTB2->LoadFile(audiobooksFile);
}

} // namespace goals
