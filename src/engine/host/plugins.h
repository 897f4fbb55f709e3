// The host's online plug-ins: ads, sign-in, analytics and sharing. Reach each with `service<T>()`.
#pragma once

#include <cstdint>
#include <string>

#include "engine/host/service.h"

namespace engine {

class Plugin {
public:
    virtual ~Plugin() = default;

    /// Called once, at launch.
    virtual void start() {}
};

/// Starts the six plug-ins: sign-in, rewarded ads, interstitial ads, analytics, the social network, sharing.
void startPlugins();

/// Base of a plug-in's listener. There is one listener of each kind, which signs off by being destroyed.
template <class Listener>
class PluginListener {
public:
    static Listener* current() { return static_cast<Listener*>(current_); }
    static void setCurrent(Listener* listener) { current_ = listener; }

protected:
    ~PluginListener() {
        if (current_ == this) {
            current_ = nullptr;
        }
    }

private:
    static inline PluginListener* current_ = nullptr;
};

class AdListener : public PluginListener<AdListener> {
public:
    virtual ~AdListener() = default;

    /// The player has watched a rewarded video to its end.
    virtual void reward(const std::string& placement, const std::string& currency, double amount) = 0;
};

/// Videos that the player watches for a reward. The default has none to offer.
class RewardedAds : public Plugin {
public:
    void setListener(AdListener* listener) { AdListener::setCurrent(listener); }

    virtual void cache(const std::string& placement);
    virtual bool isAvailable(const std::string& placement);
    virtual void show(const std::string& placement);

protected:
    static void reportReward(const std::string& placement);
};

struct SavedGame {
    std::string name;
    std::string data;
};

class PlayServicesListener : public PluginListener<PlayServicesListener> {
public:
    virtual ~PlayServicesListener() = default;

    virtual void onSaveGameData(bool success, const std::string& error) = 0;
    /// `game` is null when nothing was delivered.
    virtual void onLoadGameData(const SavedGame* game, const std::string& error) = 0;
};

/// Sign-in, leaderboards and achievements.
class PlayServices : public Plugin {
public:
    void setListener(PlayServicesListener* listener) { PlayServicesListener::setCurrent(listener); }

    virtual bool isSignedIn();
    virtual void signIn(bool showDialog);
    virtual void submitScore(const std::string& leaderboard, std::int64_t score);
    virtual void showAllLeaderboards();
    virtual void unlockAchievement(const std::string& name);
};

class Analytics : public Plugin {
public:
    virtual void setUserProperty(const std::string& name, const std::string& value);
};

struct Share {
    std::string title;
    std::string text;
    std::string link;
};

class Sharing : public Plugin {
public:
    virtual void share(const Share& content);
};

/// The game only starts these two.
class InterstitialAds : public Plugin {};
class SocialNetwork : public Plugin {};

}  // namespace engine
