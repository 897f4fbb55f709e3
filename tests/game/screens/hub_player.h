// A player at the real hub, with the real server, for tests that tap their way and also reach into the game.
#pragma once

#include <gtest/gtest.h>
#include <json/value.h>

#include "driver/game.h"
#include "game/player/data_manager.h"
#include "game/ui/hub.h"
#include "game/ui/popup_manager.h"

class HubPlayer : public testing::Test {
protected:
    /// Taps, and lets what opens settle.
    void press(const std::string& text) {
        game.tap(text);
        game.wait(0.3);
    }

    void open(E_POPUPLIST id) {
        ui::openPopup(id, ui::hub());
        game.wait(0.2);
    }

    double saved(const std::string& key) const { return game.saved(key).asDouble(); }

    driver::Game game{{.player = driver::Player::Fresh}};
};
