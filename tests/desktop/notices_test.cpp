/*
 * Plays message boxes and a rewarded video through simulated taps, keys and waits. The fixture is
 * both the game underneath, which counts the taps that reach it, and the ad listener, which
 * records rewards. The tests check those two records against the texts visible in the director's
 * overlay.
 */
#include "desktop/notices.h"

#include <gmock/gmock.h>

#include "engine/host/device.h"
#include "engine/host/plugins.h"
#include "engine/widgets/widget.h"
#include "support/scratch_pack.h"

namespace engine {
namespace {

class Notices : public ScratchPack, public AdListener {
protected:
    Notices() {
        desktop::installNotices();
        service<RewardedAds>().setListener(this);
        auto* game = add(make<Widget>());
        game->setContentSize(director().getWinSize());
        game->setTouchEnabled(true);
        game->setTapListener([this] { ++gameTaps; });
    }

    void reward(const std::string& placement, const std::string&, double) override { rewards.push_back(placement); }

    // Searches depth first; a hidden node rules out its whole subtree, whatever its children say
    // of themselves.
    static const Node* shown(const std::string& text, const Node& root = *director().overlay()) {
        if (!root.isVisible()) return nullptr;
        if (root.describe().text == text) return &root;
        for (const auto& child : root.getChildren()) {
            if (const Node* found = shown(text, *child)) return found;
        }
        return nullptr;
    }

    std::vector<std::string> rewards;
    int gameTaps = 0;
};

TEST_F(Notices, MessagesShowInTurnWithoutRepeatsAndShieldTheGame) {
    for (const char* title : {"Error", "Error", "Second", "Third"}) {
        service<MessageBoxes>().show(title, "Do not connect network or server! Please look at your connection.");
    }
    tap({10, 10});
    shot("message_box");
    EXPECT_TRUE(shown("Error") && !shown("Second"));

    tap(shown("OK")->getWorldBox().centre());
    // Had the repeated "Error" been queued, it would show here in place of "Second".
    EXPECT_TRUE(shown("Second") && !shown("Error"));
    input().keyReleased(Key::Back);
    EXPECT_TRUE(shown("Third"));
    input().keyReleased(Key::Back);
    EXPECT_EQ(gameTaps, 0);
    tap({10, 10});
    EXPECT_EQ(gameTaps, 1);
}

TEST_F(Notices, AVideoRewardsOnceAfterTwoRealSeconds) {
    // Were the video timed in scaled seconds, 1.9 would count as 5.7 and the reward would come too
    // early.
    director().setTimeScale(3);
    ASSERT_TRUE(service<RewardedAds>().isAvailable("rewarded"));
    service<RewardedAds>().show("rewarded");
    service<RewardedAds>().show("rewarded");
    input().keyReleased(Key::Back);
    wait(1.9f);
    shot("video_notice");
    EXPECT_THAT(rewards, testing::IsEmpty());
    wait(0.2f);
    EXPECT_FALSE(shown("Video reward"));
    // Long enough for a second video, had the repeated show queued one, to add its own reward.
    wait(3);
    EXPECT_THAT(rewards, testing::ElementsAre("rewarded"));
}

}  // namespace
}  // namespace engine
