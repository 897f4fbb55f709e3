#include "desktop/driver_ahead.h"

#include <dlfcn.h>

#include <cstdlib>
#include <string_view>

namespace desktop {
namespace {

// The few calls that are needed, looked up at run time: the program needs neither library to start.
using InitThreads = int (*)();
using OpenDisplay = void* (*)(const char* name);
using CloseDisplay = int (*)(void* display);
using DefaultScreen = int (*)(void* display);
using QueryExtensions = const char* (*)(void* display, int screen);

/// The window uses X where it is named and no other video driver is.
bool windowOpensOnX() {
    const char* videoDriver = std::getenv("SDL_VIDEODRIVER");
    return std::getenv("DISPLAY") && (!videoDriver || std::string_view(videoDriver).starts_with("x11"));
}

/// The library that SDL will open for the window, where the player names none.
const char* openGlLibrary() {
    for (const char* setting : {"SDL_OPENGL_LIBRARY", "SDL_VIDEO_GL_DRIVER"}) {
        if (const char* named = std::getenv(setting)) return named;
    }
    return "libGL.so.1";
}

template <typename Function>
Function lookUp(void* library, const char* name) {
    return reinterpret_cast<Function>(dlsym(library, name));
}

}  // namespace

DriverAhead::DriverAhead() {
    if (!windowOpensOnX()) return;
    x_ = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
    const auto initThreads = x_ ? lookUp<InitThreads>(x_, "XInitThreads") : nullptr;
    if (initThreads) initThreads();
}

DriverAhead::~DriverAhead() {
    release();
}

void DriverAhead::load() {
    if (!x_ || library_) return;
    const auto open = lookUp<OpenDisplay>(x_, "XOpenDisplay");
    const auto screenOf = lookUp<DefaultScreen>(x_, "XDefaultScreen");
    closeDisplay_ = lookUp<CloseDisplay>(x_, "XCloseDisplay");
    library_ = dlopen(openGlLibrary(), RTLD_NOW | RTLD_LOCAL);
    const auto query = library_ ? lookUp<QueryExtensions>(library_, "glXQueryExtensionsString") : nullptr;
    if (!open || !screenOf || !closeDisplay_ || !query) return;
    display_ = open(nullptr);
    // The first question about a screen loads the driver for it, and sets it up for this connection.
    if (display_) query(display_, screenOf(display_));
}

void DriverAhead::release() {
    if (display_) closeDisplay_(display_);
    for (void* library : {library_, x_}) {
        if (library) dlclose(library);
    }
    display_ = library_ = x_ = nullptr;
}

}  // namespace desktop
