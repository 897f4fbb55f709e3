// The engine reads what the baker writes.
#include <gmock/gmock.h>

#include "engine/animation/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "support/stage.h"

namespace engine {
namespace {

class DefaultPackTest : public testing::Test, public Stage {
protected:
    // The pack is chosen before any test body runs. The destructor then fails a test if anything
    // was reported missing, even where the test expects nothing of it.
    DefaultPackTest() { usePack(); }
    ~DefaultPackTest() override { EXPECT_THAT(missing, testing::IsEmpty()); }

    /// Whether the node, alone in the middle of the screen, draws anything after half a second.
    static bool shows(Node* node) {
        add(node)->setPosition(135, 240);
        wait(0.5f);
        const Image image = takeScreenshot();
        // Taken off again so that the next node is alone on the screen; otherwise its result could
        // come from this one.
        node->removeFromParent();
        // Black counts as background, so a node that draws only pure black is taken for one that
        // shows nothing.
        return std::ranges::any_of(image.pixels, [](Color pixel) { return pixel != kBlack; });
    }
};

TEST_F(DefaultPackTest, AFrameStoredFinerKeepsItsSizeInPoints) {
    EXPECT_EQ(Sprite::create("text_boss.png")->getContentSize(), Size(40, 14));
    EXPECT_EQ(Sprite::create("popup_back_a.png")->getContentSize(), Size(216, 45));
}

TEST_F(DefaultPackTest, EachKindOfFontAndAParticleEffectShow) {
    EXPECT_TRUE(shows(Label::create("한글", "fonts/NanumBarunGothicBold.ttf", 9)));
    EXPECT_TRUE(shows(Label::createWithBitmapFont("Lv.7", "fonts/font.fnt")));
    EXPECT_TRUE(shows(Label::createWithCharMap("9", "ui/battle/font_number_02.png", {40, 57}, '0')));
    EXPECT_TRUE(shows(ParticleSystem::create("images/effects/level_up.plist")));
    // Proves that shows can answer false, without which the four checks above would say little.
    EXPECT_FALSE(shows(Sprite::create("images/blank1.png")));
}

}  // namespace
}  // namespace engine
