// A player at the real hub, with the real server, for tests that tap their way and also reach into the game.
#pragma once

#include <gtest/gtest.h>
#include <json/value.h>

#include "driver/game.h"
#include "engine/host/plugins.h"
#include "game/player/data_manager.h"
#include "game/ui/hub.h"
#include "game/ui/popup_manager.h"

/// The host's word that the video shown for that reward, an AdReward::Type, has played to its end.
inline void watchVideo(int rewardType) {
    player().setAdmobRewardType(rewardType);
    AdListener::current()->reward("rewarded", "", 0);
}

class HubPlayer : public testing::Test {
protected:
    /// Taps a text, a picture or a point, and waits until what that opens has popped open.
    void press(const auto& target) {
        game.tap(target);
        game.wait(0.2);
    }

    Custom_Pop* open(E_POPUPLIST id, ui::ResultHandler onResult = {}) {
        Custom_Pop* popup = ui::openPopup(id, ui::hub(), std::move(onResult));
        game.wait(0.2);
        return popup;
    }

    double saved(const std::string& key) const { return game.saved(key).asDouble(); }

    driver::Game game{{.player = driver::Player::Fresh}};
};
