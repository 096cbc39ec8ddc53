/*
 * Owns the seven windows of the program and carries requests from one to another. Each window is
 * created by its accessor at first use, so calling an accessor can load a window, while code that
 * only wants to look reads forms_ directly. Workspaces loaded before the window mode is decided
 * are set up by setUpWorkspaceWindows, later ones by their accessor. Exit_All hides the windows
 * and ends the event loop; the destructor deletes them.
 */
#include "app/program.h"

#include "app/f00.h"
#include "app/starting.h"
#include "app/zastavka.h"
#include "goals/calendar.h"
#include "goals/f02.h"
#include "platform/instance_lock.h"
#include "platform/page_control.h"
#include "selfcorrection/ask.h"
#include "selfcorrection/book5.h"
#include "selfcorrection/f01.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>
#include <QTimer>

namespace app {

// A null pointer means the window has not been used yet. Members are destroyed from last to first,
// so the calendar, which is built with the goals workspace, goes before it.
struct Program::Forms {
    std::unique_ptr<F00> f00;
    std::unique_ptr<Zastavka> zastavka;
    std::unique_ptr<selfcorrection::F01> f01;
    std::unique_ptr<goals::F02> f02;
    std::unique_ptr<selfcorrection::Ask> ask;
    std::unique_ptr<selfcorrection::Book5> book5;
    std::unique_ptr<goals::Calendar> calendar;
};

Program::Program(QString programDir, QString commandLine, core::Services services)
    : Runtime(std::move(programDir), std::move(commandLine), std::move(services)),
      forms_(std::make_unique<Forms>())
{
    setWindows(*this);
}

Program::~Program()
{
    // Windows go before the state and services they refer to.
    forms_.reset();
}

bool Program::start()
{
    f00().Form_Load();
    // Exit_All may have run inside Form_Load. QCoreApplication::exit does nothing when no event
    // loop is running, so the caller has to learn of the end from this result.
    return !ended_;
}

F00 &Program::f00()
{
    if (!forms_->f00)
        forms_->f00 = std::make_unique<F00>(*this);
    return *forms_->f00;
}

Zastavka &Program::zastavka()
{
    if (!forms_->zastavka)
        forms_->zastavka = std::make_unique<Zastavka>(screen());
    return *forms_->zastavka;
}

selfcorrection::F01 &Program::f01()
{
    if (!forms_->f01) {
        forms_->f01 = std::make_unique<selfcorrection::F01>(*this);
        // The pointer is stored before the load handler runs, so a call to f01() from inside the
        // handler gets this same window instead of creating a second one.
        forms_->f01->Form_Load();
        prepareWorkspace(*this, *forms_->f01);
        if (windowModeDecided_)
            setUpWindow(*forms_->f01);
    }
    return *forms_->f01;
}

goals::F02 &Program::f02()
{
    if (!forms_->f02) {
        forms_->f02 = std::make_unique<goals::F02>(*this);
        forms_->f02->Form_Load();
        prepareWorkspace(*this, *forms_->f02);
        if (windowModeDecided_)
            setUpWindow(*forms_->f02);
    }
    return *forms_->f02;
}

selfcorrection::Ask &Program::ask()
{
    if (!forms_->ask) {
        forms_->ask = std::make_unique<selfcorrection::Ask>(*this);
        forms_->ask->Form_Load();
    }
    return *forms_->ask;
}

selfcorrection::Book5 &Program::book5()
{
    if (!forms_->book5) {
        forms_->book5 = std::make_unique<selfcorrection::Book5>(*this);
        forms_->book5->Form_Load();
    }
    return *forms_->book5;
}

goals::Calendar &Program::calendar()
{
    // Building the calendar also loads the goals workspace, through f02().
    if (!forms_->calendar)
        forms_->calendar = std::make_unique<goals::Calendar>(*this, f02());
    return *forms_->calendar;
}

// Answers without creating anything. Names must match exactly, and an unknown one gives false. A
// window hidden by Exit_All still counts as loaded, because its object remains.
bool Program::isLoaded(const char *formName) const
{
    const QLatin1String name(formName);
    if (name == QLatin1String("F00")) return bool(forms_->f00);
    if (name == QLatin1String("Zastavka")) return bool(forms_->zastavka);
    if (name == QLatin1String("F01")) return bool(forms_->f01);
    if (name == QLatin1String("F02")) return bool(forms_->f02);
    if (name == QLatin1String("Ask")) return bool(forms_->ask);
    if (name == QLatin1String("Book5")) return bool(forms_->book5);
    if (name == QLatin1String("Calendar")) return bool(forms_->calendar);
    return false;
}

void Program::setUpWorkspaceWindows()
{
    // Set first, so that a workspace created from here on is set up by its own accessor.
    windowModeDecided_ = true;
    if (forms_->f01)
        setUpWindow(*forms_->f01);
    if (forms_->f02)
        setUpWindow(*forms_->f02);
}

void Program::setUpWindow(kit::LargeWindow &workspace)
{
    // In windowed mode an ordinary window with its caption bar, so that it is
    // one also when shown before its own load handler runs again; in
    // full-screen mode it covers the screen.
    if (state().Window_Mode) {
        workspace.setMinimisePictureShown(false);
        workspace.setWindowedSize();
        // The load handler is called through the concrete class. In windowed mode it therefore
        // runs a second time for a workspace just created by its accessor.
        if (auto *f01 = qobject_cast<selfcorrection::F01 *>(&workspace))
            f01->Form_Load();
        else if (auto *f02 = qobject_cast<goals::F02 *>(&workspace))
            f02->Form_Load();
    }
    workspace.setWindowTitle(f00().windowTitle());
    if (!state().Window_Mode)
        workspace.coverTheScreen();
}

void Program::loadWorkspaces()
{
    // The start window queues this call, so the program may have ended before it runs; loading
    // then would create windows after the exit.
    if (isExiting())
        return;
    f01();
    f02();
}

void Program::Exit_All()
{
    if (isExiting())
        return;
    // Set before the windows are hidden, so that a news check still waiting stops, and a nested
    // call to Exit_All returns at once.
    setExiting();
    auto unload = [this](QWidget *form, const char *name) {
        if (!form)
            return;
        // Hidden, not deleted, since the call may come from a handler of one of these windows.
        // Only windows that exist enter unloadOrder_.
        form->hide();
        unloadOrder_ << QLatin1String(name);
    };
    unload(forms_->f00.get(), "F00");
    unload(forms_->f01.get(), "F01");
    unload(forms_->f02.get(), "F02");
    unload(forms_->ask.get(), "Ask");
    unload(forms_->book5.get(), "Book5");
    unload(forms_->calendar.get(), "Calendar");
    unload(forms_->zastavka.get(), "Zastavka");
    ended_ = true;
    // Released here and not in the destructor, so a new instance can start while this one is still
    // closing down.
    instanceLock_.reset();
    QCoreApplication::exit(0);
}

// Gives each program folder its own lock name, made of the first 16 hex digits of the SHA-1 of its
// cleaned path. "/opt/app/" and "/opt/app" clean to the same path and so share a lock. The
// temporary folder serves when there is no runtime folder.
QString Program::instanceLockPath(const QString &programDir)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    const QByteArray hash = QCryptographicHash::hash(QDir::cleanPath(programDir).toUtf8(),
                                                     QCryptographicHash::Sha1).toHex().left(16);
    return folder + QStringLiteral("/lumiket-") + QString::fromLatin1(hash) + QStringLiteral(".lock");
}

bool Program::lockInstance()
{
    // Kept in a member because the lock has to last until Exit_All; a failed attempt leaves the
    // member null.
    instanceLock_ = std::make_unique<platform::InstanceLock>();
    if (instanceLock_->tryLock(instanceLockPath(programDir())))
        return true;
    instanceLock_.reset();
    return false;
}

void Program::showStartWindow(core::StartWindowView view)
{
    f00().showFromWorkspace(view);
}

void Program::showLogInOrRegistration()
{
    f00().showLogInOrRegistration();
}

void Program::switchReminderTimerOn()
{
    f00().switchReminderTimerOn();
}

void Program::enterSelfCorrectionBlock(core::Block block)
{
    selfcorrection::F01 &workspace = f01();
    // Shown before the other workspace is hidden, so that a large window stays in sight during the
    // change.
    workspace.show();
    f02().hide();
    workspace.pressBlock(block);
}

void Program::withdrawEncyclopediaReturn()
{
    f01().Clear_All();
}

void Program::openEncyclopediaWithReturn()
{
    selfcorrection::F01 &workspace = f01();
    workspace.openEncyclopediaWithReturn();
    workspace.show();
    f02().hide();
}

QWidget *Program::largeWindowInSight() const
{
    // Reads the pointers instead of the accessors, so looking for a window never loads one. The
    // result is null when none of the three is visible.
    for (QWidget *window : {static_cast<QWidget *>(forms_->f01.get()), static_cast<QWidget *>(forms_->f02.get()),
                            static_cast<QWidget *>(forms_->f00.get())}) {
        if (window && window->isVisible())
            return window;
    }
    return nullptr;
}

void Program::prepareBook5(const QString &page)
{
    selfcorrection::Book5 &chooser = book5();
    // Set at each call, because the window in sight may have changed since the chooser was last
    // used.
    chooser.setOwner(largeWindowInSight());
    chooser.Prep(page);
}

void Program::showBookChooser(int book)
{
    selfcorrection::Ask &chooser = ask();
    chooser.setOwner(largeWindowInSight());
    chooser.showFor(book);
}

void Program::returnToGoalsPage(int page)
{
    goals::F02 &workspace = f02();
    workspace.showReturnPage(page);
    workspace.show();
    f01().hide();
}

void Program::enterGoalsBlock(core::Block block)
{
    goals::F02 &workspace = f02();
    // The load handler must bear repeated runs. On a first entry in windowed mode it runs three
    // times: in f02(), in setUpWindow and here.
    workspace.Form_Load();
    workspace.show();
    f01().hide();
    workspace.pressBlock(block);
}

void Program::showCalendar()
{
    calendar().showPicker();
}

void Program::hideCalendar()
{
    // reset() empties forms_ before it deletes the windows, so a call made while they are being
    // destroyed finds forms_ null. An unused calendar is not created just to be hidden.
    if (forms_ && forms_->calendar)
        forms_->calendar->hide();
}

} // namespace app
