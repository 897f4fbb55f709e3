// Small values that belong to the device and not to the player's save. Every set is written at once.
#pragma once

#include <string>

#include "game/core/singleton.h"

class CustomUserStore : public Singleton<CustomUserStore> {
public:
    // A key that is absent, or holds another kind of value, reads as the fallback.
    bool getBoolForKey(const std::string& key, bool fallback = false) const;
    int getIntegerForKey(const std::string& key, int fallback = 0) const;
    double getDoubleForKey(const std::string& key, double fallback = 0) const;
    std::string getStringForKey(const std::string& key, const std::string& fallback = "") const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);
};
