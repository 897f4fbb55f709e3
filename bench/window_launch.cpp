// zarvolun-window-launch [--shot FILE.ppm] [--timeout SECONDS] [--memory [road | duel] | --panel [NAME]] -- GAME
//                        [ARGUMENTS...]
//
// Starts the game on the present X display and prints the milliseconds from starting its process to the first time
// that its window's pixels show the start button's gold. The window is read every 2 ms, the way a player's eye would
// see it, so the figure includes everything: loading the program, the tables, the renderer and the first frames.
//
// With --memory it then presses the button, as a player would, and prints what the game holds in memory on the hub,
// and in the endless road's battle started from the hub's button and its popup, from its 10th to its 20th second and
// again from its 50th to its 60th, after its first stage clear has greyed its pause button, with the longest of the
// window's frames, and the frames that decoded pictures to draw them, from its first second to its 20th, where the
// monsters of its waves, its boss and his minions first come, and from then to its 60th, where the next map's monsters
// come after the clear; or, with `duel`, in a 1:1
// duel started from the arena's button, whose pause button is grey throughout, from its 5th to its 13th second: the
// resident megabytes, as the mean of a reading every tenth of a second over each, and the most that the process ever
// held. The presses are where those buttons stand in a window of 540 by 960, or of its shape. At the end of each
// reading it asks the game for its account of the heaps and textures and prints it (with the longest first upload of a
// texture made in memory, as a new page of letters is, and the faults it took), with what the process's map holds
// resident by kind: the libraries (the largest by name), other files, and memory of no file. A shot is then taken in
// the battle, and one on the hub.
//
// With --panel it presses the button and, on the hub, the options' button (or, with a NAME, the tab of that hub panel:
// varesh, gear, forge, prepare, artifact or shop), and prints the milliseconds from the tap's release to the first
// frame that shows the panel over the middle of the window; then it closes it, waits two minutes and a little more, as
// long as the window keeps a picture undrawn, and opens it again. With each opening
// goes the longest of the window's frames from the tap to a second after the options showed, and where it went, from
// the game's account, after the longest of the hub's frames over the second before the tap.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "process_memory.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kPollEvery = std::chrono::milliseconds(2);
constexpr const char* kWindowTitle = "Zarvolun";

/// The button stands in the middle of the lower third of the start screen: this band of the window holds it whole at
/// every size, and nothing else there is gold before it.
struct Band {
    double left = 0.30, right = 0.70, top = 0.64, bottom = 0.78;
};

/// The warm gold of the button's frame, which neither the background nor the loading text comes near.
bool isGold(unsigned long pixel) {
    const int red = static_cast<int>(pixel >> 16 & 0xff);
    const int green = static_cast<int>(pixel >> 8 & 0xff);
    const int blue = static_cast<int>(pixel & 0xff);
    return red >= 190 && green >= 140 && green <= 215 && blue <= 90 && red - green >= 25;
}

/// A few gold pixels may come from a spark; the button's frame gives hundreds.
constexpr int kGoldPixelsOfTheButton = 150;

/// The game's window, or None while it has none.
Window findWindow(Display* display, Window under) {
    char* name = nullptr;
    if (XFetchName(display, under, &name) && name) {
        const bool found = std::strcmp(name, kWindowTitle) == 0;
        XFree(name);
        XWindowAttributes attributes{};
        if (found && XGetWindowAttributes(display, under, &attributes) && attributes.map_state == IsViewable) {
            return under;
        }
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, under, &root, &parent, &children, &count)) return None;
    Window found = None;
    for (unsigned index = 0; index < count && found == None; ++index) found = findWindow(display, children[index]);
    if (children) XFree(children);
    return found;
}

/// A part of the window, in its pixels from the top left.
struct Area {
    int left, top, width, height;
};

/// The window's pixels in `area`, row by row from its top left; none when the window cannot be read.
std::vector<unsigned long> pixelsOf(Display* display, Window window, const Area& area) {
    XImage* image = XGetImage(display, window, area.left, area.top, static_cast<unsigned>(area.width),
                              static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
    if (!image) return {};
    std::vector<unsigned long> pixels;
    pixels.reserve(static_cast<std::size_t>(area.width) * area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) pixels.push_back(XGetPixel(image, x, y));
    }
    XDestroyImage(image);
    return pixels;
}

/// None when the window is gone: the game may make its window anew when it sets up its renderer.
std::optional<int> goldPixels(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes)) return std::nullopt;
    if (attributes.map_state != IsViewable || attributes.width < 10 || attributes.height < 10) return 0;
    const Band band;
    const int left = static_cast<int>(band.left * attributes.width);
    const int top = static_cast<int>(band.top * attributes.height);
    const int width = static_cast<int>((band.right - band.left) * attributes.width);
    const int height = static_cast<int>((band.bottom - band.top) * attributes.height);
    return static_cast<int>(std::ranges::count_if(pixelsOf(display, window, {left, top, width, height}), isGold));
}

/// The whole window as a PPM, to see what the band was looking at.
void saveShot(Display* display, Window window, const std::string& file) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes)) return;
    const std::vector<unsigned long> pixels = pixelsOf(display, window, {0, 0, attributes.width, attributes.height});
    if (pixels.empty()) return;
    if (FILE* out = std::fopen(file.c_str(), "wb")) {
        std::fprintf(out, "P6\n%d %d\n255\n", attributes.width, attributes.height);
        for (const unsigned long pixel : pixels) {
            const unsigned char rgb[3] = {static_cast<unsigned char>(pixel >> 16),
                                          static_cast<unsigned char>(pixel >> 8), static_cast<unsigned char>(pixel)};
            std::fwrite(rgb, 1, 3, out);
        }
        std::fclose(out);
    }
}

/// The X server's test extension moves the pointer and presses its buttons as a mouse would: a window may ignore
/// events that another client sends it. Its library is loaded when it is needed, so that the launch alone needs none.
class Pointer {
public:
    explicit Pointer(Display* display) : display_(display), library_(dlopen("libXtst.so.6", RTLD_NOW)) {
        if (!library_) return;
        move_ = reinterpret_cast<Move>(dlsym(library_, "XTestFakeMotionEvent"));
        button_ = reinterpret_cast<Button>(dlsym(library_, "XTestFakeButtonEvent"));
    }
    // The library stays loaded: it has hooked itself into the display, which is closed later.

    bool works() const { return move_ && button_; }

    /// A press and release of the first button at a point of the window, in its pixels from the top left. It returns
    /// the moment of the release, and waits a little after it unless asked not to.
    Clock::time_point press(Window window, int x, int y, bool waitAfter = true) {
        int rootX = 0;
        int rootY = 0;
        Window child = None;
        XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &rootX, &rootY, &child);
        move_(display_, DefaultScreen(display_), rootX, rootY, 0);
        XFlush(display_);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        button_(display_, Button1, True, 0);
        XFlush(display_);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        button_(display_, Button1, False, 0);
        XFlush(display_);
        const auto released = Clock::now();
        if (waitAfter) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return released;
    }

private:
    using Move = int (*)(Display*, int screen, int x, int y, unsigned long delay);
    using Button = int (*)(Display*, unsigned button, Bool down, unsigned long delay);

    Display* display_;
    void* library_;
    Move move_ = nullptr;
    Button button_ = nullptr;
};

/// The mean resident size over a while, read every tenth of a second, after a wait for the screen to settle.
double residentAfter(pid_t process, double settleSeconds, double readSeconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(settleSeconds));
    double sum = 0;
    int readings = 0;
    for (const auto end = Clock::now() + std::chrono::duration<double>(readSeconds); Clock::now() < end; ++readings) {
        sum += bench::statusMegabytes("VmRSS", std::to_string(process));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return readings ? sum / readings : 0;
}

/// Resident kilobytes of the process's map by what is mapped: each library, other files, and memory of no file.
struct MapAccount {
    std::map<std::string, long> libraries;
    long otherFiles = 0;
    long noFile = 0;
};

MapAccount accountOfTheMap(pid_t process) {
    MapAccount account;
    std::ifstream smaps("/proc/" + std::to_string(process) + "/smaps");
    std::string mapped;
    for (std::string line; std::getline(smaps, line);) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first.find('-') != std::string::npos && first.back() != ':') {
            // A mapping's header: its range, permissions, offset, device and inode, then what is mapped, if anything.
            std::string skipped;
            for (int field = 0; field < 4; ++field) words >> skipped;
            mapped.clear();
            std::getline(words >> std::ws, mapped);
            continue;
        }
        if (first != "Rss:") continue;
        long kilobytes = 0;
        words >> kilobytes;
        const std::string name = mapped.substr(mapped.rfind('/') + 1);
        if (mapped.starts_with('/') && name.find(".so") != std::string::npos) {
            account.libraries[name] += kilobytes;
        } else if (mapped.starts_with('/')) {
            account.otherFiles += kilobytes;
        } else {
            account.noFile += kilobytes;
        }
    }
    return account;
}

std::string describe(const MapAccount& account) {
    std::vector<std::pair<long, std::string>> largest;
    long libraries = 0;
    for (const auto& [name, kilobytes] : account.libraries) {
        libraries += kilobytes;
        largest.emplace_back(kilobytes, name);
    }
    std::ranges::sort(largest, std::greater{});
    char line[160];
    std::snprintf(line, sizeof line, "mapped resident, MB: libraries %.1f (%zu", libraries / 1024.0,
                  account.libraries.size());
    std::string text = line;
    for (std::size_t index = 0; index < std::min<std::size_t>(4, largest.size()); ++index) {
        std::snprintf(line, sizeof line, "%s %s %.1f", index == 0 ? "; the largest:" : ",",
                      largest[index].second.c_str(), largest[index].first / 1024.0);
        text += line;
    }
    std::snprintf(line, sizeof line, "), other files %.1f, no file %.1f", account.otherFiles / 1024.0,
                  account.noFile / 1024.0);
    return text + line;
}

/// The last line of the game's standard error, in `log`, that starts so.
std::string lastLineOf(const std::string& log, const char* start) {
    std::ifstream lines(log);
    std::string last;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(start)) last = line;
    }
    return last;
}

/// Of the game's account of its frames: the longest frame, and the frames that decoded pictures to draw them.
std::string framesIn(const std::string& account) {
    constexpr std::string_view kLongest = "the longest ";
    const std::size_t longest = account.find(kLongest);
    const std::size_t decoded = account.rfind("; ");
    if (longest == std::string::npos || decoded == std::string::npos) return "none";
    return account.substr(longest, account.find(':', longest) - longest) + account.substr(decoded);
}

/// The game writes its account to its standard error, which goes to `log`, at the frame after it is asked, and the
/// account of its frames in the same write.
std::string accountOfTheGame(pid_t game, const std::string& log) {
    const auto lastAccount = [&log] { return lastLineOf(log, "memory account"); };
    // A build that does not catch the signal would be ended by it.
    const std::string signalsCaught = bench::statusLine("SigCgt", std::to_string(game));
    const unsigned long long caught = signalsCaught.empty() ? 0 : std::stoull(signalsCaught, nullptr, 16);
    if (!(caught >> (SIGUSR1 - 1) & 1)) return "the game gives no account of its memory";
    const std::string before = lastAccount();
    kill(game, SIGUSR1);
    for (const auto end = Clock::now() + std::chrono::seconds(3); Clock::now() < end;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (std::string account = lastAccount(); !account.empty() && account != before) return account;
    }
    return "the game gave no account of its memory";
}

/// The name of another shot beside `shot`: `mark` goes before its extension, or at its end when it has none.
std::string besideShot(const std::string& shot, const std::string& mark) {
    const std::size_t dot = shot.rfind('.');
    const std::size_t slash = shot.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return shot + mark;
    return shot.substr(0, dot) + mark + shot.substr(dot);
}

/// A design point of a 270-point-wide screen, from its lower left.
struct Point {
    double x, y;
};
constexpr Point kStartScreenButton{135, 139};

/// Taps design points of the game's window; null, and told, when the pointer cannot be worked. A tap returns the
/// moment of its release, and waits a little after it unless asked not to.
using Tapper = std::function<Clock::time_point(Point, bool waitAfter)>;
Tapper tapperOf(Display* display, Window window) {
    auto pointer = std::make_shared<Pointer>(display);
    XWindowAttributes attributes{};
    if (!pointer->works() || !XGetWindowAttributes(display, window, &attributes)) {
        std::fprintf(stderr, "pressing the buttons needs the X test extension's library, libXtst.so.6\n");
        return nullptr;
    }
    const double scale = attributes.width / 270.0;
    return [pointer, window, scale, height = attributes.height](Point point, bool waitAfter) {
        return pointer->press(window, static_cast<int>(point.x * scale), static_cast<int>(height - point.y * scale),
                              waitAfter);
    };
}

/// What --memory measures after the hub: the endless road's battle, before its first stage clear and after it, when
/// its pause button has been grey; or a 1:1 duel from its start, whose pause button is grey throughout.
enum class Battle { Road, Duel };

/// From the start button to the hub, and from there into the battle, by its buttons and their popups. With a shot's
/// name, the hub is shot too, to that name with "-hub" before its extension.
void printMemory(Display* display, Window window, pid_t game, const std::string& log, const std::string& shot,
                 Battle battle) {
    constexpr Point kHubStartButton{135, 154};
    constexpr Point kPopupStartButton{135, 206};
    constexpr Point kHubArenaButton{223, 178};
    constexpr Point kArenaFightButton{90, 88};
    const Tapper tap = tapperOf(display, window);
    if (!tap) return;
    const auto at = [&](Point point) { tap(point, true); };
    // The mean resident size from `settle` seconds on, over `read` seconds, and what the game and its map hold then.
    const auto reading = [&](const char* what, double settle, double read) {
        const double resident = residentAfter(game, settle, read);
        std::printf("%s: %s\n%s: %s\n", what, accountOfTheGame(game, log).c_str(), what,
                    describe(accountOfTheMap(game)).c_str());
        std::printf("%s: %s\n", what, lastLineOf(log, "frames since the last account").c_str());
        return resident;
    };
    at(kStartScreenButton);
    // From the launch through the hub's first seconds.
    const double hub = reading("hub", 6, 3);
    if (!shot.empty()) saveShot(display, window, besideShot(shot, "-hub"));
    if (battle == Battle::Duel) {
        at(kHubArenaButton);
        // The arena comes on stage once the window holds its pictures, and grows to its size.
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        at(kArenaFightButton);
        // Past the versus intro, and on to the verdict's box over the field.
        const double duel = reading("duel", 5, 8);
        std::printf("resident MB: hub %.1f, duel %.1f, peak %.1f\n", hub, duel,
                    bench::statusMegabytes("VmHWM", std::to_string(game)));
        return;
    }
    at(kHubStartButton);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    at(kPopupStartButton);
    // The battle's first second, which brings it on, before its first wave.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    accountOfTheGame(game, log);
    std::printf("entry: %s\n", lastLineOf(log, "frames since the last account").c_str());
    // The late player's boss stage: its waves' monsters, then the boss and his minions, each new to the window.
    const double road = reading("battle", 9, 10);
    const std::string before = lastLineOf(log, "frames since the last account");
    // The first stage clears between the two readings, and the next map's monsters come.
    const double cleared = reading("after a clear", 30, 10);
    std::printf("resident MB: hub %.1f, battle %.1f, after a clear %.1f, peak %.1f\n", hub, road, cleared,
                bench::statusMegabytes("VmHWM", std::to_string(game)));
    std::printf("frames as new monsters come: before the clear %s; after it %s\n", framesIn(before).c_str(),
                framesIn(lastLineOf(log, "frames since the last account")).c_str());
}

/// The middle of the window, where a panel stands, as it is now.
std::vector<unsigned long> middleOf(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes)) return {};
    return pixelsOf(display, window,
                    {attributes.width / 5, attributes.height / 5, attributes.width * 3 / 5, attributes.height * 3 / 5});
}

/// Milliseconds from the release of a tap to the frame that shows a panel over the middle of the window: when most of
/// its pixels have changed. None when none shows within three seconds.
std::optional<double> panelShownAfter(Display* display, Window window, const std::function<Clock::time_point()>& tap) {
    constexpr double kShareChanged = 0.6;
    const std::vector<unsigned long> before = middleOf(display, window);
    const auto released = tap();
    for (const auto end = released + std::chrono::seconds(3); Clock::now() < end;) {
        const std::vector<unsigned long> now = middleOf(display, window);
        std::size_t changed = 0;
        for (std::size_t index = 0; index < std::min(now.size(), before.size()); ++index) {
            changed += now[index] != before[index];
        }
        if (!now.empty() && changed > kShareChanged * static_cast<double>(now.size())) {
            return std::chrono::duration<double, std::milli>(Clock::now() - released).count();
        }
        std::this_thread::sleep_for(kPollEvery);
    }
    return std::nullopt;
}

/// What --panel opens from the hub, and where its cross closes it: the options, or one of the hub's own panels by its
/// tab along the bottom edge.
struct PanelDoor {
    const char* name;
    Point button;
    Point close;
};
constexpr Point kHubPanelClose{245, 454};
constexpr PanelDoor kPanelDoors[]{
    {"options", {247, 462}, {245, 430}},    {"varesh", {23, 24}, kHubPanelClose},
    {"gear", {68, 24}, kHubPanelClose},     {"forge", {113, 24}, kHubPanelClose},
    {"prepare", {158, 24}, kHubPanelClose}, {"artifact", {203, 24}, kHubPanelClose},
    {"shop", {248, 24}, kHubPanelClose},
};

const PanelDoor* doorNamed(const std::string& name) {
    for (const PanelDoor& door : kPanelDoors) {
        if (name == door.name) return &door;
    }
    return nullptr;
}

/// From the start button to the hub, where the panel opens, closes, and opens again after two minutes and a little
/// more, when the window has let its pictures go.
void printPanel(Display* display, Window window, pid_t game, const std::string& log, const PanelDoor& door) {
    constexpr auto kAway = std::chrono::seconds(125);
    const Tapper tap = tapperOf(display, window);
    if (!tap) return;
    const auto at = [&](Point point, bool waitAfter = true) { return tap(point, waitAfter); };
    const auto open = [&] {
        // The hub's own frames over a second, and then those of the opening.
        accountOfTheGame(game, log);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        accountOfTheGame(game, log);
        std::printf("  before the tap, %s\n", lastLineOf(log, "frames since the last account").c_str());
        const std::optional<double> shown = panelShownAfter(display, window, [&] { return at(door.button, false); });
        std::this_thread::sleep_for(std::chrono::seconds(1));
        accountOfTheGame(game, log);
        return std::pair(shown, lastLineOf(log, "frames since the last account"));
    };
    const auto print = [&door](const char* which, const std::pair<std::optional<double>, std::string>& opening) {
        if (opening.first) {
            std::printf("%s shown %s: %.0f ms after the tap\n", door.name, which, *opening.first);
        } else {
            std::printf("%s shown %s: not within 3 s\n", door.name, which);
        }
        std::printf("  from the tap, %s\n", opening.second.c_str());
    };
    at(kStartScreenButton);
    std::this_thread::sleep_for(std::chrono::seconds(6));
    print("first", open());
    std::this_thread::sleep_for(std::chrono::seconds(1));
    at(door.close);
    std::this_thread::sleep_for(kAway);
    print("after two minutes", open());
}

// Before the window exists there is nothing to read; a window that closes under a read is not an error here.
int ignoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string shot;
    double timeoutSeconds = 20;
    std::optional<Battle> memory;
    const PanelDoor* panel = nullptr;
    int first = 1;
    for (; first < argc && std::strcmp(argv[first], "--") != 0; ++first) {
        if (std::strcmp(argv[first], "--shot") == 0 && first + 1 < argc) {
            shot = argv[++first];
        } else if (std::strcmp(argv[first], "--timeout") == 0 && first + 1 < argc) {
            timeoutSeconds = std::stod(argv[++first]);
        } else if (std::strcmp(argv[first], "--memory") == 0) {
            memory = Battle::Road;
            const char* next = first + 1 < argc ? argv[first + 1] : "";
            if (std::strcmp(next, "road") == 0 || std::strcmp(next, "duel") == 0) {
                memory = std::strcmp(next, "duel") == 0 ? Battle::Duel : Battle::Road;
                ++first;
            }
        } else if (std::strcmp(argv[first], "--panel") == 0) {
            panel = first + 1 < argc ? doorNamed(argv[first + 1]) : nullptr;
            if (panel) {
                ++first;
            } else {
                panel = doorNamed("options");
            }
        } else {
            std::fprintf(
                stderr,
                "usage: %s [--shot FILE.ppm] [--timeout SECONDS] [--memory [road | duel] | --panel [options | varesh | "
                "gear | forge | prepare | artifact | shop]] -- GAME [ARGUMENTS...]\n",
                argv[0]);
            return 2;
        }
    }
    if (first + 1 >= argc) {
        std::fprintf(stderr, "name the game to start after --\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "there is no X display to watch\n");
        return 2;
    }
    XSetErrorHandler(ignoreXErrors);

    // With --memory or --panel the game's standard error goes to a file, where its accounts are read.
    std::string log;
    if (memory || panel) {
        char name[] = "/tmp/window-launch-XXXXXX";
        const int file = mkstemp(name);
        if (file < 0) {
            std::perror("cannot make a file for the game's accounts");
            return 2;
        }
        close(file);
        log = name;
    }

    const auto start = Clock::now();
    const pid_t game = fork();
    if (game == 0) {
        if (!log.empty() && !std::freopen(log.c_str(), "w", stderr)) _exit(127);
        execv(argv[first + 1], argv + first + 1);
        std::perror("cannot start the game");
        _exit(127);
    }

    const auto deadline = start + std::chrono::duration<double>(timeoutSeconds);
    Window window = None;
    std::optional<double> shownAfter;
    int status = 0;
    bool ended = false;
    while (Clock::now() < deadline && !shownAfter) {
        if (waitpid(game, &status, WNOHANG) == game) {
            ended = true;
            break;
        }
        if (window == None) window = findWindow(display, DefaultRootWindow(display));
        const std::optional<int> gold = window != None ? goldPixels(display, window) : std::nullopt;
        if (!gold) window = None;
        if (gold >= kGoldPixelsOfTheButton) {
            shownAfter = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
        std::this_thread::sleep_for(kPollEvery);
    }
    if (shownAfter) std::printf("%.0f\n", *shownAfter);
    if (shownAfter && memory) printMemory(display, window, game, log, shot, *memory);
    if (shownAfter && panel && !memory) printPanel(display, window, game, log, *panel);
    if (window != None && !shot.empty()) saveShot(display, window, shot);
    if (!ended) {
        kill(game, SIGTERM);
        waitpid(game, &status, 0);
    }
    XCloseDisplay(display);
    if (!log.empty()) std::remove(log.c_str());

    if (!shownAfter) {
        std::fprintf(stderr, ended ? "the game ended before it showed the start button\n"
                                   : "no start button within the time allowed\n");
        return 1;
    }
    return 0;
}
