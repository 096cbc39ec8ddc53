// The whole start-up timed from outside, on an X display.
//
// Starts each given program in turn, many times, alternating between them so that the
// machine's noise falls on all of them alike, and for each run measures:
//   first window  the time from the fork that starts it to the first top-level window of
//                 the process shown (mapped and exposed): lumiket's splash;
//   start window  the same for the window with the start window's title (for the bare
//                 window: its one window);
//   painted       the same for the first drawing into the start window (X Damage);
//   peak memory   the process's VmHWM when its start window is shown;
// then kills the process. It prints the median and spread of each, and each program's
// ratio to the bare window.
//
//   startup_timing [options] --bare build/bench/bare_window build/app/lumiket [LABEL=PATH ...]
//
// A program other than the bare window runs from a copy of its program folder (everything
// beside the executable but UserData/), whose UserData/ is put back before each run as
// the first, untimed start left it. Without DISPLAY it starts an Xvfb of its own.
#include "generated_jokes.h"

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Compared with a window's title for exact equality, byte by byte in UTF-8; a start window whose
// title differs in one character is not recognised. --title replaces it.
const char *const LumiketTitle = "Практическая психология: самокоррекция и работа с целями v1.43";

// Milliseconds on the steady clock, which a change of the system time does not move. Only
// differences between two calls mean anything.
double nowMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Leaves through std::exit, so that once main has registered endChildren, the running child, the
// Xvfb and the scratch folder are cleared away. A forked child must use _exit instead, or it would
// run that clean-up too.
[[noreturn]] void fail(const std::string &message)
{
    std::fprintf(stderr, "startup_timing: %s\n", message.c_str());
    std::exit(2);
}

// ---- Processes we started, ended on the way out whatever happens -------------------

volatile pid_t runningChild = -1;
// Above zero only while that child is started and not yet reaped. Clearing it after waitpid
// matters: the number may then belong to a stranger, which the clean-up would kill.
volatile pid_t xvfbPid = -1;
fs::path scratchFolder;   // the copies of the program folders

// Runs at exit. The timed program is killed and reaped first, so that it no longer writes into the
// scratch folder when that is removed. Each value is reset once dealt with, so a second call does
// nothing.
void endChildren()
{
    if (runningChild > 0) {
        kill(runningChild, SIGKILL);
        waitpid(runningChild, nullptr, 0);
        runningChild = -1;
    }
    if (xvfbPid > 0) {
        // SIGTERM rather than SIGKILL lets the X server remove its own lock file and socket.
        kill(xvfbPid, SIGTERM);
        waitpid(xvfbPid, nullptr, 0);
        xvfbPid = -1;
    }
    if (!scratchFolder.empty()) {
        // The overload with an error code does not throw on a file system error, which during exit
        // would end the process by std::terminate.
        std::error_code error;
        fs::remove_all(scratchFolder, error);
        scratchFolder.clear();
    }
}

// Restricted to kill and _exit, which POSIX permits in a signal handler; freeing memory or
// removing files is not permitted there. _exit skips the atexit handlers, so endChildren does not
// run on this path.
void onSignal(int)
{
    if (runningChild > 0)
        kill(runningChild, SIGKILL);
    if (xvfbPid > 0)
        kill(xvfbPid, SIGTERM);
    // 130 is the shell's convention for an end by SIGINT, 128 + 2; SIGTERM gives the same code
    // here.
    _exit(130);
}

// Starts an Xvfb of our own and points DISPLAY at it; false when there is no Xvfb.
bool startXvfb()
{
    // Xvfb picks a free display itself and writes its number into this pipe, so no display number
    // has to be guessed and the read below also waits until the server is ready.
    int fds[2];
    if (pipe(fds) != 0)
        fail("pipe failed");
    const pid_t pid = fork();
    if (pid < 0)
        fail("fork failed");
    if (pid == 0) {
        close(fds[0]);
        const int devNull = open("/dev/null", O_RDWR);
        dup2(devNull, 0);
        dup2(devNull, 1);
        dup2(devNull, 2);
        // The descriptor is passed by its number: pipe sets no close-on-exec flag, so it stays
        // open across execlp.
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               static_cast<char *>(nullptr));
        // Reached only if execlp failed, for instance because Xvfb is not installed. The pipe then
        // closes with nothing written.
        _exit(127);
    }
    // The parent has to close its writing end, or the read below would never see the end of the
    // pipe when Xvfb ends without writing.
    close(fds[1]);
    xvfbPid = pid;
    std::string number;
    char c;
    // Collects the digits up to the line end: "99" followed by a newline becomes DISPLAY ":99".
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    // Nothing was written: Xvfb could not be started or ended early. It is reaped here, and
    // xvfbPid is cleared so that endChildren leaves it alone.
    if (number.empty()) {
        waitpid(pid, nullptr, 0);
        xvfbPid = -1;
        return false;
    }
    // Set in our own environment, from which both xcb_connect in Display and the programs started
    // later take it.
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return true;
}

// ---- /proc ------------------------------------------------------------------------

struct Memory {
    // In kB as the kernel gives them; -1 means not read.
    long hwmKb = -1;
    long rssKb = -1;
};

// Picks two lines out of /proc/PID/status. Both labels are six characters long, and atol skips the
// blanks after them and stops before "kB": "VmHWM:   51200 kB" gives 51200. If the process is gone
// or already a zombie, the lines are missing and both values stay -1.
Memory readMemory(pid_t pid)
{
    Memory memory;
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            memory.hwmKb = std::atol(line.c_str() + 6);
        else if (line.rfind("VmRSS:", 0) == 0)
            memory.rssKb = std::atol(line.c_str() + 6);
    }
    return memory;
}

// ---- X ----------------------------------------------------------------------------

// The Damage extension's few requests, sent raw, so that the tool needs libxcb alone.
xcb_extension_t damageExtension = {"DAMAGE", 0};

// These structs mirror the bytes on the wire. Their fields fall on natural boundaries, so the
// compiler adds no padding: 12 bytes here, 16 for the create request. The opcodes and the length
// are left zero because xcb_send_request fills them in.
struct DamageQueryVersionRequest {
    uint8_t majorOpcode, minorOpcode;
    uint16_t length;
    uint32_t clientMajor, clientMinor;
};
struct DamageCreateRequest {
    uint8_t majorOpcode, minorOpcode;
    uint16_t length;
    uint32_t damage, drawable;
    uint8_t level, pad[3];
};
// Only the front of the 32-byte event is declared; the areas that follow it are not used.
struct DamageNotifyEvent {
    uint8_t responseType, level;
    uint16_t sequence;
    uint32_t drawable, damage, timestamp;
};
// Two request numbers of the extension and a report level. At NonEmpty the server reports when a
// window's damage goes from none to some; as the damage is never subtracted here, the first
// drawing is reported and not the stream of drawing after it.
constexpr uint8_t DamageQueryVersion = 0, DamageCreate = 1, DamageReportNonEmpty = 3;

// Owns the one X connection of the tool. It finds new top-level windows through the root window
// and answers questions about them by round trips; the events themselves are read by timeOnce
// through connection().
class Display {
public:
    Display()
    {
        // A null name means the DISPLAY variable, so startXvfb has to come first. xcb_connect
        // returns an object even on failure, which is why the error is asked for separately.
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_))
            fail("cannot open the X display");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        // Reports the creation, mapping and unmapping of the root's direct children, whichever
        // program they belong to.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        netWmPid_ = atom("_NET_WM_PID");
        netWmName_ = atom("_NET_WM_NAME");
        utf8String_ = atom("UTF8_STRING");
        initDamage();
        // Makes sure the server has taken in the event mask before the first program is started;
        // otherwise its first window could go unnoticed.
        sync();
    }
    ~Display() { xcb_disconnect(connection_); }
    // A copy would disconnect the same connection a second time.
    Display(const Display &) = delete;
    Display &operator=(const Display &) = delete;

    xcb_connection_t *connection() const { return connection_; }
    int fd() const { return xcb_get_file_descriptor(connection_); }
    xcb_window_t root() const { return root_; }
    bool hasDamage() const { return damageEvent_ >= 0; }
    int damageEvent() const { return damageEvent_; }
    bool broken() const { return xcb_connection_has_error(connection_) != 0; }

    // A round trip whose answer does not matter. The server handles a connection's requests in
    // order, so when the reply is here, earlier requests have been carried out and the events sent
    // before it are in xcb's queue.
    void sync() { free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }

    // Listens to a new top-level window: its map, its exposure, its title, its drawing.
    void watch(xcb_window_t window)
    {
        const uint32_t mask =
            XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &mask);
        if (hasDamage()) {
            // One damage object is made for each window and never destroyed singly; the server
            // drops them with the window or the connection.
            DamageCreateRequest request{};
            request.damage = xcb_generate_id(connection_);
            request.drawable = window;
            request.level = DamageReportNonEmpty;
            send(DamageCreate, &request, sizeof request);
        }
        xcb_flush(connection_);
    }

    // The process that the window says it belongs to, from its _NET_WM_PID property; nothing when
    // the property is missing or too short. The bytes are copied out because the string's data
    // need not be aligned for a uint32_t.
    std::optional<uint32_t> pid(xcb_window_t window)
    {
        const std::string value = property(window, netWmPid_, XCB_ATOM_CARDINAL);
        if (value.size() < 4)
            return std::nullopt;
        uint32_t pid;
        std::memcpy(&pid, value.data(), 4);
        return pid;
    }

    // The UTF-8 title is preferred; the older WM_NAME, taken in whatever type it has, serves
    // windows that set no other.
    std::string title(xcb_window_t window)
    {
        std::string name = property(window, netWmName_, utf8String_);
        if (name.empty())
            name = property(window, XCB_ATOM_WM_NAME, XCB_ATOM_ANY);
        return name;
    }

    // Lets a property change be dismissed without a round trip unless it touches one of the two
    // title properties.
    bool isTitleAtom(xcb_atom_t atom) const { return atom == netWmName_ || atom == XCB_ATOM_WM_NAME; }

private:
    xcb_atom_t atom(const char *name)
    {
        // The 0 asks the server to create the atom if it does not exist yet, so a title or process
        // property first used by a later program still matches.
        xcb_intern_atom_reply_t *reply =
            xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return atom;
    }

    // Reads at most 1024 units of four bytes, 4096 bytes in all, and leaves the property in place.
    // A missing property, another type than the one asked for or a failed request all give an
    // empty string.
    std::string property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, name, type, 0, 1024), nullptr);
        std::string value;
        if (reply) {
            value.assign(static_cast<const char *>(xcb_get_property_value(reply)),
                         size_t(xcb_get_property_value_length(reply)));
            free(reply);
        }
        return value;
    }

    unsigned send(uint8_t minorOpcode, void *request, size_t size)
    {
        // The fields are the number of parts, the extension, the request and 1 for a request
        // without a reply.
        const xcb_protocol_request_t protocol = {1, &damageExtension, minorOpcode, 1};
        // xcb_send_request uses the two entries before the vector it is given for itself, so the
        // data goes into the third and parts + 2 is passed.
        iovec parts[3];
        parts[2].iov_base = request;
        parts[2].iov_len = size;
        return xcb_send_request(connection_, 0, parts + 2, &protocol);
    }

    // Leaves damageEvent_ at -1 if the server lacks the extension or refuses the version;
    // hasDamage() is then false, and runs do not wait for a paint.
    void initDamage()
    {
        const xcb_query_extension_reply_t *extension = xcb_get_extension_data(connection_, &damageExtension);
        if (!extension || !extension->present)
            return;
        // The server wants the version asked before any other request of the extension.
        DamageQueryVersionRequest request{};
        request.clientMajor = 1;
        request.clientMinor = 1;
        const xcb_protocol_request_t protocol = {1, &damageExtension, DamageQueryVersion, 0};
        iovec parts[3];
        parts[2].iov_base = &request;
        parts[2].iov_len = sizeof request;
        // Checked, so that an error is handed to xcb_wait_for_reply instead of turning up among
        // the events.
        const unsigned sequence = xcb_send_request(connection_, XCB_REQUEST_CHECKED, parts + 2, &protocol);
        xcb_generic_error_t *error = nullptr;
        void *reply = xcb_wait_for_reply(connection_, sequence, &error);
        // The notify event is the extension's first, so its code is the base the server assigned,
        // with nothing to add.
        if (reply && !error)
            damageEvent_ = extension->first_event;
        free(reply);
        free(error);
    }

    xcb_connection_t *connection_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t netWmPid_ = 0, netWmName_ = 0, utf8String_ = 0;
    int damageEvent_ = -1;
};

// ---- Programs and runs ------------------------------------------------------------

struct Program {
    std::string label;
    fs::path source;          // the executable as given
    fs::path executable;      // the one started: in the copied folder for a program folder
    fs::path folder;          // where it runs
    bool bare = false;        // its first window is its start window
    fs::path userDataCopy;    // UserData/ as the first start left it
    fs::path log;
};

// The result of one start. Times are in milliseconds from just before the fork, and NAN marks one
// that was not measured; summarise leaves those out.
struct Run {
    bool ok = false;
    double firstMs = NAN, startMs = NAN, paintedMs = NAN;
    Memory memory;            // when the start window was shown
    Memory paintedMemory;     // when it was first drawn into
    std::string failure;
};

// What is known of one window during a run. It goes from mapped to awaiting its Expose to shown,
// and an unmap takes it back to the start. Only windows with owned set count for the times.
struct Window {
    bool createdInRun = false;
    bool mapped = false;
    bool awaitingExpose = false;
    bool shown = false;
    bool owned = false;
    // When the map event was read; used as the time shown if no Expose follows.
    double mapMs = 0;
};

struct Options {
    int runs = 15;
    double timeoutSeconds = 30;
    std::string title = LumiketTitle;
    std::string csv;
    bool verbose = false;
    bool paint = true;
    int jokes = 0;            // also each program with a jokes file of that many
};

// The last lines of a log, each indented by four blanks, for the error messages. With 25 lines and
// 20 asked for it starts at index 5; the comparison keeps the unsigned subtraction from wrapping
// in a shorter file. A file that cannot be read gives an empty text.
std::string tail(const fs::path &file, size_t lines)
{
    std::ifstream in(file);
    std::vector<std::string> all;
    std::string line;
    while (std::getline(in, line))
        all.push_back(line);
    std::string text;
    for (size_t i = all.size() > lines ? all.size() - lines : 0; i < all.size(); ++i)
        text += "    " + all[i] + "\n";
    return text;
}

// Gives each timed run the same starting state. Before the first start there is no saved copy yet,
// so UserData/ is only removed. To be called while the program is not running.
void restoreUserData(const Program &program)
{
    if (program.bare)
        return;
    const fs::path userData = program.folder / "UserData";
    fs::remove_all(userData);
    if (fs::exists(program.userDataCopy))
        fs::copy(program.userDataCopy, userData, fs::copy_options::recursive);
}

// Starts the program in its own folder, without arguments, its output going to the log. The child
// leaves by _exit with 126 if the folder cannot be entered and 127 if the program cannot be
// executed; timeOnce then reports "exited with 127 first".
pid_t startProcess(const Program &program)
{
    const pid_t pid = fork();
    if (pid < 0)
        fail("fork failed");
    if (pid == 0) {
        if (chdir(program.folder.c_str()) != 0)
            _exit(126);
        const int devNull = open("/dev/null", O_RDONLY);
        // Truncated at each start, so that tail shows the output of the failed run alone.
        const int log = open(program.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(devNull, 0);
        dup2(log, 1);
        dup2(log, 2);
        const std::string path = program.executable.string();
        execl(path.c_str(), path.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    return pid;
}

// One start of the program, watched until its start window is shown and painted.
Run timeOnce(Display &display, const Program &program, const Options &options)
{
    // File copying comes before the clock is started, so it does not count.
    restoreUserData(program);
    // Throws away what is left of the run before: the round trip brings the events already sent
    // into the queue, and the loop empties it.
    display.sync();
    while (xcb_generic_event_t *old = xcb_poll_for_event(display.connection()))
        free(old);

    Run run;
    std::map<xcb_window_t, Window> windows;
    xcb_window_t startWindow = 0;
    const bool waitForPaint = options.paint && display.hasDamage();

    // Taken before the fork, so the times include the fork and the exec.
    const double start = nowMs();
    const pid_t pid = startProcess(program);
    // Noted at once, so that a signal or fail() during the run ends the program too.
    runningChild = pid;
    // A pidfd becomes readable when the process ends, which lets poll wait for X events and the
    // exit together. On a kernel without it this is -1, and the loop looks every 10 ms instead.
    const int pidFd = int(syscall(SYS_pidfd_open, pid, 0));

    auto since = [start](double t) { return t - start; };
    // Called on an Expose or, failing that, by the sweep in the main loop. A stranger's window is
    // marked as shown but sets no time. The first own window gives firstMs; the first one with the
    // right title, or for the bare window simply the first, gives startMs, and the memory is read
    // at that moment.
    auto shown = [&](xcb_window_t id, Window &window, double t) {
        window.shown = true;
        window.awaitingExpose = false;
        if (!window.owned)
            return;
        if (std::isnan(run.firstMs))
            run.firstMs = since(t);
        if (!startWindow && (program.bare || display.title(id) == options.title)) {
            startWindow = id;
            run.startMs = since(t);
            run.memory = readMemory(pid);
        }
    };
    auto handle = [&](xcb_generic_event_t *event, double t) {
        // The top bit only tells that the event was sent by another client; it is masked off to
        // get the type.
        const int type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto *create = reinterpret_cast<xcb_create_notify_event_t *>(event);
            if (create->parent == display.root()) {
                // Makes the entry. Listening has to begin at creation, because the Expose comes
                // soon after the map.
                windows[create->window].createdInRun = true;
                display.watch(create->window);
            }
        } else if (type == XCB_MAP_NOTIFY) {
            const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
            Window &window = windows[map->window];
            if (window.mapped)
                return;   // heard twice: from the root and from the window
            window.mapped = true;
            window.mapMs = t;
            const std::optional<uint32_t> owner = display.pid(map->window);
            // A window that names a process must name ours; one that names none is taken for the
            // program's if it was created during this run.
            window.owned = owner ? pid_t(*owner) == pid : window.createdInRun;
            // Any Expose of this map is queued once the server has answered this round trip;
            // a window mapped before it could be listened to is exposed by the map itself.
            window.awaitingExpose = true;
            display.sync();
        } else if (type == XCB_EXPOSE) {
            const auto *expose = reinterpret_cast<xcb_expose_event_t *>(event);
            auto found = windows.find(expose->window);
            // An Expose comes for each uncovered area, so only the first after a map counts.
            if (found != windows.end() && found->second.mapped && !found->second.shown)
                shown(found->first, found->second, t);
        } else if (type == XCB_PROPERTY_NOTIFY) {
            // A title given after the window was shown: it becomes the start window then.
            const auto *property = reinterpret_cast<xcb_property_notify_event_t *>(event);
            auto found = windows.find(property->window);
            if (!startWindow && !program.bare && found != windows.end() && found->second.shown
                && found->second.owned && display.isTitleAtom(property->atom)
                && display.title(property->window) == options.title) {
                startWindow = property->window;
                run.startMs = since(t);
                run.memory = readMemory(pid);
            }
        } else if (type == XCB_UNMAP_NOTIFY) {
            const auto *unmap = reinterpret_cast<xcb_unmap_notify_event_t *>(event);
            auto found = windows.find(unmap->window);
            if (found != windows.end()) {
                // A window mapped again later goes through the same steps; firstMs and startMs,
                // once set, stay.
                found->second.mapped = false;
                found->second.shown = false;
                found->second.awaitingExpose = false;
            }
        } else if (display.hasDamage() && type == display.damageEvent()) {
            const auto *damage = reinterpret_cast<DamageNotifyEvent *>(event);
            // Drawing into a splash or another window is passed over: only the start window's
            // first drawing counts.
            if (startWindow && damage->drawable == startWindow && std::isnan(run.paintedMs)) {
                run.paintedMs = since(t);
                run.paintedMemory = readMemory(pid);
            }
        }
    };

    const double deadline = start + options.timeoutSeconds * 1e3;
    bool exited = false;
    int status = 0;
    while (true) {
        const bool done = startWindow && (!waitForPaint || !std::isnan(run.paintedMs));
        if (done)
            break;
        // The run still counts as good: paintedMs stays NAN, and only the paint statistics lack
        // it.
        if (startWindow && waitForPaint && nowMs() > start + run.startMs + 5000)
            break;   // shown but never drawn into within five seconds: no paint time
        if (nowMs() > deadline) {
            run.failure = "no start window within the time-out";
            break;
        }
        pollfd fds[2] = {{display.fd(), POLLIN, 0}, {pidFd, POLLIN, 0}};
        const int wait = pidFd >= 0 ? 1000 : 10;
        poll(fds, pidFd >= 0 ? 2 : 1, wait);
        // Events are stamped when they are read from the queue, not by the server's clock, so that
        // they compare with the start time.
        while (xcb_generic_event_t *event = xcb_poll_for_event(display.connection())) {
            handle(event, nowMs());
            free(event);
        }
        // The queue is empty now. As the map handler had made a round trip, an Expose would have
        // been among the events just handled; a window still waiting gets none and is taken as
        // shown at its map.
        for (auto &[id, window] : windows) {
            if (window.awaitingExpose)
                shown(id, window, window.mapMs);
        }
        if (display.broken())
            fail("the X connection broke");
        // Asked after the events, so that a window shown just before the end is still counted. An
        // end after everything was measured is no failure.
        if (waitpid(pid, &status, WNOHANG) == pid) {
            exited = true;
            if (!startWindow || (waitForPaint && std::isnan(run.paintedMs)))
                run.failure = WIFEXITED(status) ? "exited with " + std::to_string(WEXITSTATUS(status)) + " first"
                                                : "killed by signal " + std::to_string(WTERMSIG(status)) + " first";
            break;
        }
    }
    // Skipped if the process was reaped above, since its number may already belong to another
    // process.
    if (!exited) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    runningChild = -1;
    if (pidFd >= 0)
        close(pidFd);
    run.ok = startWindow != 0 && run.failure.empty();
    if (!run.ok && run.failure.empty())
        run.failure = "no start window";
    return run;
}

// ---- Statistics and the report ----------------------------------------------------

struct Summary {
    double median = NAN, low = NAN, high = NAN, min = NAN, max = NAN;
    size_t count = 0;
};

// Interpolates between the two nearest values. For 10, 20, 30, 40 and q = 0.25 the position is
// 0.75, which gives 10 + 10 * 0.75 = 17.5. The values must be sorted and not empty: size() - 1
// would wrap. At q = 1 the min keeps the upper index inside.
double quantile(const std::vector<double> &sorted, double q)
{
    const double position = q * double(sorted.size() - 1);
    const size_t below = size_t(std::floor(position));
    const size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (position - double(below));
}

Summary summarise(std::vector<double> values)
{
    // NANs go first: they compare false with everything, which std::sort's ordering does not
    // allow.
    values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return std::isnan(v); }), values.end());
    Summary summary;
    summary.count = values.size();
    if (values.empty())
        return summary;
    std::sort(values.begin(), values.end());
    summary.median = quantile(values, 0.5);
    summary.low = quantile(values, 0.25);
    summary.high = quantile(values, 0.75);
    summary.min = values.front();
    summary.max = values.back();
    return summary;
}

void printLine(const char *what, const Summary &s, const char *unit)
{
    if (s.count == 0) {
        std::printf("  %-13s (none)\n", what);
        return;
    }
    std::printf("  %-13s median %7.1f %s   quartiles %7.1f .. %-7.1f  range %7.1f .. %.1f\n", what, s.median, unit,
                s.low, s.high, s.min, s.max);
}

// Relative to the current folder unless that climbs two levels or more. From /work/build,
// /work/bench/x becomes ../bench/x, while /opt/x would be ../../opt/x and is printed in full.
std::string shortPath(const fs::path &path)
{
    const fs::path relative = path.lexically_relative(fs::current_path());
    const std::string text = relative.empty() ? path.string() : relative.string();
    return text.rfind("../../", 0) == 0 ? path.string() : text;
}

void usage()
{
    std::printf(
        "usage: startup_timing [options] --bare BARE_WINDOW [LABEL=]PROGRAM...\n"
        "  Times each PROGRAM (an executable in its program folder) and the bare window from\n"
        "  fork to their windows shown on the X display, in alternation.\n"
        "  --runs N        runs of each program (15)\n"
        "  --title TEXT    the title of the start window (lumiket's)\n"
        "  --timeout S     seconds a run may take to show the start window (30)\n"
        "  --no-paint      do not wait for the start window's first drawing\n"
        "  --csv FILE      every run, one line each\n"
        "  --jokes N       also each PROGRAM with a jokes file of N jokes in its folder\n"
        "  -v              print every run\n"
        "  Without DISPLAY an Xvfb of its own is started, where there is one.\n");
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    std::vector<std::pair<std::string, std::string>> named;   // label, path
    std::string bare;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it as an option of its own.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                fail(arg + " needs a value");
            return argv[++i];
        };
        // atoi gives 0 for text that is no number, and the max turns that and negative counts into
        // one run.
        if (arg == "--runs")
            options.runs = std::max(1, std::atoi(value().c_str()));
        else if (arg == "--title")
            options.title = value();
        else if (arg == "--timeout")
            options.timeoutSeconds = std::atof(value().c_str());
        else if (arg == "--csv")
            options.csv = value();
        else if (arg == "--jokes")
            options.jokes = std::max(0, std::atoi(value().c_str()));
        else if (arg == "--bare")
            bare = value();
        else if (arg == "--no-paint")
            options.paint = false;
        else if (arg == "-v")
            options.verbose = true;
        else if (arg == "-h" || arg == "--help") {
            usage();
            return 0;
        } else if (!arg.empty() && arg[0] == '-')
            fail("unknown option " + arg);
        else {
            // An '=' separates a label only if it comes before the first slash: "old=build/app/x"
            // has the label "old", while "./a=b/x" is a plain path.
            const size_t equals = arg.find('=');
            if (equals != std::string::npos && arg.find('/') > equals)
                named.emplace_back(arg.substr(0, equals), arg.substr(equals + 1));
            else
                named.emplace_back("", arg);
        }
    }
    if (bare.empty() && named.empty()) {
        usage();
        return 2;
    }

    // Installed before any child is started, so that an interrupted run leaves none behind.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // Writing to a closed X connection then returns an error, which Display::broken() shows,
    // instead of ending the tool.
    std::signal(SIGPIPE, SIG_IGN);
    std::atexit(endChildren);

    const char *display = std::getenv("DISPLAY");
    if (!display || !*display) {
        // Nothing was timed, yet the exit code is 0: a machine without X does not count as a
        // failure.
        if (!startXvfb()) {
            std::printf("startup_timing: no X display and no Xvfb: the start-up is not timed\n");
            return 0;
        }
    }

    // An array and not a literal, because mkdtemp writes the chosen name over the X's.
    char scratchTemplate[] = "/tmp/startup-timing-XXXXXX";
    if (!mkdtemp(scratchTemplate))
        fail("cannot make a scratch folder");
    const fs::path scratch = scratchTemplate;
    scratchFolder = scratch;

    std::vector<Program> programs;
    // The bare window, if given, has to be the first entry: later loops start at 1 to skip it, and
    // the ratios divide by entry 0. It is run where it lies, without a copy.
    if (!bare.empty()) {
        Program program;
        if (!fs::is_regular_file(bare))
            fail(bare + " is no program");
        // Made absolute because the child changes its folder before it executes the program.
        program.executable = fs::absolute(bare).lexically_normal();
        program.source = program.executable;
        program.folder = program.executable.parent_path();
        program.label = program.executable.filename().string();
        program.bare = true;
        program.log = scratch / "bare.log";
        programs.push_back(program);
    }
    for (size_t i = 0; i < named.size(); ++i) {
        Program program;
        // The folder the executable is given in, even where the executable is a link.
        const fs::path original = fs::absolute(named[i].second).lexically_normal();
        if (!fs::is_regular_file(original))
            fail(named[i].second + " is no program");
        program.source = original;
        program.label = named[i].first.empty() ? original.filename().string() : named[i].first;
        program.folder = scratch / ("program" + std::to_string(i + 1));
        fs::create_directories(program.folder);
        for (const fs::directory_entry &entry : fs::directory_iterator(original.parent_path())) {
            // UserData/ is left out, so the first start begins without any user's data and the
            // original folder is not written to.
            if (entry.path().filename() != "UserData")
                fs::copy(entry.path(), program.folder / entry.path().filename(), fs::copy_options::recursive);
        }
        program.executable = program.folder / original.filename();
        program.userDataCopy = scratch / ("program" + std::to_string(i + 1) + ".UserData");
        program.log = scratch / ("program" + std::to_string(i + 1) + ".log");
        programs.push_back(program);
    }
    if (options.jokes > 0) {
        // Fixed before the loop appends to the list, or the entries with jokes would be given
        // copies of their own in turn.
        const size_t given = programs.size();
        for (size_t i = bare.empty() ? 0 : 1; i < given; ++i) {
            // A copy and not a reference: push_back below may move the entries.
            Program program = programs[i];
            const std::string name = program.folder.filename().string() + "-jokes";
            program.label += ", " + std::to_string(options.jokes) + " jokes";
            program.folder = scratch / name;
            fs::copy(programs[i].folder, program.folder, fs::copy_options::recursive);
            fs::create_directories(program.folder / "Data");
            // The stream is a temporary that closes at the end of this statement, so the file is
            // complete before a program reads it. It replaces the jokes file copied with the
            // folder.
            std::ofstream(program.folder / "Data" / "4.res", std::ios::binary | std::ios::trunc)
                << generatedJokes(options.jokes);
            program.executable = program.folder / program.source.filename();
            program.userDataCopy = scratch / (name + ".UserData");
            program.log = scratch / (name + ".log");
            programs.push_back(program);
        }
    }
    // Labels alike (two lumikets) get the folder they were given in.
    for (size_t i = bare.empty() ? 0 : 1; i < programs.size(); ++i) {
        for (size_t j = 0; j < programs.size(); ++j) {
            if (j != i && programs[j].label == programs[i].label) {
                programs[i].label += " (" + shortPath(programs[i].source.parent_path()) + ")";
                break;
            }
        }
    }

    // Made after DISPLAY is settled. It goes when main returns, before the exit handler ends an
    // Xvfb of ours.
    Display x;
    if (options.paint && !x.hasDamage())
        std::printf("The X server has no Damage extension: no paint times.\n");

    // The first start of each: untimed, it warms the caches and lays out UserData/.
    for (Program &program : programs) {
        if (!program.bare)
            fs::remove_all(program.folder / "UserData");
        const Run warm = timeOnce(x, program, options);
        // A program that cannot show its window once is not worth timing, so the tool gives up
        // here with code 1; failures in later runs are only counted.
        if (!warm.ok) {
            std::fprintf(stderr, "startup_timing: %s: %s; its output:\n%s", program.label.c_str(), warm.failure.c_str(),
                         tail(program.log, 20).c_str());
            return 1;
        }
        // The program has been killed and reaped by now, so the folder no longer changes while it
        // is copied.
        if (!program.bare && fs::exists(program.folder / "UserData"))
            fs::copy(program.folder / "UserData", program.userDataCopy, fs::copy_options::recursive);
    }

    // Parallel to programs: runs[i] holds the runs of programs[i], failed ones included.
    std::vector<std::vector<Run>> runs(programs.size());
    std::ofstream csv;
    if (!options.csv.empty()) {
        csv.open(options.csv);
        csv << "program,run,first_window_ms,start_window_ms,painted_ms,vm_hwm_kb,vm_rss_kb,painted_vm_hwm_kb\n";
    }
    int failures = 0;
    for (int round = 0; round < options.runs; ++round) {
        // Each round in the other order, so that neither always follows the other.
        std::vector<size_t> order(programs.size());
        // With three programs, even rounds go 0, 1, 2 and odd ones 2, 1, 0.
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = round % 2 ? order.size() - 1 - i : i;
        for (const size_t index : order) {
            const Program &program = programs[index];
            const Run run = timeOnce(x, program, options);
            runs[index].push_back(run);
            if (!run.ok) {
                ++failures;
                std::fprintf(stderr, "startup_timing: %s, run %d: %s; its output:\n%s", program.label.c_str(),
                             round + 1, run.failure.c_str(), tail(program.log, 20).c_str());
            }
            if (options.verbose)
                std::printf("%-16s run %2d: first window %7.1f ms, start window %7.1f ms, painted %7.1f ms, "
                            "peak %6.1f MB\n",
                            program.label.c_str(), round + 1, run.firstMs, run.startMs, run.paintedMs,
                            double(run.memory.hwmKb) / 1024.0);
            // Failed runs are written as well; a time not measured appears as nan and a memory
            // value not read as -1.
            if (csv.is_open())
                csv << program.label << ',' << round + 1 << ',' << run.firstMs << ',' << run.startMs << ','
                    << run.paintedMs << ',' << run.memory.hwmKb << ',' << run.memory.rssKb << ','
                    << run.paintedMemory.hwmKb << '\n';
        }
    }

    std::printf("Start-up on X display %s%s, %d runs each, in alternation; times from the fork:\n",
                std::getenv("DISPLAY"), xvfbPid > 0 ? " (an Xvfb of its own)" : "", options.runs);
    // Filled with one entry per program in the same order, so that the ratios below can use the
    // program's index.
    std::vector<Summary> startTimes, paintTimes, memories, paintedMemories;
    for (size_t i = 0; i < programs.size(); ++i) {
        std::vector<double> first, startWindow, painted, hwm, paintedHwm;
        for (const Run &run : runs[i]) {
            if (!run.ok)
                continue;
            first.push_back(run.firstMs);
            startWindow.push_back(run.startMs);
            painted.push_back(run.paintedMs);
            hwm.push_back(double(run.memory.hwmKb) / 1024.0);
            // A value not read becomes NAN, which summarise drops; as a number, -1 would pull the
            // median down.
            paintedHwm.push_back(run.paintedMemory.hwmKb < 0 ? NAN : double(run.paintedMemory.hwmKb) / 1024.0);
        }
        std::printf("%s (%s)%s\n", programs[i].label.c_str(),
                    shortPath(programs[i].source).c_str(),
                    programs[i].bare ? ", the bare window" : "");
        const Summary firstSummary = summarise(first);
        startTimes.push_back(summarise(startWindow));
        paintTimes.push_back(summarise(painted));
        memories.push_back(summarise(hwm));
        // For the bare window the first window is the start window, so the line would only repeat
        // the next one.
        if (!programs[i].bare)
            printLine("first window", firstSummary, "ms");
        printLine("start window", startTimes.back(), "ms");
        printLine("painted", paintTimes.back(), "ms");
        printLine("peak memory", memories.back(), "MB");
        paintedMemories.push_back(summarise(paintedHwm));
        printLine("  when painted", paintedMemories.back(), "MB");
    }
    // Ratios of medians: 300 ms against 100 ms prints 3.00 x. A median without any measured run is
    // NAN, and so is its ratio.
    if (!bare.empty()) {
        for (size_t i = 1; i < programs.size(); ++i) {
            std::printf("%s / %s: start window %.2f x, painted %.2f x, peak memory %.2f x (when painted %.2f x)\n",
                        programs[i].label.c_str(), programs[0].label.c_str(),
                        startTimes[i].median / startTimes[0].median, paintTimes[i].median / paintTimes[0].median,
                        memories[i].median / memories[0].median,
                        paintedMemories[i].median / paintedMemories[0].median);
        }
    }
    // 1 if any timed run failed, though the report is printed all the same; 2 is kept for wrong
    // usage and for fail().
    return failures ? 1 : 0;
}
