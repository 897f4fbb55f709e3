/*
 * Runs actions on nodes of a small stage, moves time on by frames, and compares the nodes' state
 * with values worked out by hand. Where order matters, the actions made by `note` append a letter
 * to `calls`, so that one string shows which steps ran, how often and in what order.
 */
#include "engine/actions/actions.h"

#include <gtest/gtest.h>

#include "support/stage.h"

namespace engine {
namespace {

class ActionsTest : public testing::Test, public Stage {
protected:
    Action note(char mark) {
        return act::call([this, mark] { calls += mark; });
    }

    Node* node = add(Node::create());
    std::string calls;
};

TEST_F(ActionsTest, EachChangeStartsFromTheStateItFindsAndEndsExactly) {
    node->setOpacity(200);
    node->setRotation(350);
    // The jump sets out from x 10, where `place` has just put the node, so halfway it is at 10 +
    // 20.1 / 2 = 20.05 and at its full height of 8. The turn from 350 to 10 goes the short way,
    // through 360.
    node->runAction(act::sequence({act::place({10, 0}), act::spawn({act::jumpTo(1, {30.1f, 0}, 8, 1), act::fadeOut(1),
                                                                    act::rotateTo(1, 10), act::scaleBy(0.5f, 3)})}));
    wait(0.5f);
    EXPECT_NEAR(node->getPosition().distance({20.05f, 8}), 0, 1e-3);
    EXPECT_NEAR(node->getOpacity(), 100, 1);
    EXPECT_NEAR(node->getRotation(), 360, 1e-3);
    EXPECT_EQ(node->getScale(), 3);
    wait(0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(30.1f, 0));
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, MovesThatRunTogetherAddUp) {
    // Both act on the position at once, so each has to add its own change to it; were either to
    // write an absolute position, it would undo the other's.
    node->runAction(act::moveBy(1, {10, 0}));
    node->runAction(act::moveBy(0.5f, {0, 20}));
    wait(1);
    EXPECT_NEAR(node->getPosition().distance({10, 20}), 0, 1e-3);
}

TEST_F(ActionsTest, StepsOfNoLengthCompleteOnTheNextFrame) {
    node->runAction(act::sequence({act::moveTo(0, {5, 5}), act::delay(0), note('a')}));
    EXPECT_EQ(calls, "");
    step();
    EXPECT_EQ(calls, "a");
    EXPECT_EQ(node->getPosition(), Vec2(5, 5));
}

TEST_F(ActionsTest, ALongFrameRunsEverySkippedStepOnceAndInOrder) {
    node->runAction(act::sequence({act::repeat(act::sequence({act::delay(0.1f), note('a')}), 3), note('b')}));
    director().runFrame(5);
    step();
    EXPECT_EQ(calls, "aaab");
}

TEST_F(ActionsTest, StoppingFromInsideDropsTheRemainingCalls) {
    // The stop drops 'b' and also 'c', which is another action of the same node; `removeSelf`
    // drops 'e' likewise.
    node->runAction(act::sequence({note('a'), act::call([this] { node->stopAllActions(); }), note('b')}));
    node->runAction(note('c'));
    add(Node::create())->runAction(act::sequence({note('d'), act::removeSelf(), note('e')}));
    step(2);
    EXPECT_EQ(calls, "ad");
}

TEST_F(ActionsTest, AnEndlessActionKeepsItsPeriod) {
    // After the delay 7.02 s remain, and 7.02 / 0.07 is just over 100. Time left over at the end
    // of a round must pass into the next, or the count falls short.
    node->runAction(act::sequence({act::delay(1), act::repeatForever(act::sequence({act::delay(0.07f), note('a')}))}));
    wait(8.02f);
    EXPECT_EQ(calls.size(), 100u);
}

TEST_F(ActionsTest, AnOvershootingEaseDoesNotEndItsSequenceEarly) {
    node->runAction(act::easeBackOut(act::sequence({act::moveTo(1, {100, 0}), note('a')})));
    // The ease is above 1 here, near 1.1, which the sequence must not take for its end.
    wait(0.6f);
    EXPECT_GT(node->getPositionX(), 105);
    EXPECT_EQ(calls, "");
    wait(0.4f);
    EXPECT_EQ(node->getPositionX(), 100);
    EXPECT_EQ(calls, "a");
}

}  // namespace
}  // namespace engine
