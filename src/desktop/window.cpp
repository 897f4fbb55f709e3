#include "desktop/window.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "desktop/desktop_services.h"
#include "desktop/launch_memory.h"
#include "desktop/memory_account.h"
#include "engine/audio/audio.h"
#include "engine/files/writes_in_turn.h"
#include "engine/host/log.h"
#include "engine/render/image.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/input.h"

namespace desktop {

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// A stall (a suspended machine, a dragged window) counts as no more than this.
constexpr float kLongestFrame = 0.25f;

/// The size, or as much of it as fits in the same shape: below a title bar, and not wider than the display.
Size fittedToDisplay(Size size) {
    constexpr int kTitleBar = 48;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 2 * kTitleBar || usable.w <= 0) return size;
    const float factor = std::min(
        {1.f, static_cast<float>(usable.h - kTitleBar) / size.height, static_cast<float>(usable.w) / size.width});
    return factor < 1 ? Size(std::floor(size.width * factor), std::floor(size.height * factor)) : size;
}

/// A size that does not fit the display shrinks to fit it; if the player asked for that size, he is told.
Size windowSize(Size size, bool sizeWasAskedFor) {
    const Size fitted = fittedToDisplay(size);
    if (sizeWasAskedFor && fitted != size) {
        logWarning(fmt::format("--size {:.0f}x{:.0f} does not fit the display; the window is {:.0f}x{:.0f}", size.width,
                               size.height, fitted.width, fitted.height));
    }
    return fitted;
}

/// With no sound card, ALSA and sndio (which plays through ALSA) fill the terminal with errors before SDL gives up on
/// them. The sound servers are still tried, as is any driver that the player names in SDL_AUDIODRIVER.
void passOverCardlessDrivers() {
    std::error_code unknown;
    if (SDL_getenv("SDL_AUDIODRIVER") || std::filesystem::exists("/dev/snd", unknown)) return;
    std::string others;
    for (int index = 0; index < SDL_GetNumAudioDrivers(); ++index) {
        const std::string driver = SDL_GetAudioDriver(index);
        // The last two are never chosen unless named: one writes a file, the other plays to nothing.
        if (driver == "alsa" || driver == "sndio" || driver == "disk" || driver == "dummy") continue;
        others += (others.empty() ? "" : ",") + driver;
    }
    if (!others.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, others.c_str());
}

SDL_Window* openWindow(Size size) {
    const auto open = [size](Uint32 flags) {
        return SDL_CreateWindow("Zarvolun", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(size.width), static_cast<int>(size.height),
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | flags);
    };
    // Made for OpenGL at once, or the renderer would make it anew; without OpenGL, it is drawn some other way.
    SDL_Window* window = open(SDL_WINDOW_OPENGL);
    if (!window) window = open(0);
    if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    return window;
}

/// Shown in the title bar and the task bar. A pack without it leaves the system's own.
void showIcon(SDL_Window* window) {
    std::optional<Image> icon = Image::load("images/icon.png");
    if (!icon) return;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                           icon->width * static_cast<int>(sizeof(Color)), SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (surface) SDL_SetWindowIcon(window, surface.get());
}

/// The settings that say where the window should go, such as "DISPLAY=:1", so that a wrong one is seen at once.
std::string displaysNamed() {
    std::string named;
    for (const char* setting : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = SDL_getenv(setting);
        if (!value) continue;
        named += (named.empty() ? "" : ", ") + std::string(setting) + "=" + value;
    }
    return named;
}

}  // namespace

Video::Video() {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Without a display SDL would fall back on drawing nowhere, and the game would seem to hang.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw std::runtime_error("there is no display to open the window on");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error("cannot open a window on " + displaysNamed() + ": " + SDL_GetError());
    }
}

Window::Window(const Video&, Size size, bool sizeWasAskedFor)
    : window_(openWindow(windowSize(size, sizeWasAskedFor)), &SDL_DestroyWindow), painter_(window_.get()) {
    showIcon(window_.get());
    installDeviceServices();
    textures().setPreloader([this](Texture& texture) { painter_.preload(texture); });
    textures().setDrawer(painter_.asDrawer());
    passOverCardlessDrivers();
    if (!Audio::instance().openDevice()) logError("there is no sound device; playing silently");
}

Window::~Window() {
    Audio::instance().closeDevice();
    textures().setPreloader({});
    textures().setDrawer({});
}

void Window::play(Host& host) {
    director().setFrameSize(painter_.outputSize());
    listenForMemoryAccounts();
    host.launch();
    auto lastFrame = Clock::now();
    FreedMemory freedMemory;
    while (!director().hasEnded()) {
        SDL_Event event;
        if (host.isInBackground()) {
            if (SDL_WaitEvent(&event)) handle(event, host);
            lastFrame = Clock::now();
            continue;
        }
        const auto started = Clock::now();
        while (SDL_PollEvent(&event)) handle(event, host);
        reportTilt();

        const auto now = Clock::now();
        {
            const files::FrameWrites writesWaitForThePresent;
            director().runFrame(std::min(Seconds(now - std::exchange(lastFrame, now)).count(), kLongestFrame));
        }
        const auto ran = Clock::now();
        followTextFocus();
        director().paint(drawList_);
        const auto painted = Clock::now();
        painter_.present(drawList_);
        frames_.add({.input = started,
                     .frame = now,
                     .paint = ran,
                     .present = painted,
                     .end = Clock::now(),
                     .decoded = painter_.decodedInLastFrame()});
        freedMemory.afterFrame(painter_.hasUploadsUnderway());
        if (memoryAccountAsked()) {
            std::fprintf(stderr, "%s\n%s\n", memoryAccount(painter_).c_str(), frames_.takeAccount().c_str());
        }
        // A little short, so that where the display paces the frames this never makes one miss its turn.
        std::this_thread::sleep_until(now + Seconds(director().getAnimationInterval() * 0.95f));
    }
}

void Window::handle(const SDL_Event& event, Host& host) {
    Input& input = director().input();
    switch (event.type) {
        case SDL_QUIT: return director().end();
        case SDL_WINDOWEVENT: return handleWindowEvent(event.window, host);
        case SDL_RENDER_DEVICE_RESET: return painter_.forgetTextures();
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.touchBegan(toWorld(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.touchEnded(toWorld(event.button.x, event.button.y));
            return;
        case SDL_MOUSEMOTION: return input.touchMoved(toWorld(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return input.wheel(toWorld(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        case SDL_TEXTINPUT: return input.typeText(event.text.text);
        case SDL_KEYDOWN: return handleKeyDown(event.key.keysym);
        case SDL_KEYUP: return handleKeyUp(event.key.keysym);
    }
}

void Window::handleWindowEvent(const SDL_WindowEvent& event, Host& host) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: director().input().touchCancelled(); return host.enterBackground();
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: return host.enterForeground();
        case SDL_WINDOWEVENT_SIZE_CHANGED: return director().setFrameSize(painter_.outputSize());
    }
}

void Window::handleKeyDown(const SDL_Keysym& key) {
    Input& input = director().input();
    if (key.sym == SDLK_BACKSPACE) input.editKey(EditKey::Backspace);
    if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) input.editKey(EditKey::Return);
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) input.editKey(EditKey::Paste);
}

void Window::handleKeyUp(const SDL_Keysym& key) {
    Input& input = director().input();
    if (key.sym == SDLK_ESCAPE || (key.sym == SDLK_BACKSPACE && !input.textFocus())) input.keyReleased(Key::Back);
}

void Window::followTextFocus() {
    const bool editing = director().input().textFocus() != nullptr;
    if (editing != (SDL_IsTextInputActive() == SDL_TRUE)) editing ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::reportTilt() {
    const Uint8* down = SDL_GetKeyboardState(nullptr);
    const Acceleration tilt{static_cast<float>(down[SDL_SCANCODE_RIGHT] - down[SDL_SCANCODE_LEFT]),
                            static_cast<float>(down[SDL_SCANCODE_UP] - down[SDL_SCANCODE_DOWN])};
    const bool wasTilted = std::exchange(tilted_, tilt.x != 0 || tilt.y != 0);
    if (tilted_ || wasTilted) director().input().tilt(tilt);
}

Vec2 Window::toWorld(int x, int y) const {
    int windowWidth = 0;
    SDL_GetWindowSize(window_.get(), &windowWidth, nullptr);
    const Vec2 pixel = Vec2{x, y} * (painter_.outputSize().width / static_cast<float>(std::max(windowWidth, 1)));
    const Size view = director().getWinSize();
    const Rect place = painter_.placeOf(view);
    return Vec2{pixel.x - place.minX(), place.maxY() - pixel.y} * (view.width / place.size.width);
}

}  // namespace desktop
