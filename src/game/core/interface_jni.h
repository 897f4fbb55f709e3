// The game's calls to its host: clipboard, reminders, the player's identifier and a description of the device.
// A getter answers "N / A" when the host cannot tell.
#pragma once

#include <string>

class InterfaceJNI {
public:
    static void setClipboardText(const std::string& text);
    static std::string getClipboardText();

    static void setClientPush(const std::string& text, int delaySeconds, int id);
    static void setIsPush(bool enabled);

    static void setUUID(const std::string& id);
    static std::string getUUID();
    static std::string getDeviceInfo();
};
