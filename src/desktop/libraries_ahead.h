// Loads the libraries that the launch needs on a thread of its own, while the main thread opens the display.
#pragma once

#include <future>
#include <thread>

#include "desktop/driver_ahead.h"

namespace desktop {

/// Loading a library holds back every other thread that starts a thread or loads a library, so one thread loads them
/// all, each by the time that the main thread comes to need it: the window's OpenGL driver and sound's module while
/// the display opens, and HTTP's once the window has opened, for the first screen's requests.
class LibrariesAhead {
public:
    LibrariesAhead();
    /// Waits for what is being loaded; without a window, HTTP's module is not.
    ~LibrariesAhead();
    LibrariesAhead(const LibrariesAhead&) = delete;
    LibrariesAhead& operator=(const LibrariesAhead&) = delete;

    /// Before the window opens: the driver's own connection then no longer speaks to it, and the window sets up its
    /// own with nothing else setting up the driver at the same time. Returns at once where nothing was loaded.
    void waitForTheDriver();
    /// With the driver or without it: the driver's connection is let go, and HTTP's module loaded.
    void windowHasOpened();

private:
    DriverAhead driver_;
    std::promise<void> driverLoaded_;
    std::future<void> driverIsLoaded_ = driverLoaded_.get_future();
    std::promise<bool> windowOpened_;
    bool toldOfWindow_ = false;
    std::jthread loading_;
};

}  // namespace desktop
