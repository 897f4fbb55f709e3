/*
 * Default behaviour of the device services, for a host that overrides none of it: requests are
 * traced through log(), which writes only in verbose mode, and queries give fixed answers. Nothing
 * is kept between calls.
 */
#include "engine/host/device.h"

#include <fmt/core.h>

#include "engine/host/log.h"

namespace engine {

void Device::vibrate(float seconds) {
    log(fmt::format("vibrate for {} s", seconds));
}

void Device::setKeepScreenOn(bool on) {
    log(fmt::format("keep screen on: {}", on));
}

bool Device::openUrl(const std::string& url) {
    log(fmt::format("open {}", url));
    // No program was started for the link, which the caller learns from this.
    return false;
}

std::string Device::language() {
    return "en";
}

void MessageBoxes::show(const std::string& title, const std::string& text) {
    log(fmt::format("message box: {}: {}", title, text));
}

// The text stays out of the log: it may be a backup code.
void Clipboard::setText(const std::string& text) {
    log(fmt::format("copied {} bytes", text.size()));
}

std::optional<std::string> Clipboard::text() {
    // Empty even after setText, which logs a size and keeps no text.
    return std::nullopt;
}

void Notifications::setEnabled(bool enabled) {
    log(fmt::format("notifications on: {}", enabled));
}

void Notifications::schedule(const std::string& text, int delaySeconds, int id) {
    log(fmt::format("notification {} in {} s: {}", id, delaySeconds, text));
}

void HostMethods::call(const std::string& method, const Argument&) {
    log(fmt::format("host method {}", method));
}

}  // namespace engine
