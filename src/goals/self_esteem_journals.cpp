// The journal pages of the self-esteem block: 24, 25, 27, 28 and 29.
#include "goals/self_esteem.h"

#include "core/save_doc.h"
#include "goals/export_texts.h"
#include "goals/f02.h"
#include "goals/reading_links.h"
#include "goals/text_cell.h"
#include "kit/page_kit.h"
#include "platform/caption_button.h"
#include "platform/clickable_label.h"
#include "platform/page_control.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

namespace goals {

namespace {

constexpr int DateWidth = 132;   // the date column, and the date button over its cell

// The rows of a journal that are not empty, two columns each.
QList<export_texts::TwoCells> journalRows(const Scrol_Journal &journal)
{
    QList<export_texts::TwoCells> rows;
    for (int row = 0; row <= journal.lastRow(); ++row) {
        if (!journal.rowEmpty(row))
            rows << export_texts::TwoCells{journal.entry(0, row), journal.entry(1, row)};
    }
    return rows;
}

} // namespace

void SelfEsteem::buildJournalPages()
{
    const auto &journals = journalDescriptions();
    buildJournalPage(journals[0], QString(), QStringLiteral(
        "Запишите в левой колонке свои привычные негативные мысли о себе, а напротив каждой, справа, — "
        "позитивное утверждение. Повторяйте утверждения про себя и вслух, пока они не станут вашими. В верхней "
        "строке — примеры. Как составлять утверждения, рассказано в главе"),
        4, QStringLiteral("«Позитивные утверждения»"));
    buildJournalPage(journals[1], QStringLiteral("ДНЕВНИК РАДОСТИ"), QStringLiteral(
        "Каждый день записывайте не меньше десяти радостей, даже самых маленьких: вкусный завтрак, тёплое "
        "слово, солнце за окном. Так вы учитесь замечать хорошее в своей жизни и в себе."),
        -1, QString());
    buildJournalPage(journals[2], QStringLiteral("УЧЕТ РОСТА МОИХ ПОТРЕБНОСТЕЙ"), QStringLiteral(
        "Запишите, чего вы достойны, плюсы и минусы обладания этим и когда вы будете готовы сделать это целью. "
        "В верхней строке — пример. Подробнее в главе"),
        6, QStringLiteral("«Растём вместе со своими желаниями»"));
    buildJournalPage(journals[3], QString(), QStringLiteral(
        "Записывайте, на что вы тратите деньги и на кого: на себя или на других. Доля трат на себя, в процентах "
        "от всех трат, показывает, насколько вы себя цените. Если она меньше 10%, есть о чём задуматься."),
        -1, QString());
    buildJournalPage(journals[4], QStringLiteral("МОИ ДОСТИЖЕНИЯ"), QStringLiteral(
        "Записывайте каждое своё достижение, новые — внизу, и каждый раз просматривайте весь список заново. "
        "В верхней строке — примеры."),
        -1, QString());
}

void SelfEsteem::buildJournalPage(const JournalDescription &description, const QString &subHeading,
                                  const QString &guidance, int link, const QString &linkCaption)
{
    const int number = description.page;
    QWidget *page = f02_.ATab->page(number);
    QVBoxLayout *layout = f02_.pageLayout(number);
    addPageHeading(layout, number);
    if (!subHeading.isEmpty()) {
        QLabel *sub = kit::addHeading(layout, QStringLiteral("SubHeading%1").arg(number), subHeading);
        sub->setAlignment(Qt::AlignHCenter);
    }
    kit::addText(layout, guidance);
    if (link >= 0)
        layout->addWidget(makeReadingLink(runtime_, f02_, page, QStringLiteral("Label112"), link, linkCaption));

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(1);
    std::vector<TextCell *> cells;
    platform::CaptionButton *dateButton = nullptr;
    const int columns = int(description.columns.size());
    for (int c = 0; c < columns; ++c) {
        const JournalColumn &column = description.columns[c];
        TextCell *header = makeCell(column.header, page);
        header->setFixedHeight(columns == 2 ? 40 : 96);
        grid->addWidget(header, 0, c);
        TextCell *cell = makeCell(column.cell, page);
        cells.push_back(cell);
        if (c == description.dateColumn) {
            cell->setFixedWidth(DateWidth);
            header->setFixedWidth(DateWidth);
            dateButton = kit::makeButton(page, QStringLiteral("XpB94(%1)").arg(description.dateButton),
                                         QStringLiteral("нажмите здесь"));
            dateButton->setFixedSize(DateWidth - 6, cell->maximumHeight() - 4);
            XpB94[description.dateButton] = dateButton;
            connect(dateButton, &platform::CaptionButton::clicked, this,
                    [this, m = description.dateButton] { XpB94_Click(m); });
            grid->addWidget(cell, 1, c, Qt::AlignTop);
            grid->addWidget(dateButton, 1, c, Qt::AlignTop | Qt::AlignHCenter);
        } else {
            grid->addWidget(cell, 1, c);
            grid->setColumnStretch(c, 1);
        }
    }
    auto *scrollBar = new QScrollBar(Qt::Vertical, page);
    scrollBar->setObjectName(description.scrollBar);
    Scrol[description.number - 1] = scrollBar;
    grid->addWidget(scrollBar, 1, columns);
    grid->setRowStretch(1, 1);
    layout->addLayout(grid, 1);

    journals_[description.number - 1] =
        std::make_unique<Scrol_Journal>(runtime_, description, cells, scrollBar, dateButton, this);

    auto *row = new QHBoxLayout;
    for (const JournalButton &button : journalButtons()) {
        if (button.onPage != number)
            continue;
        auto *widget = kit::makeButton(page, QStringLiteral("XpB93(%1)").arg(button.member), button.caption);
        XpB93[button.member] = widget;
        kit::fitButton(widget, 200);
        row->addWidget(widget);
        connect(widget, &platform::CaptionButton::clicked, this, [this, m = button.member] { XpB93_Click(m); });
    }
    // The exports of journals 1, 2 and 5.
    const int exportMember = description.number == 1 ? 7 : description.number == 2 ? 8 : description.number == 5 ? 9 : 0;
    if (exportMember != 0) {
        auto *widget = kit::makeButton(page, QStringLiteral("SD1(%1)").arg(exportMember),
                                       QStringLiteral("       Сохранить данные"));
        SD1[exportMember] = widget;
        kit::fitButton(widget, 200);
        row->addWidget(widget);
        connect(widget, &platform::CaptionButton::clicked, this, [this, exportMember] { SD1_Click(exportMember); });
    }
    row->addStretch();
    layout->addLayout(row);
    placePageButtons(layout, number);
}

void SelfEsteem::SD1_Click(int member)
{
    switch (member) {
    case 7:
        Save_Scrol1();
        core::Save_Doc(runtime_, export_texts::ThoughtsAndStatementsTitle,
                       export_texts::thoughtsAndStatements(journalRows(journal(1))));
        break;
    case 8:
        Save_Scrol2();
        core::Save_Doc(runtime_, export_texts::JoyDiaryTitle, export_texts::joyDiary(journalRows(journal(2))));
        break;
    case 9:
        Save_Scrol5();
        core::Save_Doc(runtime_, export_texts::AchievementsTitle, export_texts::achievements(journalRows(journal(5))));
        break;
    default:
        break;
    }
}

} // namespace goals
