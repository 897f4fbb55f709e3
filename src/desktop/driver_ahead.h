// Loads the system's OpenGL driver on another thread before the window asks for it.
#pragma once

namespace desktop {

/// Where the window opens on an X display: on a connection of its own, asks the system's OpenGL library about the
/// display's screen, which loads and starts the driver for it. The window's own connection then finds the driver
/// loaded and set up, which otherwise takes its opening more time than anything else before the first frame. Without
/// an X display or an OpenGL library it does nothing, and the window loads what it needs as it would have.
class DriverAhead {
public:
    /// On the main thread, before any other thread speaks to the display: a display is then safe to use on two
    /// threads at once, as the window and this do, even where the system's X library is not so by itself.
    DriverAhead();
    ~DriverAhead();
    DriverAhead(const DriverAhead&) = delete;
    DriverAhead& operator=(const DriverAhead&) = delete;

    /// On another thread, while the display opens. Keeps its connection, and with it the driver, until `release`.
    void load();
    /// Once the window has opened, with the driver or without it. On the thread that loaded it, for the connection
    /// is not shared.
    void release();

private:
    void* x_ = nullptr;
    void* library_ = nullptr;
    void* display_ = nullptr;
    int (*closeDisplay_)(void*) = nullptr;
};

}  // namespace desktop
