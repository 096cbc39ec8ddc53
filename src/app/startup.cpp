/*
 * Takes the program from its launch to a visible start window. run() is one fixed sequence: the
 * checks that may end the program, the splash, the guest's settings, the server's notice, the
 * start texts, then the window mode and the windows that depend on it. The steps share
 * core::RunState: User_Dir has to be set before the settings are loaded, and Window_Mode before
 * the workspace windows are set up.
 */
#include "app/startup.h"

#include "app/f00.h"
#include "app/program.h"
#include "app/starting.h"
#include "app/zastavka.h"
#include "core/audio.h"
#include "core/display_modes.h"
#include "core/settings.h"
#include "kit/window_helpers.h"
#include "goals/f02.h"
#include "platform/clickable_label.h"
#include "platform/page_control.h"
#include "selfcorrection/f01.h"

#include <QFileInfo>

namespace app {

namespace {

const QString SecondInstanceText =
    QStringLiteral("Программа Ортикс уже запущена или завершает работу!\r\n"
                   "Попробуйте запустить программу через несколько секунд. "
                   "Если появится такое сообщение, то перезапустите компьютер.");

const QString FontSizeText =
    QStringLiteral("Внимание! В вашей системе установлен нестандартный размер шрифта. "
                   "В этом случае запуск программы 'Ортикс' невозможен.")
    + QStringLiteral(" Для решения этой проблемы Вам необходимо восстановить стандартный размер шрифта "
                     "(Пуск-Настройка-Панель управления-Экран-Параметры-Дополнительно) и запустить программу ещё раз.");

const QString ResultsDueText =
    QString(56, QLatin1Char(' ')) + QStringLiteral("Добрый День!\r\n")
    + QStringLiteral("Вам пора подвести итоги вашей работы со своими целями за неделю. "
                     "Не забудьте отметить свои достижения. Хотите сразу перейти к подведению итогов?");

} // namespace

Startup::Startup(Program &program, F00 &f00) : program_(program), f00_(f00) {}

void Startup::dbg()
{
    program_.dbg();
}

bool Startup::mayRun()
{
    // Both checks come before the splash and the settings. Exit_All alone does not leave run();
    // the false returned here does that.
    if (!program_.lockInstance()) {
        program_.dialogs().message(SecondInstanceText);
        program_.Exit_All();
        return false;
    }
    // The desktop's own dots per inch: a scaled desktop reports 96 logical dots
    // per inch and scales every window on top.
    const double desktopDpi = program_.screen().logicalDotsPerInch() * program_.screen().devicePixelRatio();
    // The device pixel ratio is multiplied in so that scaling counts: 96 logical dots at a ratio
    // of 1.25 make 120, not the plain 96.
    if (core::twipsPerPixel(desktopDpi) != core::TwipsPerPixel) {
        program_.dialogs().message(FontSizeText);
        program_.Exit_All();
        return false;
    }
    return true;
}

void Startup::decideWindowMode()
{
    core::RunState &state = program_.state();
    const core::WindowModeChoice choice =
        core::chooseWindowMode(program_.commandLine(), QFileInfo::exists(program_.path(QStringLiteral("bags.ini"))),
                               core::displayAt800x600(program_.screen()));
    state.Window_Mode = choice.windowMode;
    f00_.Check800();
    // Debug mode overrides the choice made above: Window_Mode goes back to false, so run() lets
    // the start window cover the screen.
    if (choice.debugMode) {
        state.Debug_Mode = true;
        state.Window_Mode = false;
    }
}

void Startup::run()
{
    core::RunState &state = program_.state();

    if (!mayRun())
        return;
    dbg();
    state.Users_Exist = false;
    program_.zastavka().showCentred();
    dbg();
    state.Trace_On = true;
    state.User_Name.clear();
    state.User_Dir.clear();
    program_.Write_Trace();
    program_.pumpEvents();
    program_.pumpEvents();
    core::Find_Drives(program_);
    dbg();
    // The guest is in use until a user is chosen: User_Dir names the guest's folder while
    // User_Name stays empty.
    state.User_Dir = program_.path(QStringLiteral("UserData/Гость"));
    core::Load_Nastr(program_);
    dbg();
    // The start window measures its texts while the update server is asked:
    // the first text measured loads the fonts, which takes a while.
    f00_.Get_Mes(true, [this] { f00_.layOutBeforeShowing(); });
    dbg();
    Start_Prog(program_);
    program_.Write_Trace();
    // Comes after Start_Prog, which creates the guest's folder in UserData.
    f00_.UsersList();
    program_.Write_Trace();
    program_.Write_Trace();

    decideWindowMode();
    dbg();

    if (state.Window_Mode) {
        f00_.Picture2->hide();
        f00_.setWindowedSize();
        f00_.setWindowState(Qt::WindowNoState);
        kit::giveCaptionBar(&f00_);
    }
    program_.setUpWorkspaceWindows();
    dbg();

    if (!state.Window_Mode)
        f00_.coverTheScreen();
    // The splash stays on top of other windows, so it goes before the start window appears; its
    // picture is released with it.
    program_.zastavka().hideForGood();
    f00_.show();
    // The workspaces are loaded as soon as the start window has been painted.
    f00_.loadWorkspacesAfterFirstPaint();
    dbg();

    if (state.Itogi_Due)
        f00_.offerWeeklyResults(ResultsDueText);
    dbg();
}

} // namespace app
