// The whole start-up timed from outside, on an X display.
//
//   startup_timing [--runs N] [--jokes N] [-v] --bare BARE_WINDOW [LABEL=]PROGRAM...
//
// Starts the bare window and each program many times, alternating between them so that the
// machine's noise falls on all alike, and measures in each run the time from the exec to the
// start window (the process's window titled as lumiket's start window; the splash comes first)
// mapped and first drawn into (X Damage), and the process's peak memory (VmHWM) then and one
// second later, when lumiket has loaded its workspaces. It prints the median and spread of each
// and each program's ratio to the bare window. A program runs from a copy of its program folder
// (all beside the executable but UserData/), whose UserData/ is put back before each run as a
// first, untimed start left it; --jokes N also runs each with a Data/4.res of N jokes. Without
// DISPLAY it runs itself again under an Xvfb of its own (xvfb-run).
#include "generated_jokes.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds, std::chrono::seconds;

namespace {

const std::string StartTitle = "Практическая психология: самокоррекция и работа с целями v1.43";

// Ends one run; any other exception ends the timing.
struct RunFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};
template <class T> using Reply = std::unique_ptr<T, FreeReply>;

// The X display, with a Damage object on every new top-level window to hear its drawing.
class Display {
public:
    explicit Display(int stopFd) : c_(xcb_connect(nullptr, nullptr)), stopFd_(stopFd)
    {
        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(c_, &xcb_damage_id);
        if (xcb_connection_has_error(c_) || !damage || !damage->present)
            throw std::runtime_error("no X display with the Damage extension");
        damageNotify_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        // The server wants the version asked before any other request of the extension.
        Reply<void>(xcb_damage_query_version_reply(c_, xcb_damage_query_version(c_, 1, 1), nullptr));
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
        auto atom = [this](const char *name) {
            Reply<xcb_intern_atom_reply_t> r(
                xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, uint16_t(std::strlen(name)), name), nullptr));
            return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        };
        netWmPid_ = atom("_NET_WM_PID");
        netWmName_ = atom("_NET_WM_NAME");
    }
    ~Display() { xcb_disconnect(c_); }
    Display(const Display &) = delete;
    Display &operator=(const Display &) = delete;

    // The next event, or none by `until`; a signal to stop ends the timing.
    Reply<xcb_generic_event_t> next(Clock::time_point until) const
    {
        Reply<xcb_generic_event_t> event(xcb_poll_for_event(c_));
        if (!event && !xcb_connection_has_error(c_)) {
            pollfd fds[2] = {{xcb_get_file_descriptor(c_), POLLIN, 0}, {stopFd_, POLLIN, 0}};
            poll(fds, 2, int(std::max<long>(0, std::chrono::ceil<milliseconds>(until - Clock::now()).count())));
            if (fds[1].revents)
                throw std::runtime_error("stopped");
            event.reset(xcb_poll_for_event(c_));
        }
        if (xcb_connection_has_error(c_))
            throw std::runtime_error("the X connection broke");
        return event;
    }

    // Handles an event; returns the window it tells was drawn into, if that is the mapped window
    // of `pid` titled `title`; otherwise 0.
    xcb_window_t drawnStartWindow(const xcb_generic_event_t &event, pid_t pid, const std::string &title)
    {
        if ((event.response_type & 0x7f) == XCB_CREATE_NOTIFY) {
            const auto &create = reinterpret_cast<const xcb_create_notify_event_t &>(event);
            if (create.parent != root_)
                return 0;
            xcb_damage_create(c_, xcb_generate_id(c_), create.window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            // Shown by now, it may have been drawn into before the Damage object was made.
            if (isStartWindow(create.window, pid, title))
                throw RunFailure("its start window was shown before it could be watched");
        } else if ((event.response_type & 0x7f) == damageNotify_) {
            const auto &damage = reinterpret_cast<const xcb_damage_notify_event_t &>(event);
            if (isStartWindow(damage.drawable, pid, title))
                return damage.drawable;
            xcb_damage_subtract(c_, damage.damage, XCB_NONE, XCB_NONE);   // to hear its next drawing
            xcb_flush(c_);
        }
        return 0;
    }

    std::string size(xcb_window_t window)
    {
        Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, window), nullptr));
        return g ? std::to_string(g->width) + " x " + std::to_string(g->height) : "?";
    }

private:
    std::string property(xcb_window_t window, xcb_atom_t name)
    {
        Reply<xcb_get_property_reply_t> r(
            xcb_get_property_reply(c_, xcb_get_property(c_, 0, window, name, XCB_ATOM_ANY, 0, 1024), nullptr));
        return r ? std::string(static_cast<const char *>(xcb_get_property_value(r.get())),
                               size_t(xcb_get_property_value_length(r.get())))
                 : std::string();
    }

    bool isStartWindow(xcb_window_t window, pid_t pid, const std::string &title)
    {
        Reply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, window), nullptr));
        const std::string owner = property(window, netWmPid_);
        uint32_t ownerPid = 0;
        std::memcpy(&ownerPid, owner.data(), std::min(owner.size(), sizeof ownerPid));
        return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE && ownerPid == uint32_t(pid)
               && property(window, netWmName_) == title;
    }

    xcb_connection_t *c_;
    int stopFd_;
    xcb_window_t root_ = 0;
    xcb_atom_t netWmPid_ = 0, netWmName_ = 0;
    int damageNotify_ = 0;
};

struct Program {
    std::string label, given;
    fs::path executable, folder;   // the folder it runs in
    fs::path userData;             // where its first start's UserData/ is kept; empty: it has none
    fs::path log;
    std::string argument;          // given to it, if any
};

// A started program, killed when it goes.
struct Child {
    const Clock::time_point started = Clock::now();
    const pid_t pid = fork();
    bool ended = false;

    explicit Child(const Program &program)
    {
        if (pid < 0)
            throw std::runtime_error("fork failed");
        if (pid > 0)
            return;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        const int log = open(program.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(log, 1);
        dup2(log, 2);
        if (chdir(program.folder.c_str()) == 0)
            execl(program.executable.c_str(), program.executable.c_str(),
                  program.argument.empty() ? nullptr : program.argument.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    ~Child()
    {
        if (!ended) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;

    void checkRunning(const char *when)
    {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) != pid)
            return;
        ended = true;
        throw RunFailure((WIFEXITED(status) ? "exited with " + std::to_string(WEXITSTATUS(status))
                                            : "killed by signal " + std::to_string(WTERMSIG(status))) + when);
    }
};

struct Run {
    double startMs, shownMb, afterMb;
    std::string size;
};

double peakMb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line) && line.rfind("VmHWM:", 0) != 0) {
    }
    return line.empty() ? NAN : std::atof(line.c_str() + 6) / 1024.0;
}

// One start, watched until a second after its start window is shown.
Run timeOnce(Display &x, const Program &program)
{
    if (!program.userData.empty()) {
        fs::remove_all(program.folder / "UserData");
        if (fs::exists(program.userData))
            fs::copy(program.userData, program.folder / "UserData", fs::copy_options::recursive);
    }
    Child child(program);
    const auto deadline = child.started + seconds(30);
    xcb_window_t window = 0;
    Clock::time_point shown;
    while (!window) {
        child.checkRunning(" before its start window was shown");
        if (Clock::now() > deadline)
            throw RunFailure("no start window within 30 s");
        const Reply<xcb_generic_event_t> event = x.next(std::min(deadline, Clock::now() + milliseconds(100)));
        shown = Clock::now();
        window = event ? x.drawnStartWindow(*event, child.pid, StartTitle) : 0;
    }
    const double startMs = std::chrono::duration<double, std::milli>(shown - child.started).count();
    const double shownMb = peakMb(child.pid);
    for (const auto later = shown + seconds(1); Clock::now() < later;)
        x.next(later);
    child.checkRunning(" within a second of showing its start window");
    return {startMs, shownMb, peakMb(child.pid), x.size(window)};
}

// A copy of the program folder of `executable`, all but its UserData/, in `folder`.
Program copyOf(const std::string &label, const std::string &given, const fs::path &executable, const fs::path &folder)
{
    fs::create_directories(folder);
    for (const fs::directory_entry &entry : fs::directory_iterator(executable.parent_path())) {
        if (entry.path().filename() != "UserData")
            fs::copy(entry.path(), folder / entry.path().filename(), fs::copy_options::recursive);
    }
    return {label, given, folder / executable.filename(), folder, fs::path(folder) += ".UserData",
            fs::path(folder) += ".log", ""};
}

std::string contents(const fs::path &file)
{
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

double quantile(std::vector<double> values, double q)
{
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    const double position = q * double(values.size() - 1);
    const size_t below = size_t(position), above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (position - double(below));
}

void printSpread(const char *what, const std::vector<double> &v, const char *unit)
{
    std::printf("  %-22s median %7.1f %s   quartiles %7.1f .. %-7.1f   range %7.1f .. %.1f\n", what,
                quantile(v, 0.5), unit, quantile(v, 0.25), quantile(v, 0.75), quantile(v, 0), quantile(v, 1));
}

struct Options {
    int runs = 15, jokes = 0;
    bool verbose = false;
    std::string bare;
    std::vector<std::pair<std::string, std::string>> given;   // label, path
};

int timeAll(const Options &options, int stopFd)
{
    // Removed on the way out, whatever ends the timing.
    struct Scratch {
        fs::path path;
        ~Scratch() { std::error_code ignored; fs::remove_all(path, ignored); }
    };
    char scratchName[] = "/tmp/startup-timing-XXXXXX";
    if (!mkdtemp(scratchName))
        throw std::runtime_error("cannot make a scratch folder");
    const Scratch scratch{scratchName};

    const fs::path bare = fs::absolute(options.bare);
    std::vector<Program> programs{
        {"bare window", options.bare, bare, bare.parent_path(), {}, scratch.path / "bare.log", StartTitle}};
    for (size_t i = 0; i < options.given.size(); ++i) {
        const auto &[label, path] = options.given[i];
        if (!fs::is_regular_file(path))
            throw std::runtime_error(path + " is no program");
        const fs::path folder = scratch.path / ("program" + std::to_string(i));
        programs.push_back(copyOf(label, path, fs::absolute(path), folder));
        if (options.jokes > 0) {
            Program withJokes = copyOf(label + " + " + std::to_string(options.jokes) + " jokes", path,
                                       programs.back().executable, fs::path(folder) += "-jokes");
            std::ofstream(withJokes.folder / "Data" / "4.res", std::ios::binary) << generatedJokes(options.jokes);
            programs.push_back(withJokes);
        }
    }

    Display x(stopFd);
    struct Series {
        std::vector<double> startMs, afterMb, shownMb;
        std::string size = "never shown";
    };
    std::vector<Series> series(programs.size());
    int failures = 0;
    // Round 0, untimed, warms the caches and lays out each program's UserData/ for the others.
    for (int round = 0; round <= options.runs; ++round) {
        for (size_t step = 0; step < programs.size(); ++step) {
            // Every other round in the other order, so that none always follows another.
            const size_t i = round % 2 ? programs.size() - 1 - step : step;
            const Program &program = programs[i];
            try {
                const Run run = timeOnce(x, program);
                if (round == 0 && !program.userData.empty() && fs::exists(program.folder / "UserData"))
                    fs::copy(program.folder / "UserData", program.userData, fs::copy_options::recursive);
                if (round == 0)
                    continue;
                series[i].startMs.push_back(run.startMs);
                series[i].afterMb.push_back(run.afterMb);
                series[i].shownMb.push_back(run.shownMb);
                series[i].size = run.size;
                if (options.verbose)
                    std::printf("%s, run %d: start window %.1f ms, peak memory 1 s after %.1f MB, when shown %.1f MB\n",
                                program.label.c_str(), round, run.startMs, run.afterMb, run.shownMb);
            } catch (const RunFailure &failure) {
                const std::string text = program.label + ", run " + std::to_string(round) + ": " + failure.what()
                                         + "; its output:\n" + contents(program.log);
                if (round == 0)
                    throw std::runtime_error(text);
                ++failures;
                std::fprintf(stderr, "startup_timing: %s", text.c_str());
            }
        }
    }

    std::printf("Start-up on X display %s, %d runs each in alternation, from the exec:\n", std::getenv("DISPLAY"),
                options.runs);
    std::vector<std::pair<double, double>> medians;   // start window, peak memory 1 s after
    for (size_t i = 0; i < programs.size(); ++i) {
        const Series &s = series[i];
        const std::string path = programs[i].label == programs[i].given ? "" : " (" + programs[i].given + ")";
        std::printf("%s%s, window %s\n", programs[i].label.c_str(), path.c_str(), s.size.c_str());
        printSpread("start window painted", s.startMs, "ms");
        printSpread("peak memory 1 s after", s.afterMb, "MB");
        printSpread("  when shown", s.shownMb, "MB");
        medians.emplace_back(quantile(s.startMs, 0.5), quantile(s.afterMb, 0.5));
    }
    std::printf("To the bare window (target: at most 2 x):\n");
    auto verdict = [](double ratio) { return ratio <= 2 ? "within" : "over"; };
    for (size_t i = 1; i < programs.size(); ++i) {
        const double start = medians[i].first / medians[0].first, after = medians[i].second / medians[0].second;
        std::printf("  %s: start window %.2f x (%s), peak memory 1 s after %.2f x (%s)\n", programs[i].label.c_str(),
                    start, verdict(start), after, verdict(after));
    }
    return failures ? 1 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--bare" && i + 1 < argc)
            options.bare = argv[++i];
        else if (arg == "--runs" && i + 1 < argc)
            options.runs = std::atoi(argv[++i]);
        else if (arg == "--jokes" && i + 1 < argc)
            options.jokes = std::atoi(argv[++i]);
        else if (arg == "-v")
            options.verbose = true;
        else if (arg[0] == '-')
            options.runs = 0;   // the usage below
        else if (const size_t equals = arg.find('='); equals < arg.find('/'))
            options.given.emplace_back(arg.substr(0, equals), arg.substr(equals + 1));
        else
            options.given.emplace_back(arg, arg);
    }
    if (options.bare.empty() || options.runs < 1 || options.jokes < 0) {
        std::fputs("usage: startup_timing [--runs N (15)] [--jokes N] [-v] --bare BARE_WINDOW [LABEL=]PROGRAM...\n",
                   stderr);
        return 2;
    }

    if (const char *display = std::getenv("DISPLAY"); !display || !*display) {
        // An Xvfb of its own: this same command again under xvfb-run.
        const std::string self = fs::read_symlink("/proc/self/exe");
        std::vector<char *> command{const_cast<char *>("xvfb-run"), const_cast<char *>("-a"),
                                    const_cast<char *>(self.c_str())};
        command.insert(command.end(), argv + 1, argv + argc + 1);
        execvp(command[0], command.data());
        std::fputs("startup_timing: no DISPLAY, and no xvfb-run to start an Xvfb\n", stderr);
        return 2;
    }
    // A signal to stop is heard while a program runs, so that every program started is ended.
    sigset_t stop;
    sigemptyset(&stop);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&stop, signal);
    sigprocmask(SIG_BLOCK, &stop, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    try {
        return timeAll(options, signalfd(-1, &stop, SFD_CLOEXEC));
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "startup_timing: %s\n", failure.what());
        return 1;
    }
}
