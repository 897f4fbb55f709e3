#include "desktop/desktop_services.h"

#include <SDL.h>

#include "engine/host/device.h"

namespace desktop {
namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

class DesktopClipboard final : public engine::Clipboard {
public:
    void setText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

    std::optional<std::string> text() override {
        const SdlOwned<char> text{SDL_GetClipboardText(), SDL_free};
        return text && *text ? std::optional<std::string>(text.get()) : std::nullopt;
    }
};

class DesktopDevice final : public engine::Device {
public:
    /// A desktop does not shake, but a game pad lying on it can.
    void vibrate(float seconds) override {
        constexpr Uint16 kStrength = 0x8000;
        if (!SDL_WasInit(SDL_INIT_JOYSTICK) && SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;
        if (!pad_ || !SDL_JoystickGetAttached(pad_)) pad_ = SDL_JoystickOpen(0);
        if (pad_) SDL_JoystickRumble(pad_, kStrength, kStrength, static_cast<Uint32>(std::max(seconds, 0.0f) * 1000));
    }

    void setKeepScreenOn(bool on) override { on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

    /// Links into a phone's apps have no program here, and anything else might name a local file.
    bool openUrl(const std::string& url) override {
        const bool canOpen = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
        return canOpen && SDL_OpenURL(url.c_str()) == 0;
    }

    std::string language() override {
        if (language_.empty()) {
            const SdlOwned<SDL_Locale> locales{SDL_GetPreferredLocales(), SDL_free};
            language_ = locales && locales->language ? locales->language : Device::language();
        }
        return language_;
    }

private:
    SDL_Joystick* pad_ = nullptr;  // closed by SDL_Quit
    std::string language_;
};

class DesktopIdentity final : public engine::Identity {
public:
    std::optional<std::string> deviceInfo() override { return std::string(SDL_GetPlatform()) + " desktop"; }
};

}  // namespace

void installDeviceServices() {
    engine::setService<engine::Clipboard>(std::make_shared<DesktopClipboard>());
    engine::setService<engine::Device>(std::make_shared<DesktopDevice>());
    engine::setService<engine::Identity>(std::make_shared<DesktopIdentity>());
}

}  // namespace desktop
