// A new player before an empty scene, with the default pack and the general popups, for tests of popups and rows.
#pragma once

#include <gtest/gtest.h>

#include "game/ui/popup_manager.h"
#include "game/ui/sound_manager.h"
#include "game/ui/ui.h"
#include "support/messages.h"
#include "support/player_fixture.h"
#include "support/stage.h"

class UiFixture : public testing::Test, public PlayerFixture, public Stage {
protected:
    UiFixture() {
        usePack();
        registerUi();
        C_SOUND_MGR::init();
    }
    ~UiFixture() override {
        EXPECT_EQ(missing, std::vector<std::string>{});
        director().reset();
        releaseSingletons();
    }

    /// The visible labels with exactly this text, and pictures with this name, back to front.
    static std::vector<Node*> findAll(const std::string& text, Node* within = scene()) {
        std::vector<Node*> found;
        if (!within->isVisible()) return found;
        if (within->describe().text == text) found.push_back(within);
        for (const auto& child : within->getChildren()) {
            std::ranges::copy(findAll(text, child.get()), std::back_inserter(found));
        }
        return found;
    }
    static bool sees(const std::string& text) { return !findAll(text).empty(); }
    /// Whether a short message says it, now or when its turn comes.
    static bool told(const std::string& words) { return support::isTold(words); }
    static Vec2 placeOf(const std::string& text) {
        const auto found = findAll(text);
        if (found.empty()) throw std::runtime_error("there is no \"" + text + "\" on screen");
        return found.back()->getWorldBox().centre();
    }

    static void tapOn(const std::string& text) { tap(placeOf(text)); }
    static void hold(const std::string& text, float seconds) {
        const Vec2 at = placeOf(text);
        input().touchBegan(at);
        wait(seconds);
        input().touchEnded(at);
        step();
    }

    /// Opens a popup class under a spare number, and waits until its board has popped open.
    template <class Popup, class... Args>
    static Popup* open(Node* parent = nullptr, Args... args) {
        ui::registerPopup<Popup>(E_POPUPLIST::Unused4, args...);
        auto* popup = static_cast<Popup*>(ui::openPopup(E_POPUPLIST::Unused4, parent));
        ui::registerPopupFactory(E_POPUPLIST::Unused4, {});
        wait(0.2f);
        return popup;
    }
};
