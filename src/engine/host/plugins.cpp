/*
 * Starts the plugin services and gives default behaviour for several of them: actions are traced
 * in the verbose log, and questions about ads or sign-in are answered with no. The exception is a
 * reported reward, which goes on to the current ad listener.
 */
#include "engine/host/plugins.h"

#include <fmt/core.h>

#include "engine/host/log.h"

namespace engine {

void startPlugins() {
    service<PlayServices>().start();
    service<RewardedAds>().start();
    service<InterstitialAds>().start();
    service<Analytics>().start();
    service<SocialNetwork>().start();
    service<Sharing>().start();
}

void RewardedAds::cache(const std::string& placement) {
    log(fmt::format("cache video {}", placement));
}

bool RewardedAds::isAvailable(const std::string&) {
    // The same for every placement, even one that cache was just asked for.
    return false;
}

void RewardedAds::show(const std::string& placement) {
    log(fmt::format("show video {}", placement));
}

void RewardedAds::reportReward(const std::string& placement) {
    // Without a current listener the reward is dropped, not kept for a later one. With one, the
    // placement is passed on with the fixed name "reward" and an amount of 1.
    if (auto* listener = AdListener::current()) {
        listener->reward(placement, "reward", 1);
    }
}

bool PlayServices::isSignedIn() {
    return false;
}

// Changes no state: isSignedIn still answers false afterwards, whatever the argument.
void PlayServices::signIn(bool) {
    log("sign in");
}

void PlayServices::submitScore(const std::string& leaderboard, std::int64_t score) {
    log(fmt::format("score {} for leaderboard {}", score, leaderboard));
}

void PlayServices::showAllLeaderboards() {
    log("show leaderboards");
}

void PlayServices::unlockAchievement(const std::string& name) {
    log(fmt::format("achievement {}", name));
}

void Analytics::setUserProperty(const std::string& name, const std::string& value) {
    log(fmt::format("user property {} = {}", name, value));
}

void Sharing::share(const Share& content) {
    log(fmt::format("share: {}: {} {}", content.title, content.text, content.link));
}

}  // namespace engine
