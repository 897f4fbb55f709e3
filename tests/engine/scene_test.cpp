/*
 * Drives the engine's scene tree a frame at a time and checks which nodes hear of events, run
 * their timers, draw and stay alive. Test nodes append lines such as "hub enter" to one shared
 * log, so a single comparison checks both what happened and in which order. Scene changes asked of
 * the director take effect in a later step, so a test queues them, steps, and then reads the log.
 * Hooks on the test nodes change the tree in the middle of a walk, and weak references tell when a
 * node is really freed.
 */
#include <gmock/gmock.h>

#include "engine/actions/actions.h"
#include "support/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

/// Writes what happens to it into a shared log.
class Probe : public Layer {
public:
    // The log is kept by reference and must outlive the probe. Touches are switched on here, so a
    // test that wants a probe passed over has to switch them off.
    Probe(Log& log, std::string name) : log_(log), name_(std::move(name)) { setTouchEnabled(true); }

    // The line is written before the hook runs, so whatever the hook causes to enter is logged
    // after this node.
    void onEnter() override {
        note("enter");
        if (whenEntered) whenEntered();
    }
    void onExit() override { note("exit"); }
    void draw() override {
        ++draws;
        if (whenDrawn) whenDrawn();
    }
    // A probe that does not claim the touch is passed by: the next one behind it is asked, and it
    // never hears the touch end.
    bool onTouchBegan(const Touch&) override {
        note("began");
        if (whenTouched) whenTouched();
        return claims;
    }
    void onTouchEnded(const Touch&) override { note("ended"); }

    std::function<void()> whenTouched;
    std::function<void()> whenDrawn;
    std::function<void()> whenEntered;
    bool claims = true;
    int draws = 0;

private:
    void note(const char* event) { log_.push_back(name_ + " " + event); }

    Log& log_;
    std::string name_;
};

class SceneTest : public testing::Test {
protected:
    Probe* probe(const char* name) { return make<Probe>(log, name); }
    // Empties the log as it reads it, so that the next comparison covers only what happened since.
    Log takeLog() { return std::exchange(log, {}); }

    // Declared before the stage and therefore destroyed after it, so probes that go down with the
    // stage still have a log to write to.
    Log log;
    Stage stage;
};

TEST_F(SceneTest, AHandlerMayRemoveItsOwnNodeWhichLivesUntilTheFrameEnds) {
    Probe* popup = stage.add(probe("popup"));
    const Weak<Probe> weak = popup;
    Node* child = Node::create();
    popup->addChild(child);
    int ticks = 0;
    child->schedule("tick", [&](float) { ++ticks; });
    child->runAction(act::call([&] { ++ticks; }));
    // The hook is a member of the popup that it removes. Were the node freed at once, the function
    // would be destroyed while it runs.
    popup->whenTouched = [popup] { popup->removeFromParent(); };

    stage.input().touchBegan({10, 10});
    stage.input().touchEnded({10, 10});
    EXPECT_EQ(weak.get(), popup);
    stage.step();

    EXPECT_EQ(weak.get(), nullptr);
    // The step came after the removal, so neither the timer nor the action of the popup's child
    // had a turn, though both objects still existed when the frame began.
    EXPECT_EQ(ticks, 0);
    EXPECT_THAT(log, ElementsAre("popup enter", "popup began", "popup exit"));
}

// A frame that brings a scene on has built it, which is work enough for one frame: what it let go, as the popup over
// the screen beneath, goes with the next frame's leftovers, and no later.
TEST_F(SceneTest, WhatAFrameThatBringsASceneOnLetsGoIsFreedWithTheNextFrame) {
    Probe* hub = stage.add(probe("hub"));
    const Weak<Probe> popup = probe("popup");
    hub->addChild(popup);
    popup->removeFromParent();
    director().pushScene(Scene::around(probe("battle")));
    stage.step();
    EXPECT_TRUE(popup);
    // Made after the step that brought the battle on and never given a parent, so it is this next
    // frame's own leftover and goes together with the popup held over.
    const Weak<Probe> banner = probe("banner");
    stage.step();
    EXPECT_FALSE(popup);
    EXPECT_FALSE(banner) << "the next frame's own leftovers";

    // Popping brings the hub back on, which makes this too a frame that holds its leftovers over;
    // only the reset then frees the probe.
    const Weak<Probe> shown = probe("shown");
    director().popScene();
    stage.step();
    director().reset();
    EXPECT_FALSE(shown) << "a reset frees what a frame held over";

    const Weak<Probe> away = probe("away");
    director().pushScene(Scene::around(probe("hub")));
    stage.step();
    director().stopAnimation();
    EXPECT_FALSE(away) << "a game sent away frees what a frame held over";
    director().startAnimation();
}

TEST_F(SceneTest, TouchesGoFrontToBackOverTheWholeRangeOfZ) {
    Probe* top = stage.add(probe("top"), kTopZ);
    stage.add(probe("bottom"), kBottomZ);
    Probe* first = stage.add(probe("first"));
    Probe* second = stage.add(probe("second"));
    Probe* child = probe("child");
    first->addChild(child);
    stage.add(probe("hidden"), 5)->setVisible(false);
    // All of these decline, so the touch travels on to the bottom one, which still claims it and
    // alone hears it end.
    for (Probe* passes : {top, first, second, child}) passes->claims = false;
    // Only the node itself is passed over: its child is still asked, and before the first probe's
    // branch, as the second was added later.
    second->setTouchEnabled(false);
    second->addChild(probe("spared"));
    static_cast<Probe*>(second->getChildren()[0].get())->claims = false;
    takeLog();

    stage.tap({10, 10});

    EXPECT_THAT(log,
                ElementsAre("top began", "spared began", "child began", "first began", "bottom began", "bottom ended"));
}

TEST_F(SceneTest, ACoveredSceneWaitsAliveAndPopThenPushNeverRunsIt) {
    Probe* hub = stage.add(probe("hub"));
    int ticks = 0;
    hub->schedule("tick", [&](float) { ++ticks; });
    director().pushScene(Scene::around(probe("battle")));
    stage.step(3);
    // Added to a covered scene, the child does not enter yet; it does so when the hub comes back,
    // after its parent.
    hub->addChild(probe("late"));
    // No step lies between the pop and the push, so the hub is never brought on in between and
    // logs no enter.
    director().popScene();
    director().pushScene(Scene::around(probe("next")));
    stage.step(3);
    EXPECT_EQ(ticks, 0);
    EXPECT_THAT(takeLog(), ElementsAre("hub enter", "hub exit", "battle enter", "battle exit", "next enter"));

    director().popScene();
    stage.step(2);
    EXPECT_EQ(ticks, 2);
    EXPECT_THAT(takeLog(), ElementsAre("next exit", "hub enter", "late enter"));
}

// The walks stop at a hidden node: what lies below it hears of the change only once it is shown, yet runs with it.
TEST_F(SceneTest, AHiddenPanelIsNotWalkedWhenItsSceneIsCoveredYetItsTimersFollowTheScene) {
    Probe* hub = stage.add(probe("hub"));
    Probe* panel = probe("panel");
    hub->addChild(panel);
    Probe* row = probe("row");
    panel->addChild(row);
    int ticks = 0;
    row->schedule("tick", [&](float) { ++ticks; });
    panel->setVisible(false);
    takeLog();

    director().pushScene(Scene::around(probe("battle")));
    stage.step(3);
    EXPECT_EQ(ticks, 0);
    // The row counts as not running although it has logged no exit, since the walk stopped at its
    // hidden parent.
    EXPECT_FALSE(row->isRunning());
    EXPECT_THAT(takeLog(), ElementsAre("hub exit", "panel exit", "battle enter"));

    director().popScene();
    stage.step(2);
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(row->isRunning());
    EXPECT_THAT(takeLog(), ElementsAre("battle exit", "hub enter", "panel enter"));
    panel->setVisible(true);
    // The row missed both the exit and the enter, which cancel out, so showing the panel owes it
    // nothing.
    EXPECT_THAT(takeLog(), testing::IsEmpty());

    panel->setVisible(false);
    director().pushScene(Scene::around(probe("again")));
    stage.step();
    takeLog();
    panel->setVisible(true);
    // Shown while its scene is covered, the panel's branch is caught up with at once: the row
    // hears the exit that it missed.
    EXPECT_THAT(takeLog(), ElementsAre("row exit"));
    director().popScene();
    stage.step();
    EXPECT_THAT(takeLog(), ElementsAre("again exit", "hub enter", "panel enter", "row enter"));

    // What is removed hears of it whole, hidden or not, though it was left behind by the cover.
    panel->setVisible(false);
    director().pushScene(Scene::around(probe("last")));
    stage.step();
    takeLog();
    panel->removeFromParent();
    // The panel had its exit when the scene was covered, so only the row is still owed one.
    EXPECT_THAT(takeLog(), ElementsAre("row exit"));
}

/// The scheduler keeps what it found of a node's stage until some node's stage changes, however that comes about.
TEST_F(SceneTest, ASchedulesNodeThatLeavesOrRejoinsTheStageStopsOrGoesOnInThatVeryFrame) {
    Probe* first = stage.add(probe("first"));
    Node* branch = stage.add(Node::create());
    Node* row = Node::create();
    branch->addChild(row);
    // Never on the stage and without a parent, so this reference is what keeps it alive from frame
    // to frame, with whatever is moved beneath it.
    const Ref<Node> aside = Node::create()->shared_from_this();
    int ticks = 0;
    std::function<void()> change;
    // Scheduled before the row's timer, so the change comes first within the frame and the row's
    // tick shows whether it was noticed. The function is taken out before it is called, so each
    // change is made once.
    first->schedule("change", [&](float) {
        if (change) std::exchange(change, {})();
    });
    row->schedule("tick", [&](float) { ++ticks; });
    stage.step(2);
    ASSERT_EQ(ticks, 2);

    // The cases run in turn on one tree, each starting from where the one before left the branch
    // and the row, so their order matters.
    const struct {
        const char* change;
        std::function<void()> make;
        int ticks;
    } cases[] = {
        {"its branch moved off the stage", [&] { aside->addChild(branch); }, 0},
        {"its branch brought back", [&] { stage.add(branch); }, 1},
        {"it moved off the stage", [&] { aside->addChild(row); }, 0},
        {"it brought back", [&] { branch->addChild(row); }, 1},
    };
    for (const auto& [what, make, expected] : cases) {
        SCOPED_TRACE(what);
        ticks = 0;
        change = make;
        stage.step();
        EXPECT_EQ(ticks, expected);
    }
    // Covered, with the branch shown and then hidden: the row waits for the scene either way.
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "shown");
        branch->setVisible(!hidden);
        director().pushScene(Scene::around(probe("cover")));
        ticks = 0;
        stage.step(2);
        EXPECT_EQ(ticks, 0);
        director().popScene();
        stage.step(2);
        EXPECT_EQ(ticks, 2);
    }
}

TEST_F(SceneTest, AFadeTakesNoTouchesAndFreesTheOldSceneAtItsEnd) {
    const Weak<Probe> old = stage.add(probe("old"));
    director().replaceScene(Scene::around(probe("new")), {.seconds = 1, .color = kWhite});
    stage.wait(0.5f);
    EXPECT_GT(stage.colorAt({100, 100}).r, 240);
    // Halfway through the fade this tap leaves no line in the log; the one at 1.1 seconds reaches
    // the new scene.
    stage.tap({10, 10});
    EXPECT_TRUE(old);
    stage.wait(0.6f);
    stage.tap({10, 10});

    EXPECT_FALSE(old);
    EXPECT_THAT(log, ElementsAre("old enter", "new enter", "old exit", "new began", "new ended"));
}

// A message box that opens while the scenes change hands is answered by the first tap.
TEST_F(SceneTest, TheOverlayTakesTapsDuringAFade) {
    stage.add(probe("old"));
    director().overlay()->addChild(probe("notice"));
    director().replaceScene(Scene::around(probe("new")), {.seconds = 1, .color = kWhite});
    stage.wait(0.5f);
    takeLog();

    stage.tap({10, 10});

    EXPECT_THAT(log, ElementsAre("notice began", "notice ended"));
}

TEST_F(SceneTest, DrawRunsForVisibleNodesEvenWhenPaused) {
    Probe* shown = stage.add(probe("shown"));
    Probe* hidden = stage.add(probe("hidden"));
    shown->pause();
    hidden->setVisible(false);
    stage.step(3);
    EXPECT_EQ(shown->draws, 3);
    EXPECT_EQ(hidden->draws, 0);
}

// Removing the first sibling moves the others one place forward, and raising the second puts it
// behind the third in drawing order. A walk over the changing list could miss one or draw another
// twice.
TEST_F(SceneTest, DrawRunsOnceForEachNodeThoughAHookChangesTheTree) {
    Probe* leaves = stage.add(probe("leaves"));
    Probe* rises = stage.add(probe("rises"));
    Probe* stays = stage.add(probe("stays"));
    leaves->whenDrawn = [leaves] { leaves->removeFromParent(); };
    rises->whenDrawn = [rises] { rises->setLocalZOrder(1); };
    stage.step();
    EXPECT_EQ(rises->draws, 1);
    EXPECT_EQ(stays->draws, 1);
}

/// The walk of `draw` passes by branches in which no node draws, so each change of the tree must keep the count.
TEST_F(SceneTest, DrawReachesANodeBeneathOnesThatDoNotDrawWhereverItIsAddedOrMoved) {
    const auto branch = [] {
        Node* top = Node::create();
        top->addChild(Node::create());
        return top;
    };
    Node* built = branch();
    Probe* early = probe("early");
    built->getChildren().front()->addChild(early);
    stage.add(built);
    Node* bare = stage.add(branch());
    Node* other = stage.add(branch());
    stage.step();
    Probe* late = probe("late");
    bare->getChildren().front()->addChild(late);
    stage.step();
    EXPECT_EQ(early->draws, 2);
    EXPECT_EQ(late->draws, 1);

    // Moved straight from one parent to another, so the count must fall in the branch it leaves
    // and rise in the one it joins. The branch that loses its early probe then gains another one.
    other->getChildren().front()->addChild(late);
    early->removeFromParent();
    Probe* again = probe("again");
    built->addChild(again);
    stage.step();
    EXPECT_EQ(late->draws, 2);
    EXPECT_EQ(again->draws, 1);
}

TEST_F(SceneTest, AHookThatChangesTheTreeOnEnteringLeavesNoChildEnteredTwiceOrLeftBehind) {
    Probe* parent = probe("parent");
    Probe* first = probe("first");
    Probe* removed = probe("removed");
    Probe* moved = probe("moved");
    Probe* elsewhere = probe("elsewhere");
    for (Probe* child : {first, removed, moved}) parent->addChild(child);
    // Runs while the parent is still bringing its children on. The new parent of the moved probe
    // is not on the stage yet, so that probe enters only after it does, and the removed one never
    // enters.
    first->whenEntered = [&] {
        removed->removeFromParent();
        elsewhere->addChild(moved);
        first->addChild(probe("born"));
    };
    stage.add(parent);
    stage.add(elsewhere);
    EXPECT_THAT(takeLog(), ElementsAre("parent enter", "first enter", "born enter", "elsewhere enter", "moved enter"));

    parent->removeFromParent();
    EXPECT_THAT(takeLog(), ElementsAre("parent exit", "first exit", "born exit"));
    EXPECT_FALSE(removed->isRunning());
}

TEST_F(SceneTest, TheBoundingBoxFollowsAnchorScaleAndRotation) {
    Node* node = Node::create();
    node->setContentSize({20, 10});
    node->setPosition(100, 50);
    node->setScaleX(5);
    // Sets both axes, replacing the 5 given for x: 20 by 10 becomes 40 by 20.
    node->setScale(2);
    EXPECT_EQ(node->getBoundingBox(), Rect(100, 50, 40, 20));
    node->setScaleX(-2);
    // Mirrored about its anchor at x 100, the node reaches from 60 to 100, and the box keeps a
    // positive width.
    EXPECT_EQ(node->getBoundingBox(), Rect(60, 50, 40, 20));
    // The two share just the corner at (100, 70), and that counts as meeting.
    EXPECT_TRUE(node->getBoundingBox().intersects({100, 70, 5, 5}));

    node->setAnchorPoint({0.5f, 0});
    node->setRotation(90);
    const Rect turned = node->getBoundingBox();
    // With the anchor in the middle of the 40 long edge, the quarter turn lays that edge from y 30
    // to 70, and the height of 20 now runs from x 100 to 120. The tolerance allows for rounding in
    // the rotation.
    EXPECT_NEAR(turned.origin.distance({100, 30}), 0, 1e-3);
    EXPECT_NEAR(turned.size.width, 20, 1e-3);
    EXPECT_NEAR(turned.size.height, 40, 1e-3);
}

}  // namespace
}  // namespace engine
