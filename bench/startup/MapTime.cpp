// Starts a program and times it from exec to the first map of a top-level window whose title starts
// with the given text; then asks that window to close (WM_DELETE_WINDOW) and waits for the program
// to end. Usage: maptime <title> <program> [arguments...]
// Prints "<ms to the map> <CPU ms the program used until then> <ms from the close to the end>";
// fails if the window does not map, or the program does not end with status 0, within 60 s.
#include <X11/Xlib.h>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr double LimitMs = 60000;

double NowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

std::string Title(Display *display, Window window)
{
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char *data = nullptr;
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, AnyPropertyType, &type, &format, &items,
                           &after, &data) == Success && data) {
        title.assign(reinterpret_cast<char *>(data), items);
        XFree(data);
    }
    return title;
}

// Waits for the display's next event until the deadline; false once it has passed.
bool NextEvent(Display *display, XEvent &event, double deadline)
{
    while (!XPending(display)) {
        const double left = deadline - NowMs();
        if (left <= 0)
            return false;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left) + 1);
    }
    XNextEvent(display, &event);
    return true;
}

void Close(Display *display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// Waits for the child to end until the deadline; its wait status, or -1 if it is still running.
int WaitEnd(pid_t child, double deadline)
{
    for (;;) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            return status;
        if (NowMs() > deadline)
            return -1;
        usleep(1000);
    }
}

// The CPU time all threads of the process have used so far, in milliseconds (the scheduler's count,
// which a loaded machine does not inflate the way it does wall-clock time).
double CpuMs(pid_t process)
{
    const std::string tasks = "/proc/" + std::to_string(process) + "/task";
    double nanoseconds = 0;
    if (DIR *folder = opendir(tasks.c_str())) {
        while (const dirent *task = readdir(folder)) {
            double running = 0;
            if (task->d_name[0] != '.' && std::ifstream(tasks + '/' + task->d_name + "/schedstat") >> running)
                nanoseconds += running;
        }
        closedir(folder);
    }
    return nanoseconds / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: maptime <title> <program> [arguments...]\n");
        return 2;
    }
    const std::string wanted = argv[1];
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "maptime: cannot open the display\n");
        return 1;
    }
    // Without a window manager the program's top-level windows are children of the root, whose
    // map notifications come here; selected before the start so that none is missed.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = NowMs();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        std::perror("maptime: exec");
        _exit(127);
    }
    Window mapped = None;
    XEvent event{};
    while (mapped == None && NextEvent(display, event, start + LimitMs)) {
        if (event.type == MapNotify && Title(display, event.xmap.window).rfind(wanted, 0) == 0)
            mapped = event.xmap.window;
    }
    const double mappedAt = NowMs();
    const double cpu = CpuMs(child);
    if (mapped == None) {
        std::fprintf(stderr, "maptime: no window titled '%s' mapped\n", wanted.c_str());
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return 1;
    }
    Close(display, mapped);
    const int status = WaitEnd(child, mappedAt + LimitMs);
    const double endedAt = NowMs();
    if (status == -1) {
        std::fprintf(stderr, "maptime: the program did not end after the close\n");
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return 1;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "maptime: the program ended with status %d\n", status);
        return 1;
    }
    std::printf("%.2f %.2f %.2f\n", mappedAt - start, cpu, endedAt - mappedAt);
    XCloseDisplay(display);
    return 0;
}
