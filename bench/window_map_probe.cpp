// Starts a program and watches the X display for its windows appearing. At
// each top-level window mapped it prints the time since the program was
// started, the CPU time the program has used so far and its peak resident
// memory so far; after the given number of windows it ends the program.
//
//   window_map_probe WINDOWS PROGRAM [ARGUMENT...]
//
// prints one line per window:  window 1 wall_us=... cpu_us=... peak_kib=...
// The display should show nothing else meanwhile: any window mapped counts.

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto GiveUpAfter = std::chrono::seconds(30);

// Time on a CPU of every thread of the process, in microseconds.
long long cpuMicroseconds(pid_t pid)
{
    long long nanoseconds = 0;
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long onCpu = 0;
        if (schedstat >> onCpu)
            nanoseconds += onCpu;
    }
    return nanoseconds / 1000;
}

// The process's peak resident set, in KiB.
long long peakKibibytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atoll(line.c_str() + 6);
    }
    return -1;
}

pid_t start(char* argv[])
{
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv);
        std::perror(argv[0]);
        _exit(127);
    }
    return pid;
}

struct FreeEvent {
    void operator()(xcb_generic_event_t* event) const { std::free(event); }
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::cerr << "usage: window_map_probe WINDOWS PROGRAM [ARGUMENT...]\n";
        return 2;
    }
    const int windowsWanted = std::atoi(argv[1]);

    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::cerr << "window_map_probe: cannot open the display\n";
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so that the watch is in place before the program starts.
    if (auto* failed = xcb_request_check(connection,
            xcb_change_window_attributes_checked(connection, screens.data->root, XCB_CW_EVENT_MASK, &mask))) {
        std::free(failed);
        std::cerr << "window_map_probe: cannot watch the root window\n";
        return 2;
    }

    const Clock::time_point started = Clock::now();
    const pid_t pid = start(argv + 2);
    if (pid < 0) {
        std::perror("fork");
        return 2;
    }

    int windowsSeen = 0;
    pollfd display{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (windowsSeen < windowsWanted && Clock::now() - started < GiveUpAfter) {
        std::unique_ptr<xcb_generic_event_t, FreeEvent> event(xcb_poll_for_event(connection));
        if (!event) {
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                std::cerr << "window_map_probe: the program ended before its windows appeared\n";
                return 1;
            }
            poll(&display, 1, 50);
            continue;
        }
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
            continue;
        // Menus and tooltips pass the window manager by; they are no windows here.
        if (reinterpret_cast<xcb_map_notify_event_t*>(event.get())->override_redirect)
            continue;
        const auto wall = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started);
        ++windowsSeen;
        std::cout << "window " << windowsSeen << " wall_us=" << wall.count() << " cpu_us=" << cpuMicroseconds(pid)
                  << " peak_kib=" << peakKibibytes(pid) << std::endl;
    }

    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(connection);
    return windowsSeen == windowsWanted ? 0 : 1;
}
