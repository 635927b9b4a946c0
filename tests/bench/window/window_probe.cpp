// The game as a player meets it: the release program started in its real window on an X server of its
// own (Xvfb, 1024 x 768), clicked through XTest, its screen watched through XShm. It reports, as medians
// over its runs: the processor time while nothing happens at the main menu and in a battle waiting for a
// click; the time from a click on STR/TAC to the first changed pixel of the map box, from a click on a
// unit to its frame, and from a move order to the frame after the move (its pauses left out); the time
// from exec to the main menu's first frame beyond the start screen's hold; and the peak resident memory
// in a small battle and in the largest shipped battle.
//
//   bench_window_probe PROGRAM GAME_FOLDER [RUNS]
//
// A measuring tool, not a test: it fails only when it cannot reach the screens it measures.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

void SleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The start screen stays up this long from its first frame (its loading runs within that time); the
// start-up figure is what lies beyond it.
constexpr double kStartScreenHoldMs = 2500;
// A one-cell move of a player ship ends with a pause of 200 ms, which the game's pause ends 15 ms early.
constexpr double kMovePauseMs = 185;

// A part of the screen read through shared memory.
class Area {
  public:
    Area(Display* dpy, int x, int y, int w, int h) : dpy_(dpy), x_(x), y_(y), w_(w), h_(h) {
        const int screen = XDefaultScreen(dpy);
        image_ = XShmCreateImage(dpy, XDefaultVisual(dpy, screen), unsigned(XDefaultDepth(dpy, screen)),
                                 ZPixmap, nullptr, &shm_, unsigned(w), unsigned(h));
        if (!image_ || image_->bits_per_pixel != 32)
            throw std::runtime_error("the X server's screen is not 32 bits");
        shm_.shmid =
            shmget(IPC_PRIVATE, std::size_t(image_->bytes_per_line) * std::size_t(h), IPC_CREAT | 0600);
        shm_.shmaddr = image_->data = static_cast<char*>(shmat(shm_.shmid, nullptr, 0));
        shm_.readOnly = False;
        XShmAttach(dpy, &shm_);
        XSync(dpy, False);
        shmctl(shm_.shmid, IPC_RMID, nullptr);
    }
    ~Area() {
        XShmDetach(dpy_, &shm_);
        image_->data = nullptr;
        XDestroyImage(image_);
        shmdt(shm_.shmaddr);
    }
    Area(const Area&) = delete;
    Area& operator=(const Area&) = delete;

    void Grab() { XShmGetImage(dpy_, XDefaultRootWindow(dpy_), image_, x_, y_, AllPlanes); }
    // 0xRRGGBB at screen coordinates inside the area.
    std::uint32_t Pixel(int x, int y) const {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image_->data + std::ptrdiff_t(y - y_) *
                                                                                    image_->bytes_per_line);
        return row[x - x_] & 0xFFFFFF;
    }
    std::vector<std::uint32_t> Pixels() const {
        std::vector<std::uint32_t> out;
        out.reserve(std::size_t(w_) * std::size_t(h_));
        for (int y = y_; y < y_ + h_; ++y)
            for (int x = x_; x < x_ + w_; ++x)
                out.push_back(Pixel(x, y));
        return out;
    }
    int Count(const std::function<bool(std::uint32_t)>& test) const {
        int n = 0;
        for (int y = y_; y < y_ + h_; ++y)
            for (int x = x_; x < x_ + w_; ++x)
                n += test(Pixel(x, y)) ? 1 : 0;
        return n;
    }
    // Writes the area as a PPM picture (what the screen showed when the probe lost its way).
    void Save(const std::string& path) const {
        std::ofstream out(path, std::ios::binary);
        out << "P6\n" << w_ << " " << h_ << "\n255\n";
        for (int y = y_; y < y_ + h_; ++y)
            for (int x = x_; x < x_ + w_; ++x) {
                const std::uint32_t p = Pixel(x, y);
                const char rgb[3] = {char(p >> 16), char((p >> 8) & 0xFF), char(p & 0xFF)};
                out.write(rgb, 3);
            }
    }
    int Differing(const std::vector<std::uint32_t>& before) const {
        int n = 0;
        std::size_t i = 0;
        for (int y = y_; y < y_ + h_; ++y)
            for (int x = x_; x < x_ + w_; ++x)
                n += Pixel(x, y) != before[i++] ? 1 : 0;
        return n;
    }

  private:
    Display* dpy_;
    int x_, y_, w_, h_;
    XShmSegmentInfo shm_{};
    XImage* image_ = nullptr;
};

double Median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Processor time of a process and all its threads, in milliseconds.
double CpuMs(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t close = all.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream rest(all.substr(close + 2));
    std::string field;
    double user = 0, system = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) user = std::stod(field);
        if (i == 15) system = std::stod(field);
    }
    return (user + system) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

double PeakRssMb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return -1;
}

struct Figures {
    std::vector<double> idleMenu, idleBattle, viewSwitch, unitClick, moveOrder, moveFirstFrame, startUp,
        rssSmall, rssLargest;
};

class Session {
  public:
    Session(Display* dpy, std::string display, std::string program, std::string game)
        : dpy_(dpy),
          display_(std::move(display)),
          program_(std::move(program)),
          game_(std::move(game)),
          top_(dpy, 0, 0, 32, 32),
          screen_(dpy, 0, 0, 1024, 768),
          mapStrip_(dpy, 0, 370, 756, 8),
          unitName_(dpy, 760, 216, 150, 16),
          moveCells_(dpy, 42, 294, 42, 84) {}

    ~Session() { Stop(); }
    // The screen as it is now, into the working folder.
    void SaveScreen(const std::string& name) {
        screen_.Grab();
        screen_.Save(name);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Starts the program; returns the time from exec to the main menu's first frame.
    double Start() {
        const Clock::time_point t0 = Clock::now();
        if (std::getenv("PROBE_TRACE"))
            std::fprintf(stderr, "%.1f probe exec\n",
                         std::chrono::duration<double, std::milli>(t0.time_since_epoch()).count());
        pid_ = fork();
        if (pid_ == 0) {
            if (chdir(game_.c_str()) != 0) _exit(127);
            setenv("DISPLAY", display_.c_str(), 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            execl(program_.c_str(), program_.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        while (MsSince(t0) < 60000) {
            top_.Grab();
            if (Menu()) return MsSince(t0);
            Alive();
        }
        throw std::runtime_error("the main menu never came");
    }

    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        for (int i = 0; i < 100; ++i) {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = 0;
                return;
            }
            SleepMs(50);
        }
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

    // Percent of one core while nothing happens, over `ms`.
    double Idle(int ms) {
        const double before = CpuMs(pid_);
        const Clock::time_point t0 = Clock::now();
        SleepMs(ms);
        return 100.0 * (CpuMs(pid_) - before) / MsSince(t0);
    }
    double PeakRss() const { return PeakRssMb(pid_); }

    // From the main menu to a battle waiting for its first click: `mission` chooses NEW MISSION over
    // DEATH MATCH, `row` the game in the side selection.
    void ToBattle(bool mission, int row) {
        Click(86, mission ? 65 : 170);
        WaitFor("the difficulty", [&] { return Grey(450, 660); });
        Click(512, 655);
        SleepMs(1000);
        Click(184, 133);
        SleepMs(300);
        for (int r = 1; r < row; ++r) {
            Key(XK_Down);
            SleepMs(30);
        }
        SleepMs(500);
        Click(810, 660);
        WaitFor("the briefing", [&] {
            return screen_.Count([](std::uint32_t p) { return p == 0xFFFF00; }) > 30 &&
                   Grey(450, 660) == false;
        });
        SleepMs(1000);
        screen_.Grab();
        const std::vector<std::uint32_t> briefing = screen_.Pixels();
        Click(844, 646);
        WaitFor("the scenario picture", [&] { return screen_.Differing(briefing) > 20000; });
        SleepMs(500);
        Click(512, 400);
        WaitFor(
            "the turn status", [&] { return Grey(345, 488); }, 120000);
        SleepMs(500);
        Key(XK_Escape);
        WaitFor("the battle", [&] { return !Grey(345, 488) && HqEnabled(); });
    }

    // Click to the first frame in which more than `least` pixels of `area` changed. The areas watched
    // are small: reading the whole screen while the game presents would hold up the X server that both
    // use, and slow what is measured.
    double ClickToChange(int x, int y, Area& area, int least) {
        PointAt(x, y);
        area.Grab();
        const std::vector<std::uint32_t> before = area.Pixels();
        const Clock::time_point t0 = Press(1);
        while (MsSince(t0) < 5000) {
            area.Grab();
            if (area.Differing(before) > least) return Seen(t0, "click");
        }
        SaveScreen("window_probe_failure.ppm");
        throw std::runtime_error("a click changed nothing on the screen (window_probe_failure.ppm)");
    }

    // STR or TAC: the map box drawn in the other view.
    double SwitchView() { return ClickToChange(893, 478, mapStrip_, 100); }

    // A click on an empty cell of the sea selects the next unit of the player, and when none is in view
    // centres the view on the first: the player's ships stand at the west edge of the first death match.
    void SelectFirstUnit() {
        Click(400, 100);
        SleepMs(800);
    }

    // A click on the second destroyer, in the cell beside the first: the time to its name in the panel.
    double ClickOnUnit() {
        const double ms = ClickToChange(63, 358, unitName_, 10);
        // Its blinking box in the corner of its cell shows that the click selected it.
        const Clock::time_point t0 = Clock::now();
        while (MsSince(t0) < 1500) {
            moveCells_.Grab();
            if (moveCells_.Pixel(45, 339) == 0xFFFF00 || moveCells_.Pixel(43, 337) == 0xFFFF00) return ms;
            SleepMs(20);
        }
        SaveScreen("window_probe_failure.ppm");
        throw std::runtime_error(
            "the click on the second destroyer did not select it (window_probe_failure.ppm)");
    }

    // A right click on the cell north of the selected destroyer: the time to the move's first frame (the
    // ship drawn in its new cell), and to the frame after the move, which names the next ship in the
    // panel, less the move's own pause.
    std::pair<double, double> MoveOrder() {
        PointAt(63, 316);
        moveCells_.Grab();
        unitName_.Grab();
        const std::vector<std::uint32_t> cells = moveCells_.Pixels(), name = unitName_.Pixels();
        const Clock::time_point t0 = Press(3);
        double first = -1;
        while (MsSince(t0) < 5000) {
            if (first < 0) {
                moveCells_.Grab();
                if (moveCells_.Differing(cells) > 100) first = MsSince(t0);
            }
            unitName_.Grab();
            if (unitName_.Differing(name) > 10) {
                const double after = Seen(t0, "move");
                return {first < 0 ? after : first, after - kMovePauseMs};
            }
        }
        SaveScreen("window_probe_failure.ppm");
        throw std::runtime_error("the move order did not lead to the next ship (window_probe_failure.ppm)");
    }

    void Click(int x, int y, unsigned button = 1) {
        PointAt(x, y);
        Press(button);
        XSync(dpy_, False);
    }

  private:
    // The pointer moved there, and what the move shows given time to pass.
    void PointAt(int x, int y) {
        XTestFakeMotionEvent(dpy_, -1, x, y, 0);
        XSync(dpy_, False);
        SleepMs(150);
    }
    // A press and release, sent together; the time they leave for the X server.
    Clock::time_point Press(unsigned button) {
        XTestFakeButtonEvent(dpy_, button, True, 0);
        XTestFakeButtonEvent(dpy_, button, False, 0);
        const Clock::time_point t0 = Clock::now();
        XFlush(dpy_);
        return t0;
    }
    static double Seen(Clock::time_point t0, const char* what) {
        const double ms = MsSince(t0);
        if (std::getenv("PROBE_TRACE"))
            std::fprintf(stderr, "%.1f probe %s, seen after %.1f ms\n",
                         std::chrono::duration<double, std::milli>(t0.time_since_epoch()).count(), what, ms);
        return ms;
    }
    void Alive() const {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) throw std::runtime_error("the program ended");
    }
    bool Menu() const { return top_.Pixel(28, 12) == 0xFFFF00 && top_.Pixel(12, 18) != 0xFFFF00; }
    bool Grey(int x, int y) const { return screen_.Pixel(x, y) == 0xD4D0C8; }
    bool HqEnabled() const {
        int black = 0;
        for (int y = 472; y < 484; ++y)
            for (int x = 923; x < 953; ++x)
                black += screen_.Pixel(x, y) == 0 ? 1 : 0;
        return black > 10;
    }
    void Key(KeySym sym) {
        const KeyCode code = XKeysymToKeycode(dpy_, sym);
        XTestFakeKeyEvent(dpy_, code, True, 0);
        XTestFakeKeyEvent(dpy_, code, False, 0);
        XSync(dpy_, False);
    }
    void WaitFor(const char* what, const std::function<bool()>& seen, int timeoutMs = 60000) {
        const Clock::time_point t0 = Clock::now();
        while (MsSince(t0) < timeoutMs) {
            screen_.Grab();
            if (seen()) return;
            Alive();
            SleepMs(50);
        }
        SaveScreen("window_probe_failure.ppm");
        throw std::runtime_error(std::string("never saw ") + what + " (window_probe_failure.ppm)");
    }

    Display* dpy_;
    std::string display_, program_, game_;
    Area top_, screen_, mapStrip_, unitName_, moveCells_;
    pid_t pid_ = 0;
};

// An X server of our own, on the first display number from 140 on that no other server holds.
struct Server {
    pid_t pid = 0;
    std::string display;
    Server() {
        for (int n = 140; n < 240 && display.empty(); ++n) {
            const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
            if (access(lock.c_str(), F_OK) == 0) continue;
            pid = fork();
            if (pid == 0) {
                const int quiet = open("/dev/null", O_WRONLY);
                if (quiet >= 0) dup2(quiet, 2);
                const std::string name = ":" + std::to_string(n);
                execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                       static_cast<char*>(nullptr));
                _exit(127);
            }
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            for (int i = 0; i < 200; ++i) {
                if (waitpid(pid, nullptr, WNOHANG) == pid) {
                    pid = 0;
                    break;  // taken meanwhile, or no Xvfb at all
                }
                if (access(socket.c_str(), F_OK) == 0) {
                    display = ":" + std::to_string(n);
                    break;
                }
                SleepMs(25);
            }
        }
        if (display.empty())
            throw std::runtime_error("Xvfb did not start (scripts/install-deps --check installs it)");
    }
    ~Server() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
};

double LoadAverage() {
    std::ifstream in("/proc/loadavg");
    double one = 0;
    in >> one;
    return one;
}

void Report(const char* name, const std::vector<double>& v, const char* unit, double goal) {
    std::printf("%-58s %8.1f %-4s (goal under %g; %zu samples:", name, Median(v), unit, goal, v.size());
    for (double x : v)
        std::printf(" %.1f", x);
    std::printf(")\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROGRAM GAME_FOLDER [RUNS]\n", argv[0]);
        return 2;
    }
    // The program runs in its game folder: both paths are made absolute first.
    char* programPath = realpath(argv[1], nullptr);
    char* gamePath = realpath(argv[2], nullptr);
    if (!programPath || !gamePath) {
        std::fprintf(stderr, "bench_window_probe: no such program or folder\n");
        return 2;
    }
    const std::string program = programPath, game = gamePath;
    std::free(programPath);
    std::free(gamePath);
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    try {
        Server server;
        Display* dpy = XOpenDisplay(server.display.c_str());
        if (!dpy) throw std::runtime_error("cannot open the display " + server.display);
        int eventBase = 0, errorBase = 0, major = 0, minor = 0;
        if (!XTestQueryExtension(dpy, &eventBase, &errorBase, &major, &minor) || !XShmQueryExtension(dpy))
            throw std::runtime_error("the X server lacks XTest or XShm");
        const double loadBefore = LoadAverage();
        Figures f;
        for (int run = 1; run <= runs; ++run) {
            {
                // A small battle: the first death match.
                Session s(dpy, server.display, program, game);
                f.startUp.push_back(s.Start() - kStartScreenHoldMs);
                SleepMs(1000);
                f.idleMenu.push_back(s.Idle(5000));
                s.ToBattle(false, 1);
                SleepMs(2000);
                f.idleBattle.push_back(s.Idle(5000));
                for (int i = 0; i < 2; ++i) {
                    f.viewSwitch.push_back(s.SwitchView());  // STR
                    SleepMs(400);
                    f.viewSwitch.push_back(s.SwitchView());  // TAC
                    SleepMs(400);
                }
                s.SelectFirstUnit();
                f.unitClick.push_back(s.ClickOnUnit());
                SleepMs(600);
                const auto [first, after] = s.MoveOrder();
                f.moveFirstFrame.push_back(first);
                f.moveOrder.push_back(after);
                SleepMs(500);
                f.rssSmall.push_back(s.PeakRss());
            }
            {
                // The largest shipped battle: NORMANDY, the 75th mission.
                Session s(dpy, server.display, program, game);
                s.Start();
                s.ToBattle(true, 75);
                SleepMs(1000);
                s.SwitchView();
                SleepMs(500);
                s.SwitchView();
                SleepMs(500);
                f.rssLargest.push_back(s.PeakRss());
            }
            std::fprintf(stderr, "run %d of %d done\n", run, runs);
        }
        XCloseDisplay(dpy);
        std::printf(
            "the real program in its window under Xvfb 1024x768, %d runs, load average %.1f to %.1f on %ld "
            "cores\n",
            runs, loadBefore, LoadAverage(), sysconf(_SC_NPROCESSORS_ONLN));
        Report("CPU while nothing happens, main menu", f.idleMenu, "%", 3);
        Report("CPU while nothing happens, battle waiting for a click", f.idleBattle, "%", 3);
        Report("click on STR/TAC to the first changed pixel of the map box", f.viewSwitch, "ms", 5);
        Report("click on a unit to its frame", f.unitClick, "ms", 5);
        Report("move order to its first frame", f.moveFirstFrame, "ms", 5);
        Report("move order to the frame after the move, pauses left out", f.moveOrder, "ms", 5);
        Report("exec to the main menu, beyond the start screen's hold", f.startUp, "ms", 300);
        Report("peak resident memory, a small battle", f.rssSmall, "MB", 100);
        Report("peak resident memory, the largest shipped battle", f.rssLargest, "MB", 100);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_window_probe: %s\n", e.what());
        return 1;
    }
    return 0;
}
