#include "app/starting.h"

#include "kit/button_icons.h"

#include "app/f00.h"
#include "app/icons.h"
#include "app/program.h"
#include "core/jokes.h"
#include "goals/f02.h"
#include "goals/pictures.h"
#include "platform/page_control.h"
#include "platform/rich_text_box.h"
#include "platform/text_file.h"
#include "selfcorrection/f01.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>

namespace app {

namespace {

constexpr qint64 EventPassEveryMs = 10;

} // namespace

void Start_Prog(Program &program)
{
    core::RunState &state = program.state();
    F00 &f00 = program.f00();

    Copy_Header_Pictures(program);
    program.Write_Trace();

    QDir().mkpath(program.path(QStringLiteral("UserData")));
    QDir().mkpath(program.path(QStringLiteral("UserData/Гость")));
    // The guest has no password: one empty line, written when the file holds anything else.
    const QString guestPassword = program.path(QStringLiteral("UserData/Гость/password.ini"));
    if (platform::readBytes(guestPassword, 16) != QByteArray("\r\n"))
        platform::writeLines(guestPassword, {QString()});
    program.Write_Trace();

    // The reading order's titles and the texts of the self-correction
    // workspace: prepareWorkspace.
    program.Write_Trace();
    program.Write_Trace();

    state.Anekdot_Count = 0;
    const QString jokesPath = program.path(QStringLiteral("Data/4.res"));
    if (QFileInfo::exists(jokesPath)) {
        platform::FieldReader reader = platform::FieldReader::open(jokesPath);
        // The windows and timers run while the jokes are read, as after each of
        // their fields, but at most once every few milliseconds: a pass of the
        // event loop costs more than reading a field.
        QElapsedTimer sincePass;
        sincePass.start();
        state.Anekdot_Count = core::readJokes(reader, state.Anekdot, core::RunState::MaxJokes, [&] {
            if (sincePass.elapsed() >= EventPassEveryMs) {
                program.pumpEvents();
                sincePass.restart();
            }
        });
    }
    program.Write_Trace();

    f00.loadStartTexts(program.path(QStringLiteral("Data/7.res")), program.path(QStringLiteral("Data/8.res")));
    program.Write_Trace();
    program.Write_Trace();

    goals::Load_Pictures(program);
    Set_Icons(program);
    program.Write_Trace();

    f00.showStartPageAndVersion();
    program.Write_Trace();
}

void prepareWorkspace(Program &program, selfcorrection::F01 &f01)
{
    f01.markReadingOrderTitles();
    f01.loadStartTexts(program.path(QStringLiteral("Data/1.res")), program.path(QStringLiteral("Data/5.res")));
    f01.fillIdealisations();
    for (int page = 0; page < selfcorrection::Page::ContentCount; ++page) {
        if (const auto header = selfCorrectionHeader(page))
            f01.setHeaderPicture(page, kit::headerPicture(*header));
    }
    kit::dressButtons(f01);
    f01.showStartPage();
}

void prepareWorkspace(Program &program, goals::F02 &f02)
{
    f02.loadAbilityTexts(program.path(QStringLiteral("Data/6.res")), program.path(QStringLiteral("Data/17.res")));
    for (int page = 0; page < goals::Page::ContentCount; ++page) {
        if (const auto header = goalsHeader(page))
            f02.setHeaderPicture(page, kit::headerPicture(*header));
    }
    kit::dressButtons(f02);
    f02.showStartPage();
}

} // namespace app
