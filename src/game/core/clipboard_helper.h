// What the screens call to copy a text, schedule a reminder or identify the player to the host.
#pragma once

#include <string>

#include "game/core/interface_jni.h"

class ClipboardHelper {
public:
    static void copyStr(const std::string& text) { InterfaceJNI::setClipboardText(text); }

    static void pushClient(const std::string& text, int delaySeconds, int id) {
        InterfaceJNI::setClientPush(text, delaySeconds, id);
    }
    static void setIsPush(bool enabled) { InterfaceJNI::setIsPush(enabled); }

    static void setUUID(const std::string& id) { InterfaceJNI::setUUID(id); }
    static std::string getUUID() { return InterfaceJNI::getUUID(); }
    static std::string getDeviceInfo() { return InterfaceJNI::getDeviceInfo(); }
};
