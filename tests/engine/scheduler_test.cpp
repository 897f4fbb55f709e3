/*
 * Checks when scheduled callbacks run by stepping the stage frame by frame, 60 to the second. A
 * Ticker notes the frame and the elapsed time of its calls. Its frames count from its making, so
 * those spent off the stage or paused count too.
 */
#include <gmock/gmock.h>

#include "engine/actions/actions.h"
#include "support/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class Ticker : public Node {
public:
    void tick(float elapsed) {
        frames.push_back(static_cast<int>(director().frameCount() - born_));
        passed.push_back(elapsed);
    }

    std::vector<int> frames;
    std::vector<float> passed;

private:
    std::uint64_t born_ = director().frameCount();
};

class SchedulerTest : public testing::Test, public Stage {};

TEST_F(SchedulerTest, CallsComeAtTheDelayAndThenAtEachInterval) {
    struct Case {
        float interval;
        unsigned repeat;
        float delay;
        std::vector<int> frames;
    };
    // Without a delay the first call comes one interval in; a delay replaces that first wait, so
    // 0.1 s gives 6, then 36 and 66. The repeat count leaves out the first call. An interval below
    // one frame gives one call a frame.
    for (const Case& given : {Case{0.5f, kForever, 0, {30, 60, 90}}, Case{0.5f, kForever, 0.1f, {6, 36, 66}},
                              Case{0.1f, 1, 0, {6, 12}}, Case{0.001f, 2, 0, {1, 2, 3}}, Case{0, 0, 1, {60}}}) {
        Ticker* ticker = add(make<Ticker>());
        ticker->schedule(&Ticker::tick, given.interval, given.repeat, given.delay);
        step(90);
        EXPECT_EQ(ticker->frames, given.frames) << given.interval << " " << given.delay;
    }
}

TEST_F(SchedulerTest, SchedulingTwiceOnlyChangesTheInterval) {
    Ticker* ticker = add(make<Ticker>());
    ticker->schedule(&Ticker::tick, 1);
    step(10);
    // The new repeat and delay are ignored, and the 10 frames already waited still count: the call
    // comes at 30, not 40.
    ticker->schedule(&Ticker::tick, 0.5f, 0, 5);
    step(50);
    EXPECT_THAT(ticker->frames, ElementsAre(30, 60));
}

TEST_F(SchedulerTest, CallbacksGetTheScaledTimeAndTheBackgroundIsNotMadeUpFor) {
    Ticker* ticker = add(make<Ticker>());
    director().setTimeScale(1.5f);
    ticker->schedule(&Ticker::tick, 0.06f);
    director().stopAnimation();
    wait(5);
    director().startAnimation();
    step(3);
    // A frame lasts 1.5 / 60 = 0.025 s, so the third is the first past 0.06, and the callback gets
    // the whole 0.075.
    EXPECT_THAT(ticker->passed, ElementsAre(FloatNear(0.075f, 1e-5f)));
}

TEST_F(SchedulerTest, CallbacksRunInOrderAndMayUnscheduleEachOther) {
    Node* node = add(Node::create());
    std::string calls;
    node->schedule("a", [&](float) {
        calls += 'a';
        node->unschedule("a");
        node->unschedule("b");
    });
    node->schedule("b", [&](float) { calls += 'b'; });
    node->schedule("c", [&](float) { calls += 'c'; });
    step(2);
    // The first frame gives "ac", since b is dropped before its turn, and the second "c".
    EXPECT_EQ(calls, "acc");
}

TEST_F(SchedulerTest, WorkWaitsForTheStageAndEachPauseHoldsItsOwn) {
    const Ref<Ticker> parent = retain(make<Ticker>());
    Ticker* child = make<Ticker>();
    parent->addChild(child);
    parent->runAction(act::moveBy(1, {60, 0}));
    child->schedule(&Ticker::tick);
    step(5);
    add(parent.get())->setVisible(false);

    // Holds the callbacks only: the action still moves 60 / 60 = 1 point a frame for two frames,
    // until pause() holds it too.
    parent->pauseSchedules();
    parent->schedule(&Ticker::tick);
    step(2);
    parent->pause();
    step(2);
    EXPECT_NEAR(parent->getPositionX(), 2, 1e-3);
    EXPECT_TRUE(parent->frames.empty());
    EXPECT_THAT(child->frames, ElementsAre(6, 7, 8, 9));

    parent->resume();
    parent->stopAllActions();
    step();
    EXPECT_NEAR(parent->getPositionX(), 2, 1e-3);
    EXPECT_THAT(parent->frames, ElementsAre(10));
}

TEST_F(SchedulerTest, ACountdownEndsNoLaterThanAnActionOfTheSameLength) {
    for (const float speed : {1.f, 1.3f, 2.f}) {
        director().setTimeScale(speed);
        Node* slot = add(Node::create());
        int secondsLeft = 45;
        std::optional<int> leftWhenSwept;
        slot->runAction(act::after(45, [&] { leftWhenSwept = secondsLeft; }));
        // A repeat of 44 makes 45 calls, the last due at 45 s just as the action is.
        slot->schedule(
            "count", [&](float) { --secondsLeft; }, 1, 44);
        wait(46);
        EXPECT_EQ(leftWhenSwept, 0) << speed;
    }
}

}  // namespace
}  // namespace engine
