#include "kit/side_menu.h"

#include "kit/button_icons.h"

#include "kit/page_kit.h"
#include "platform/caption_button.h"

#include <QBoxLayout>

namespace kit {

namespace {

// The rows must stay in the order of SideMenuEntry, because they are looked up by the entry's
// value and not searched.
struct Entry {
    int number;   // 0: numbered by the workspace
    const char16_t *caption;
};

// Top to bottom, as the menus show them: the blocks, then the commands.
constexpr Entry Entries[SideMenuEntryCount] = {
    {1, u"Почитать или послушать книги А. Лумикет"},
    {12, u"Послушать аудиозаписи выступлений А. Лумикет на разные темы"},
    {13, u"Послушать аудиозаписи специальных медитаций и настроев"},
    {14, u"Начать (или продолжить)  самоанализ причин возникновения   ваших переживаний"},
    {15, u"Начать (или продолжить) практическую  работу  со своими целями"},
    {16, u"Поработать с инструментом  для поднятия своей самооценки"},
    {17, u"Почитать ответы на вопросы по разным  ситуациям  из личной жизни, сферы отношений между людьми, "
         u"бизнеса, здоровья..."},
    {18, u"Поработать с Энциклопедией идеализаций"},
    {19, u"Расслабиться, отдохнуть, улыбнуться  "},
    {0, u"Развить свои способности"},
    {2, u"                 Назад                            "},
    {3, u"           Завершение работы"},
};

} // namespace

QString sideMenuCaption(SideMenuEntry entry)
{
    return QString::fromUtf16(Entries[entry.index()].caption);
}

int sideMenuButtonNumber(SideMenuEntry entry, int abilitiesNumber)
{
    const int number = Entries[entry.index()].number;
    return number == 0 ? abilitiesNumber : number;
}

SideMenuButtons buildSideMenu(QWidget *window, QBoxLayout &column, int abilitiesNumber)
{
    SideMenuButtons buttons{};
    for (int i = 0; i < SideMenuEntryCount; ++i) {
        const auto entry = SideMenuEntry::at(i);
        auto *button = new platform::CaptionButton(sideMenuCaption(entry), window);
        button->setObjectName(QStringLiteral("XpB%1").arg(sideMenuButtonNumber(entry, abilitiesNumber)));
        button->setEdgePicture(sideMenuPicture(entry), platform::CaptionButton::Edge::Left);
        // Captions at 8 points, each button as tall as its lines: the twelve
        // buttons and the block picture under them fit beside the pages of
        // an 800 x 600 window.
        QFont font = button->font();
        font.setPointSize(8);
        button->setFont(font);
        fitButton(button, SideMenuWidth, 26);
        if (entry == SideMenuCommand::Back)
            column.addSpacing(8);   // back and exit stand apart from the blocks
        column.addWidget(button);
        buttons[i] = button;
    }
    return buttons;
}

} // namespace kit
