/*
 * Passes each call on to the engine service for it: clipboard, notifications or identity. What the
 * getters ask for may be absent, and they then put kUnknown in its place, so callers get a text
 * either way.
 */
#include "game/core/interface_jni.h"

#include "engine/host/device.h"

namespace {

using engine::service;

constexpr const char* kUnknown = "N / A";

}  // namespace

void InterfaceJNI::setClipboardText(const std::string& text) {
    service<engine::Clipboard>().setText(text);
}

std::string InterfaceJNI::getClipboardText() {
    return service<engine::Clipboard>().text().value_or(kUnknown);
}

void InterfaceJNI::setClientPush(const std::string& text, int delaySeconds, int id) {
    service<engine::Notifications>().schedule(text, delaySeconds, id);
}

void InterfaceJNI::setIsPush(bool enabled) {
    service<engine::Notifications>().setEnabled(enabled);
}

void InterfaceJNI::setUUID(const std::string& id) {
    service<engine::Identity>().setUserId(id);
}

std::string InterfaceJNI::getUUID() {
    // Only an absent identifier is replaced; an empty one is returned as it is.
    return service<engine::Identity>().userId().value_or(kUnknown);
}

std::string InterfaceJNI::getDeviceInfo() {
    return service<engine::Identity>().deviceInfo().value_or(kUnknown);
}
