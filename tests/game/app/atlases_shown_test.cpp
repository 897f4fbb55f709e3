#include <gmock/gmock.h>

#include "driver/game.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"

namespace {

// A picture of a panel's atlas, which the start screen leaves to be decoded in the frame that first draws it.
constexpr const char* kPanelsPicture = "popup_artifact_icon_01.png";

TEST(AtlasesShown, TheDriverFailsAHubThatShowsAPanelsAtlasOutsideItsPopupsUnlessTheCheckIsOff) {
    for (const bool checks : {true, false}) {
        driver::Game game({.player = driver::Player::Fresh, .checksAtlases = checks});
        engine::Sprite* picture = engine::Sprite::create(kPanelsPicture);
        picture->setVisible(false);
        engine::director().getRunningScene()->addChild(picture);
        EXPECT_NO_THROW(game.wait(0.2)) << "a hidden picture draws nothing";

        picture->setVisible(true);
        if (checks) {
            EXPECT_THAT([&] { game.wait(0.2); }, testing::ThrowsMessage<driver::Failure>(
                                                     testing::HasSubstr("Hub shows ui/plist/zv_ui_pop_03.png")));
        } else {
            EXPECT_NO_THROW(game.wait(0.2));
        }
    }
}

}  // namespace
