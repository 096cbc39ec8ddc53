/*
 * Prepares the content of the three workspaces in one run at start-up and formats book titles in
 * rich text. Start_Prog makes the guest's folder, marks titles, loads texts, jokes, pictures and
 * icons, and selects the opening tabs last, with Write_Trace after nearly every stage. markTitle
 * keeps its search position in the shared run state, so a call overwrites Find_Pos.
 */
#include "frame/starting.h"

#include "frame/book_titles.h"
#include "frame/f00.h"
#include "frame/icons.h"
#include "frame/jokes.h"
#include "frame/program.h"
#include "goals/f02.h"
#include "goals/pictures.h"
#include "platform/page_control.h"
#include "platform/rich_text_box.h"
#include "platform/text_file.h"
#include "selfcorrection/f01.h"
#include "selfcorrection/idealisations.h"
#include "selfcorrection/reading_order_texts.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>

namespace frame {

void markTitle(Program &program, platform::RichTextBox &box, const QString &title)
{
    RunState &state = program.state();
    const QString text = box.Text();
    // Find_Pos counts from 1 and 0 means not found. A 5-character title found at index 10 gives
    // 11, is selected from 10, and the next search starts at index 15.
    state.Find_Pos = 1;
    while (state.Find_Pos != 0) {
        // An empty title counts as not found: indexOf would match it everywhere and Find_Pos would
        // never advance.
        const qsizetype found = title.isEmpty() ? -1 : text.indexOf(title, state.Find_Pos - 1, Qt::CaseInsensitive);
        state.Find_Pos = found < 0 ? 0 : int(found) + 1;
        if (state.Find_Pos == 0)
            break;
        box.setSelStart(state.Find_Pos - 1);
        box.setSelLength(int(title.size()));
        box.setSelColor(Qt::black);
        box.setSelFontSize(9);
        box.setSelBold(true);
        box.setSelItalic(false);
        state.Find_Pos += int(title.size());
    }
}

void Start_Prog(Program &program)
{
    RunState &state = program.state();
    selfcorrection::F01 &f01 = program.f01();
    goals::F02 &f02 = program.f02();
    F00 &f00 = program.f00();

    Copy_Header_Pictures(program);
    Write_Trace(program);

    QDir().mkpath(program.path(QStringLiteral("UserData")));
    QDir().mkpath(program.path(QStringLiteral("UserData/Гость")));
    platform::writeLines(program.path(QStringLiteral("UserData/Гость/password.ini")), {QString()});
    Write_Trace(program);

    // markTitle formats text that is already in a box, so boxes 1 to 6 must be filled before this
    // loop.
    for (int box = 1; box <= 6; ++box) {
        platform::RichTextBox &textBox = *f01.TextBox[box];
        markTitle(program, textBox, BookTitle(selfcorrection::ReadingOrderBook(box)));
        if (box > 1)
            textBox.setSelStart(1);
    }
    Write_Trace(program);

    f01.TextBox[7]->LoadFile(program.path(QStringLiteral("Data/1.res")));
    f01.RTB1->LoadFile(program.path(QStringLiteral("Data/5.res")));
    Write_Trace(program);

    // Reset first, so that an absent joke file leaves a count of 0.
    state.Anekdot_Count = 0;
    const QString jokesPath = program.path(QStringLiteral("Data/4.res"));
    if (QFileInfo::exists(jokesPath)) {
        platform::FieldReader reader = platform::FieldReader::open(jokesPath);
        state.Anekdot_Count = readJokes(reader, state.Anekdot, RunState::MaxJokes,
                                        [&program] { program.pumpEvents(); });
    }
    Write_Trace(program);

    f02.RTB1->LoadFile(program.path(QStringLiteral("Data/6.res")));
    f02.RTB2->LoadFile(program.path(QStringLiteral("Data/17.res")));
    f00.RTB1->LoadFile(program.path(QStringLiteral("Data/7.res")));
    f00.RTB2->LoadFile(program.path(QStringLiteral("Data/8.res")));
    Write_Trace(program);

    f01.List1->addItems(selfcorrection::IdealisationNames());
    Write_Trace(program);

    goals::Load_Pictures(program);
    Set_Icons(program);
    Write_Trace(program);

    f00.ATab->setTab(9);
    // Appends to the label's present text, so a second run would add the six characters again.
    f00.Label18->setText(f00.Label18->text() + F00::Caption.right(6));
    f01.ATab->setTab(selfcorrection::F01::StartPage);
    f02.ATab->setTab(goals::F02::StartPage);
    Write_Trace(program);
}

} // namespace frame
