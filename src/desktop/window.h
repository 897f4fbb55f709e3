// The game's window: it turns mouse and keyboard into the game's input, and paces and shows the frames.
#pragma once

#include <SDL.h>

#include <memory>

#include "desktop/host.h"
#include "desktop/memory_account.h"
#include "desktop/painter.h"

namespace desktop {

/// The display that windows open on, for as long as it lives. Throws std::runtime_error without one.
class Video {
public:
    Video();
    ~Video() { SDL_Quit(); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

class Window {
public:
    /// A size that does not fit the display shrinks to fit it, and says so if it was asked for.
    Window(const Video& video, engine::Size size, bool sizeWasAskedFor);
    ~Window();

    /// Launches the game, and returns when it ends or the window is closed.
    void play(Host& host);

private:
    void handle(const SDL_Event& event, Host& host);
    void handleWindowEvent(const SDL_WindowEvent& event, Host& host);
    void handleKeyDown(const SDL_Keysym& key);
    void handleKeyUp(const SDL_Keysym& key);
    void followTextFocus();
    void reportTilt();
    engine::Vec2 toWorld(int x, int y) const;

    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_;
    Painter painter_;
    engine::DrawList drawList_;
    FrameAccount frames_;
    bool tilted_ = false;
};

}  // namespace desktop
