// What the game asks of the device it runs on. Reach each with `service<T>()`.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/host/service.h"

namespace engine {

/// The hardware and the system around the game.
class Device {
public:
    virtual ~Device() = default;

    virtual void vibrate(float seconds);
    virtual void setKeepScreenOn(bool on);
    /// Opens a link with the device's own program for it, and tells whether there is one.
    virtual bool openUrl(const std::string& url);
    /// The system's language as a two-letter code, such as "en" or "ko".
    virtual std::string language();
    /// The operating system, by the number that the game reports to its server: 1 is Linux, 3 Android.
    virtual int platformNumber() { return 1; }
};

/// The system's message box. Showing one returns at once; the game runs on beneath it.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    virtual void show(const std::string& title, const std::string& text);
};

class Clipboard {
public:
    virtual ~Clipboard() = default;

    virtual void setText(const std::string& text);
    virtual std::optional<std::string> text();
};

/// Who plays, and on what. A getter has no value when the host cannot tell.
class Identity {
public:
    virtual ~Identity() = default;

    virtual void setUserId(const std::string& id) { userId_ = id; }
    virtual std::optional<std::string> userId() { return userId_; }
    virtual std::optional<std::string> deviceInfo() { return std::nullopt; }

private:
    std::optional<std::string> userId_;
};

/// Reminders that the device shows while the game is closed.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void setEnabled(bool enabled);
    virtual void schedule(const std::string& text, int delaySeconds, int id);
};

/// Any further method of the host, by name. A host that lacks the method does nothing.
class HostMethods {
public:
    using Argument = std::variant<std::monostate, bool, int, double, std::string>;

    virtual ~HostMethods() = default;

    virtual void call(const std::string& method, const Argument& argument);
};

}  // namespace engine
