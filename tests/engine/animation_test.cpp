/*
 * Plays skeletons, particle systems and armatures from small files that the tests write into a
 * scratch pack, and checks what is painted after a given time. The fixtures write their files
 * first and then create the figure, since creating it loads them; `wait` and `step` then move the
 * frames on. Whatever is absent or broken ends up in `missing`, whose exact order the tests
 * compare. Many tests ask for a read ahead and load or add the same files later: the read ahead
 * itself must report nothing, and the later call must give the whole result together with the
 * reports.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <map>
#include <optional>
#include <thread>

#include "engine/animation/armature.h"
#include "engine/animation/armature_store.h"
#include "engine/animation/particle_recipe.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/skeleton_data.h"
#include "support/every_thread_held.h"
#include "support/scratch_pack.h"

namespace engine {
namespace {

using testing::ElementsAre;

// The page is three squares of 20, which `Skeletons` paints red, green and blue. `turned` lies on
// its side over the red and the green one, 40 wide and 20 high on the page. Of its original height
// of 80 just 40 were kept, with the trimmed 40 below them.
constexpr const char* kAtlas = R"(
rig.png
size: 60,20
filter: Linear,Linear
red
  rotate: false
  xy: 0, 0
  size: 20, 20
green
  xy: 20, 0
  size: 20, 20
turned
  rotate: true
  xy: 0, 0
  size: 20, 40
  orig: 20, 80
  offset: 0, 40
)";

/// A hand of 10 x 10, 50 to the right of the shoulder that carries it.
constexpr const char* kRig = R"({
  "bones": [{"name": "root"}, {"name": "shoulder", "parent": "root"}, {"name": "hand", "parent": "shoulder", "x": 50}],
  "slots": [{"name": "item", "bone": "hand", "attachment": "red"}, {"name": "glow", "bone": "hand", "blend": "additive"}],
  "skins": {"default": {
    "item": {"red": {"width": 10, "height": 10}, "leaf": {"path": "green", "width": 10, "height": 10}, "turned": {}},
    "glow": {"green": {"width": 10, "height": 10}}}},
  "animations": {
    "raise": {"bones": {"shoulder": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}}},
    "wrap": {"bones": {"shoulder": {"rotate": [{"time": 0, "angle": 350}, {"time": 1, "angle": 10}]}}},
    "push": {"bones": {"hand": {"translate": [{"time": 0}, {"time": 1, "x": 40}]}}},
    "jerk": {"bones": {"hand": {"translate": [{"time": 0, "curve": "stepped"}, {"time": 1, "x": 40}]}}},
    "ease": {"bones": {"hand": {"translate": [{"time": 0, "curve": [0.3333, 0, 0.6667, 0]}, {"time": 1, "x": 40}]}}},
    "grow": {"bones": {"shoulder": {"scale": [{"time": 0}, {"time": 1, "x": 2}]}}},
    "wilt": {"slots": {"item": {"attachment": [{"time": 0.2, "name": "leaf"}, {"time": 0.9, "name": null}],
                                "color": [{"time": 0.3, "color": "ffffffff"}, {"time": 0.7, "color": "000000ff"}]}}}}
})";

class Skeletons : public ScratchPack {
protected:
    static constexpr Vec2 kOrigin{135, 240};

    // `create` takes the bare name and finds both rig.json and rig.atlas by it, so the files must
    // be there before it is called.
    Skeletons() {
        writePicture("rig.png", 60, 20, {kRed, kGreen, kBlue});
        write("rig.atlas", kAtlas);
        write("rig.json", kRig);
        figure = add(Skeleton::create("rig"));
        figure->setPosition(kOrigin);
    }

    // Corners 0 and 2 of the first quad lie opposite each other, so their midpoint is the hand's
    // centre however it is turned. This counts on the hand being drawn first; with nothing drawn,
    // `at` throws.
    static testing::AssertionResult handIsAt(Vec2 expected) {
        const DrawList list = painted();
        const Vec2 hand = (list.vertices().at(0).position + list.vertices().at(2).position) / 2 - kOrigin;
        return testing::AssertionResult(hand.distance(expected) < 0.3f) << "it is at " << hand.x << ", " << hand.y;
    }
    // Looks where the hand is at rest, so it suits only animations that leave the hand in place.
    static Color handColor() { return colorAt(kOrigin + Vec2{50, 0}); }

    Skeleton* figure = nullptr;
};

TEST_F(Skeletons, OnlyLargeOnesThatNothingUsesAreLetGo) {
    // Both atlases name the same picture of 60 x 20. What makes this one large is the region of
    // 3000 x 3000 that it declares.
    write("vast.atlas", "rig.png\nall\n  xy: 0, 0\n  size: 3000, 3000\n");
    for (const char* name : {"small.json", "unused.json", "used.json", "next.json"})
        write(name, R"({"bones": [{"name": "root"}]})");
    const auto used = SkeletonData::load("used.json", "vast.atlas");
    // The weak pointers hold nothing, so from here on it is the cache alone that keeps these two
    // alive.
    const std::weak_ptr small = SkeletonData::load("small.json", "rig.atlas");
    const std::weak_ptr unused = SkeletonData::load("unused.json", "vast.atlas");
    // Loading another skeleton is what lets the large unused one go. `small` is just as unused but
    // stays, and `used` stays because the test still holds it.
    SkeletonData::load("next.json", "rig.atlas");
    EXPECT_TRUE(unused.expired());
    EXPECT_FALSE(small.expired());
    EXPECT_EQ(SkeletonData::load("used.json", "vast.atlas"), used);
}

// One figure plays all the cases in turn, so each also shows that nothing of the animation before
// it is left in the pose: `grow` would not give 75 if the hand still had the shift of `ease`.
TEST_F(Skeletons, TimelinesMoveBonesThroughTheirParents) {
    const struct {
        const char* animation;
        bool loop;
        float seconds;
        Vec2 hand;
    } cases[] = {
        {"raise", false, 0.5f, {35.4f, 35.4f}}, {"raise", false, 3, {0, 50}},   {"wrap", false, 0.5f, {50, 0}},
        {"push", true, 2.25f, {60, 0}},         {"jerk", false, 0.9f, {50, 0}}, {"ease", false, 0.5f, {55, 0}},
        {"grow", false, 0.5f, {75, 0}},
    };
    for (const auto& c : cases) {
        figure->setAnimation(0, c.animation, c.loop);
        wait(c.seconds);
        EXPECT_TRUE(handIsAt(c.hand)) << c.animation;
    }
}

TEST_F(Skeletons, TracksCombineAndTheHigherWins) {
    // Both animations move the hand. `jerk` would leave it at 50, but `push` is on the higher
    // track and puts it at 50 + 20. `jerk` is set last on purpose: the track's number decides, not
    // the order of the calls.
    figure->setAnimation(1, "push", false);
    figure->setAnimation(0, "jerk", false);
    wait(0.5f);
    EXPECT_TRUE(handIsAt({70, 0}));
    figure->setAnimation(0, "raise", false);
    // `push` has now run for 1.6 s and holds its 40, while `raise` has finished its quarter turn,
    // so the hand is 90 straight up. The negative scale then mirrors it to -90.
    wait(1.1f);
    figure->setScaleY(-1);
    EXPECT_TRUE(handIsAt({0, -90}));
}

TEST_F(Skeletons, TimeIsScaledPausedAndStoppedByClearing) {
    figure->setAnimation(0, "push", false);
    // The two scales multiply: 0.25 * 2 is half speed, so 0.5 s brings `push` to 0.25, and the
    // hand to 50 + 10. The paused second adds nothing.
    figure->setTimeScale(0.25f);
    director().setTimeScale(2);
    wait(0.5f);
    figure->pause();
    wait(1);
    EXPECT_TRUE(handIsAt({60, 0}));

    figure->resume();
    // Leaving the stage and coming back must not restart the animation: the next 0.5 s carries it
    // from 0.25 to 0.5, which is 70.
    figure->removeFromParent();
    add(figure);
    wait(0.5f);
    // Clearing stops the time but leaves the pose, so the hand stays at 70 and does not fall back
    // to 50.
    figure->clearTrack(0);
    wait(1);
    EXPECT_TRUE(handIsAt({70, 0}));
}

TEST_F(Skeletons, SlotsTakeAttachmentsColoursAndBlending) {
    figure->setAnimation(0, "wilt", false);
    EXPECT_EQ(handColor(), kRed);
    // At 0.2 s the slot changed to the green leaf, and 0.5 s is halfway between the white key at
    // 0.3 and the black one at 0.7, hence half of 255. The key without a name at 0.9 s then
    // empties the slot.
    wait(0.5f);
    EXPECT_NEAR(handColor().g, 128, 2);
    wait(0.5f);
    EXPECT_TRUE(painted().vertices().empty());

    figure->setAttachment("glow", "green");
    // The new animation has no keys for the slot, so the item is back to its red and its white
    // tint. The glow is green and additive, and red plus green gives yellow.
    figure->setAnimation(0, "jerk", false);
    EXPECT_EQ(handColor(), Color(255, 255, 0));
    // The figure's colour multiplies those of its slots: the red item turns black, and the green
    // glow on top of it stays green.
    figure->setColor(kGreen);
    EXPECT_EQ(handColor(), kGreen);
    EXPECT_EQ(Skeleton::create("rig")->getAttachment("glow"), "") << "the choice is this figure's alone";
}

TEST_F(Skeletons, ARegionMayBeTurnedAndTrimmed) {
    // The attachment gives no size of its own, so it takes the 20 x 80 of the untrimmed region,
    // centred on the hand: from -40 to 40. The kept part fills 0 to 40, red above green, and below
    // 0 is the trimmed part, where nothing is drawn.
    figure->setAttachment("item", "turned");
    EXPECT_EQ(colorAt(kOrigin + Vec2{50, 30}), kRed);
    EXPECT_EQ(colorAt(kOrigin + Vec2{50, 10}), kGreen);
    EXPECT_EQ(colorAt(kOrigin + Vec2{50, -10}), kBlack);
}

TEST_F(Skeletons, AFigureOffScreenStillShowsWhatReachesIn) {
    // The figure's own origin is far off to the left, but the hand reaches (50 + 40) * 2 = 180 to
    // the right of it, which is x 10. Leaving a figure out by its position alone, or by its reach
    // at rest, would lose the hand.
    figure->setPositionX(-170);
    figure->setAnimation(0, "push", false);
    figure->setAnimation(1, "grow", false);
    wait(1.1f);
    EXPECT_EQ(colorAt({10, 240}), kRed);
}

TEST_F(Skeletons, DataIsSharedAndWhatIsMissingIsReported) {
    EXPECT_EQ(SkeletonData::load("rig.json", "rig.atlas"), SkeletonData::load("rig.json", "rig.atlas"));
    figure->setAnimation(0, "push", true);
    // An unknown name changes nothing: `push` goes on and the item stays red, and both requests
    // are reported.
    figure->setAnimation(0, "dance", true);
    figure->setAttachment("item", "sword");
    EXPECT_EQ(figure->getAnimation(0), "push");
    EXPECT_EQ(figure->getAttachment("item"), "red");

    // This is valid JSON with the wrong kind of value in nearly every place. The loader has to
    // pass over these without a report, as the list below has no entry for odd.json.
    write("odd.json", R"({"bones": [3, {"name": [], "x": "a"}], "slots": {"a": 1}, "skins": [], "animations": [[]]})");
    add(Skeleton::create("odd.json", "rig.atlas"));
    // The missing file is reported once. Asking the empty figure for an animation adds no second
    // report.
    add(Skeleton::create("none"))->setAnimation(0, "idle", true);
    // There, but overwritten within: what it lacks is its own fault, and not the pack's.
    write("scarred.json", std::string(R"({"bones": [{"name": "root"}], "slots": [)") + std::string(8, '\0') + "]}");
    add(Skeleton::create("scarred.json", "rig.atlas"));
    step();
    // Four vertices are one quad, the hand of the fixture's figure; the three broken figures draw
    // nothing.
    EXPECT_EQ(painted().vertices().size(), 4u);
    EXPECT_THAT(missing, ElementsAre("missing animation dance in rig.json", "missing attachment item/sword in rig.json",
                                     "missing skeleton none.json", "damaged skeleton scarred.json"));
}

/// Until the worker has read them all: it reads in turn, so nothing of an earlier request is still in hand.
testing::AssertionResult readAhead(const std::vector<std::string>& names) {
    for (const std::string& name : names) SkeletonData::prefetch(name, "rig.atlas");
    // The limit is in real time, because the worker runs on its own thread and does not follow the
    // stage's frames.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::ranges::all_of(names, [](const auto& name) { return SkeletonData::isReady(name, "rig.atlas"); })) {
        if (std::chrono::steady_clock::now() > deadline) return testing::AssertionFailure() << "not read in 10 s";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return testing::AssertionSuccess();
}

TEST_F(Skeletons, ReadAheadTheyAreWholeAndReportWhatIsWrongWhenFirstLoaded) {
    write("ahead.json", kRig);
    // The slot names a bone that is not there, and the skin a slot that is not there. Each is a
    // fault of its own, with its own report.
    write("flawed.json", R"({"bones": [{"name": "root"}], "slots": [{"name": "a", "bone": "arm"}],
        "skins": {"default": {"b": {}}}})");
    // A file that does not exist must become ready too, or this would wait until the limit for
    // none.json.
    ASSERT_TRUE(readAhead({"ahead.json", "flawed.json", "none.json"}));
    EXPECT_THAT(missing, testing::IsEmpty());

    const auto ahead = SkeletonData::load("ahead.json", "rig.atlas");
    const auto direct = SkeletonData::load("rig.json", "rig.atlas");
    // Two names with the same content give two objects; otherwise the comparisons below would set
    // the data against itself.
    EXPECT_NE(ahead, direct);
    EXPECT_EQ(ahead->bones.size(), direct->bones.size());
    EXPECT_EQ(ahead->slots.at(0).attachments.size(), direct->slots.at(0).attachments.size());
    EXPECT_EQ(ahead->animations.size(), direct->animations.size());
    EXPECT_EQ(ahead->reach, direct->reach);
    EXPECT_EQ(SkeletonData::load("ahead.json", "rig.atlas"), ahead);

    // The worker found these faults some time ago, but their reports come now, on the load that
    // first needs the data, and in the order of the loads.
    SkeletonData::load("flawed.json", "rig.atlas");
    SkeletonData::load("none.json", "rig.atlas");
    EXPECT_THAT(missing, ElementsAre("missing bone arm in flawed.json", "missing slot b in flawed.json",
                                     "missing skeleton none.json"));
}

TEST_F(Skeletons, ALoadThatComesBeforeTheWorkerReadsForItself) {
    for (int i = 0; i < 20; ++i) {
        const std::string name = "soon" + std::to_string(i) + ".json";
        write(name, kRig);
        SkeletonData::prefetch(name, "rig.atlas");
        // Even rounds load at once, and odd ones after a pause that grows to 3.8 ms, so that the
        // load meets the worker at different moments: before its read, in the middle of it or
        // after it.
        if (i % 2) std::this_thread::sleep_for(std::chrono::microseconds(200 * i));
        EXPECT_EQ(SkeletonData::load(name, "rig.atlas")->animations.size(), 7u) << name;
        // Once loaded, a skeleton counts as ready, whether it was the worker that read it or the
        // load.
        EXPECT_TRUE(SkeletonData::isReady(name, "rig.atlas"));
    }
    // The worker reads in turn, so when this one is ready it has also been through the requests
    // that the loads overtook, and none of those may have left a report.
    write("last.json", kRig);
    EXPECT_TRUE(readAhead({"last.json"}));
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(Skeletons, TheReaderIsBusyUntilEveryReadAskedOfItIsReady) {
    std::vector<std::string> names;
    for (int i = 0; i < 6; ++i) {
        names.push_back("busy" + std::to_string(i) + ".json");
        write(names.back(), kRig);
        SkeletonData::prefetch(names.back(), "rig.atlas");
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The short pause is there to look often: if the reader called itself idle between taking a
    // request and finishing it, a poll could fall into that gap, and the check below would find a
    // name that is not ready.
    while (SkeletonData::isReadingAhead() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    for (const std::string& name : names) EXPECT_TRUE(SkeletonData::isReady(name, "rig.atlas")) << name;
    for (const std::string& name : names) SkeletonData::load(name, "rig.atlas");
    EXPECT_FALSE(SkeletonData::isReadingAhead());
}

/// A drawer that holds a picture from the moment that it takes it, as a window does once its upload is over, and can
/// let it go again, as a window does with a picture that it has not drawn for a while.
struct TakingDrawer {
    TakingDrawer() {
        // One function answers both questions, since this drawer has a picture as soon as it has
        // taken it. It refers to `this`, so the object must stay where it is for as long as it is
        // the drawer.
        const auto holds = [this](const Texture& texture, const Copy&) { return taken.contains(&texture); };
        textures().setDrawer(
            {.holds = holds,
             .has = holds,
             .take = [this](Texture& texture, const Copy&,
                            Image pixels) { taken[&texture] = pixels.premultiplied ? pixels.at(0, 0) : kBlack; },
             .alpha = Alpha::Premultiplied});
    }
    // The functions given to `textures()` point into this object, so they have to be replaced
    // before it is gone.
    ~TakingDrawer() { textures().setDrawer({}); }

    /// Frames until it has taken as many pictures, or ten seconds have passed.
    bool takesInFrames(size_t count) {
        // Decoding takes real time on other threads, while pictures are handed over as frames run.
        // So each round runs a frame and then sleeps a little.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (taken.size() < count && std::chrono::steady_clock::now() < deadline) {
            Stage::step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Equality, and not "at least": a picture too many fails as well.
        return taken.size() == count;
    }

    /// Each picture taken, with its first pixel as it came, premultiplied; black when it came straight.
    std::map<const Texture*, Color> taken;
};

TEST_F(Skeletons, ReadAheadTheirPicturesGoToTheDrawerBeforeTheyAreLoadedAndAgainOnceItLetThemGo) {
    // Loaded between the two reads ahead, as a map's monsters are; or only after them, as its boss is.
    for (const bool loadedBetween : {true, false}) {
        SCOPED_TRACE(loadedBetween);
        const std::string name = loadedBetween ? "soon.json" : "later.json";
        write(name, kRig);
        // Made anew in each round, so that the second starts with nothing taken and with a name
        // that has not been read before.
        TakingDrawer drawer;
        SkeletonData::prefetch(name, "rig.atlas");
        ASSERT_TRUE(drawer.takesInFrames(1)) << "before any load";
        // The pointer is kept through the second read ahead, so in this round the picture belongs
        // to loaded data. In the other round nothing has been loaded yet, and just the read ahead
        // knows of it.
        std::shared_ptr<const SkeletonData> data = loadedBetween ? SkeletonData::load(name, "rig.atlas") : nullptr;

        // Emptying the map plays the drawer letting its pictures go: `holds` and `has` now say no,
        // and the next read ahead must decode them again.
        drawer.taken.clear();
        SkeletonData::prefetch(name, "rig.atlas");
        ASSERT_TRUE(drawer.takesInFrames(1)) << "again";
        if (!data) data = SkeletonData::load(name, "rig.atlas");
        ASSERT_EQ(data->pages.size(), 1u);
        const Texture& page = *data->pages.front();
        // The drawer must have been given the very texture that the skeleton draws with, not
        // another of the same file. This also comes before the lookup by `[]`, which would add an
        // entry of its own.
        EXPECT_TRUE(drawer.taken.contains(&page));
        EXPECT_EQ(drawer.taken[&page], kRed) << "in the drawer's form";
        EXPECT_FALSE(page.isDecoded()) << "nor are pixels kept beside the drawer's";
        // Asked again while the drawer holds them: nothing more is decoded.
        SkeletonData::prefetch(name, "rig.atlas");
        step(3);
        EXPECT_EQ(drawer.taken.size(), 1u);
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

/// 60 red particles a second, which fly straight up at 100 points a second for one second.
class Particles : public ScratchPack {
protected:
    // With room for 60 and a life of one second, 60 a second is the rate that keeps the system
    // just full. The picture is white, so the red comes from the start and finish colours, whose
    // green and blue are left out and count as 0.
    Particles() {
        std::string entries = "<key>textureFileName</key><string>dot.png</string>";
        for (const auto& [key, value] : std::map<std::string, int>{{"maxParticles", 60},
                                                                   {"duration", -1},
                                                                   {"particleLifespan", 1},
                                                                   {"angle", 90},
                                                                   {"speed", 100},
                                                                   {"startParticleSize", 6},
                                                                   {"finishParticleSize", -1},
                                                                   {"startColorRed", 1},
                                                                   {"startColorAlpha", 1},
                                                                   {"finishColorRed", 1},
                                                                   {"finishColorAlpha", 1}}) {
            entries += "<key>" + key + "</key><real>" + std::to_string(value) + "</real>";
        }
        definition = "<plist><dict>" + entries + "</dict></plist>";
        write("jet.plist", definition);
        writePicture("dot.png", 8, 8, {kWhite});
        jet = add(ParticleSystem::create("jet.plist"));
        jet->setPosition(100, 100);
    }

    std::string definition;
    // Weak, because a system can take itself off the stage, and a test must be able to ask whether
    // it has.
    Weak<ParticleSystem> jet;
};

TEST_F(Particles, FlyAsDefinedAndStayBehindTheirSource) {
    wait(3);
    EXPECT_NEAR(jet->getParticleCount(), 59, 1);
    // Moving the source and slowing it must touch new particles alone. Half a second later the old
    // ones are still rising at x 100, between 150 and 200, where their life ends. The new ones at
    // x 200 have come no further than 100 + 20 * 0.5 = 110.
    jet->setPositionX(200);
    jet->setSpeed(20);
    wait(0.5f);
    EXPECT_EQ(colorAt({100, 190}), kRed);
    EXPECT_EQ(colorAt({100, 210}), kBlack);
    EXPECT_EQ(colorAt({200, 105}), kRed);
    EXPECT_EQ(colorAt({200, 120}), kBlack);
}

TEST_F(Particles, ASystemLeavesOnlyAfterItsLastParticle) {
    // Emission stops at 0.5 s with 30 particles out. At 0.9 s not even the first has lived its
    // second; the last was born near 0.5 s and dies near 1.5 s. So the system is still there at
    // 1.4 s and gone at 1.6 s.
    jet->setDuration(0.5f);
    jet->setAutoRemoveOnFinish(true);
    wait(0.9f);
    EXPECT_NEAR(jet->getParticleCount(), 30, 1);
    wait(0.5f);
    EXPECT_TRUE(jet);
    wait(0.2f);
    EXPECT_FALSE(jet);
}

TEST_F(Particles, AHiddenSystemHoldsNoParticlesYetEndsOnTimeAndEmitsAgainWhenShown) {
    Node* holder = add(Node::create());
    ParticleSystem* endless = ParticleSystem::create("jet.plist");
    holder->addChild(endless);
    const Weak<ParticleSystem> burst = ParticleSystem::create("jet.plist");
    burst->setDuration(0.5f);
    burst->setAutoRemoveOnFinish(true);
    holder->addChild(burst.get());
    wait(0.25f);

    // It is the parent that is hidden, and the systems have to notice that too, not just a flag of
    // their own.
    holder->setVisible(false);
    step();
    EXPECT_EQ(endless->getParticleCount(), 0u);
    // Its emission ended while it was hidden, and it had no particle left to wait for.
    wait(0.5f);
    EXPECT_FALSE(burst);

    // Half a second gives 30 particles again: emission starts afresh, and the time spent hidden is
    // not made up for.
    holder->setVisible(true);
    wait(0.5f);
    EXPECT_NEAR(endless->getParticleCount(), 30, 1);
}

TEST_F(Particles, ReadAheadTheyEmitAsDefinedAndWhatIsWrongIsReportedWhenFirstLoaded) {
    write("jet_ahead.plist", definition);
    // A file that is there but cannot be read is reported as damaged, and one that is not there as
    // missing. The read ahead must keep the two apart until `create` reports them.
    write("broken.plist", "not a property list");
    for (const char* path : {"jet_ahead.plist", "broken.plist", "gone.plist"}) ParticleRecipe::readAhead(path);
    EXPECT_THAT(missing, ElementsAre());
    const Weak<ParticleSystem> ahead = add(ParticleSystem::create("jet_ahead.plist"));
    ahead->setPosition(200, 100);
    add(ParticleSystem::create("broken.plist"));
    add(ParticleSystem::create("gone.plist"));
    EXPECT_THAT(missing, ElementsAre("damaged particles broken.plist", "missing particles gone.plist"));
    wait(3);
    // No frame has run between the fixture's `create` and this one's, so both systems have lived
    // through the same frames and the counts must be equal.
    EXPECT_EQ(ahead->getParticleCount(), jet->getParticleCount());
    EXPECT_EQ(colorAt({200, 190}), kRed);
}

TEST_F(Particles, ReadAheadTheirPictureGoesToTheDrawerBeforeTheyAreLoadedAndAgainOnceItLetItGo) {
    // Loaded between the two reads ahead, as a skill's effect that has shown; or only after them.
    for (const bool loadedBetween : {true, false}) {
        SCOPED_TRACE(loadedBetween);
        const std::string name = loadedBetween ? "glow_soon" : "glow_later";
        writePicture(name + ".png", 8, 8, {kRed});
        write(name + ".plist", "<plist><dict><key>maxParticles</key><real>10</real><key>textureFileName</key><string>" +
                                   name + ".png</string></dict></plist>");
        TakingDrawer drawer;
        ParticleRecipe::readAhead(name + ".plist");
        ASSERT_TRUE(drawer.takesInFrames(1)) << "before any load";
        std::optional<ParticleRecipe> recipe;
        // The recipe is kept through the second read ahead, and its texture with it. In the other
        // round the first load comes after both reads.
        if (loadedBetween) recipe = ParticleRecipe::load(name + ".plist");

        drawer.taken.clear();
        ParticleRecipe::readAhead(name + ".plist");
        ASSERT_TRUE(drawer.takesInFrames(1)) << "again";
        if (!recipe) recipe = ParticleRecipe::load(name + ".plist");
        ASSERT_TRUE(recipe->texture);
        EXPECT_TRUE(drawer.taken.contains(recipe->texture.get()));
        EXPECT_EQ(drawer.taken[recipe->texture.get()], kRed) << "in the drawer's form";
        EXPECT_FALSE(recipe->texture->isDecoded()) << "nor are pixels kept beside the drawer's";
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(Particles, AMissingDefinitionIsReportedAndStillFinishes) {
    const Weak<ParticleSystem> none = add(ParticleSystem::create("none.plist"));
    // A system without a definition has nothing to emit. It must still count as finished, or a
    // node that waits to remove itself would stay on the stage for good.
    none->setAutoRemoveOnFinish(true);
    step(2);
    EXPECT_FALSE(none);
    EXPECT_THAT(missing, ElementsAre("missing particles none.plist"));
}

using Armatures = ScratchPack;

TEST_F(Armatures, RegisterTheirNamesAndSheets) {
    writePicture("imp0.png", 8, 8, {kRed});
    write("imp0.plist",
          "<plist><dict><key>frames</key><dict><key>horn.png</key><dict><key>frame</key>"
          "<string>{{0,0},{4,4}}</string></dict></dict></dict></plist>");
    write("imp.ExportJson", R"({"armature_data": [{"name": "imp", "bone_data": [{"name": "head"}]}],
        "animation_data": [{"name": "imp", "mov_data": [{"name": "idle"}, {"name": "die"}]}]})");
    ArmatureStore store;
    store.add("imp0.png", "imp0.plist", "imp.ExportJson");
    // The sheet is known by now, but the description does not exist. That is reported, and the
    // armature registered before it stays.
    store.add("imp0.png", "imp0.plist", "none.ExportJson");
    ASSERT_TRUE(store.find("imp"));
    std::vector<std::string> names;
    for (const auto& animation : store.find("imp")->animations) names.push_back(animation.name);
    EXPECT_THAT(names, ElementsAre("idle", "die"));
    EXPECT_TRUE(spriteFrames().has("horn.png"));
    // Looking up an unknown name gives nothing and is itself reported, as the second entry below.
    EXPECT_FALSE(store.find("ogre"));
    EXPECT_THAT(missing, ElementsAre("missing armature none.ExportJson", "missing armature ogre"));
}

TEST_F(Armatures, ReadAheadReachTheirAddsWholeAndAreReportedThere) {
    writePicture("imp0.png", 8, 8, {kRed});
    write("imp0.plist", "<plist><dict><key>frames</key><dict></dict></dict></plist>");
    write("imp.ExportJson", R"({"armature_data": [{"name": "imp", "bone_data": [{"name": "head"}]}],
        "animation_data": [{"name": "imp", "mov_data": [{"name": "idle"}]}]})");
    ArmatureStore store;
    // One description is asked for twice, which must not disturb its add or cause a report.
    for (const char* description : {"imp.ExportJson", "imp.ExportJson", "none.ExportJson"})
        store.readAhead(description);
    EXPECT_THAT(missing, testing::IsEmpty());
    store.add("imp0.png", "imp0.plist", "imp.ExportJson");
    store.add("imp0.png", "imp0.plist", "none.ExportJson");
    ASSERT_TRUE(store.find("imp"));
    EXPECT_EQ(store.find("imp")->animations.at(0).name, "idle");
    EXPECT_THAT(missing, ElementsAre("missing armature none.ExportJson"));
}

TEST_F(Armatures, WhatIsWrongInADescriptionReadAheadIsReportedByItsAddAndNotBefore) {
    writePicture("imp0.png", 8, 8, {kRed});
    write("imp0.plist", "<plist><dict><key>frames</key><dict></dict></dict></plist>");
    write("imp.ExportJson", R"({"armature_data": [{"name": "imp", "bone_data": [{"name": "head", "parent": "neck"}]}],
        "animation_data": [{"name": "imp", "mov_data": [{"name": "idle", "mov_bone_data": [{"name": "tail"}]}]}]})");
    ArmatureStore store;
    store.readAhead("imp.ExportJson");
    // Time for the reader to get through the file. Without the pause the check below could pass
    // simply because nothing had been read yet.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_THAT(missing, testing::IsEmpty());
    store.add("imp0.png", "imp0.plist", "imp.ExportJson");
    EXPECT_THAT(missing, ElementsAre("missing bone neck in imp.ExportJson", "missing bone tail in imp.ExportJson"));
}

/// As a game opened again in the same process finds it: what was registered before is read afresh.
TEST_F(Armatures, AClearedStoreReadsItsDescriptionsAgain) {
    const auto describe = [this](const char* animation) {
        // `fmt` turns each doubled brace into a single one, so just the inner `{}` is filled in,
        // with the animation's name.
        write("imp.ExportJson", fmt::format(R"({{"armature_data": [{{"name": "imp", "bone_data": []}}],
            "animation_data": [{{"name": "imp", "mov_data": [{{"name": "{}"}}]}}]}})",
                                            animation));
    };
    writePicture("imp0.png", 8, 8, {kRed});
    write("imp0.plist", "<plist><dict><key>frames</key><dict></dict></dict></plist>");
    ArmatureStore store;
    describe("idle");
    store.add("imp0.png", "imp0.plist", "imp.ExportJson");
    describe("die");
    // The file on disk says `die` by now, while the store still has `idle` from its first read.
    // `clear` must drop what was read as well as what was registered, or the add would bring
    // `idle` back.
    store.clear();
    EXPECT_FALSE(store.has("imp"));
    store.readAhead("imp.ExportJson");
    store.add("imp0.png", "imp0.plist", "imp.ExportJson");
    ASSERT_TRUE(store.has("imp"));
    EXPECT_EQ(store.find("imp")->animations.at(0).name, "die");
}

TEST_F(Armatures, ReadAheadWithTheirPictureAndSheetGiveTheirAddsBothAndAreReportedThere) {
    writePicture("ghoul0.png", 8, 4, {kRed});
    write("ghoul0.plist",
          "<plist><dict><key>frames</key><dict>"
          "<key>claw.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>"
          "</dict></dict></plist>");
    write("broken.plist", "not a property list");
    for (const char* description : {"ghoul.ExportJson", "ghost.ExportJson"}) {
        write(description, R"({"armature_data": [{"name": "ghoul", "bone_data": [{"name": "head"}]}]})");
    }
    ArmatureStore store;
    store.readAhead("ghoul.ExportJson", "ghoul0.png", "ghoul0.plist");
    // Here the picture is absent and the sheet is broken, and both must stay unreported until an
    // add names them.
    store.readAhead("ghost.ExportJson", "none.png", "broken.plist");
    EXPECT_THAT(missing, testing::IsEmpty());

    store.add("ghoul0.png", "ghoul0.plist", "ghoul.ExportJson");
    EXPECT_TRUE(spriteFrames().has("claw.png"));
    EXPECT_EQ(textures().find("ghoul0.png")->pixelSize(), Size(8, 4));
    // What an add names is what counts: the picture read ahead with this one is not, and goes unreported.
    store.add("ghoul0.png", "broken.plist", "ghost.ExportJson");
    EXPECT_THAT(missing, ElementsAre("damaged atlas broken.plist"));
    // Frames and pictures are kept outside the store, so they are let go separately. Other tests
    // use the name ghoul0.png as well, one of them for a picture of another size.
    spriteFrames().clear();
    textures().removeAll();
}

TEST_F(Armatures, APictureReadAheadWithItsDescriptionTakesThePixelsDecodedAheadForIt) {
    writePicture("ghoul0.png", 8, 4, {kRed});
    write("ghoul0.plist",
          "<plist><dict><key>frames</key><dict>"
          "<key>claw.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>"
          "</dict></dict></plist>");
    write("ghoul.ExportJson", R"({"armature_data": [{"name": "ghoul", "bone_data": [{"name": "head"}]}]})");
    // Asked for on its own first, so that the read ahead below finds a decode of the same picture
    // already there or on its way, and has to use it.
    textures().decodeAhead({"ghoul0.png"});
    ArmatureStore store;
    store.readAhead("ghoul.ExportJson", "ghoul0.png", "ghoul0.plist");
    store.add("ghoul0.png", "ghoul0.plist", "ghoul.ExportJson");
    // Had the add decoded the picture a second time, the first decode would still be waiting for
    // someone to fetch it.
    EXPECT_FALSE(textures().hasLoadsUnderway()) << "the pixels decoded ahead went to the picture";
    EXPECT_EQ(textures().find("ghoul0.png")->image().at(0, 0), kRed);
    EXPECT_THAT(missing, testing::IsEmpty());
    spriteFrames().clear();
    textures().removeAll();
}

// As a test's pack is set while reads ahead that the test before it asked for are still queued.
TEST_F(Armatures, ReadsAheadReadThePackTheyWereAskedIn) {
    writePicture("ghoul0.png", 8, 4, {kRed});
    write("ghoul0.plist", "<plist><dict><key>frames</key><dict></dict></dict></plist>");
    write("ghoul.ExportJson", R"({"armature_data": [{"name": "ghoul", "bone_data": [{"name": "head"}]}]})");
    write("spark.plist",
          "<plist><dict><key>maxParticles</key><real>60</real>"
          "<key>textureFileName</key><string>ghoul0.png</string></dict></plist>");
    const std::string pack = folder.path().string() + "/";
    ArmatureStore store;
    {
        // With every thread held, the two reads ahead cannot start before the pack changes. The
        // add and the load then have to finish the work on this thread.
        const EveryThreadHeld held;
        ASSERT_TRUE(held.holdsAll());
        store.readAhead("ghoul.ExportJson", "ghoul0.png", "ghoul0.plist");
        ParticleRecipe::readAhead("spark.plist");
        const TempDir another;
        files::setAssetRoot(another.path().string());
        // The reads were asked for by short names, and the same files are now named by full path.
        // They match only if a short name was resolved when it was asked for. The folder set as
        // the pack is empty, so a name resolved now would be reported missing.
        store.add(pack + "ghoul0.png", pack + "ghoul0.plist", pack + "ghoul.ExportJson");
        EXPECT_EQ(ParticleRecipe::load(pack + "spark.plist").maxParticles, 60);
        // The old pack is set again before the block ends, where `another` deletes its folder
        // first and `held` lets the threads go after it.
        files::setAssetRoot(pack);
    }
    EXPECT_TRUE(store.has("ghoul"));
    EXPECT_THAT(missing, testing::IsEmpty());
    spriteFrames().clear();
    textures().removeAll();
}

/// A description named by its full path and read ahead in one pack, then added once another is set: its picture and
/// sheet, named in the pack, are the new pack's, and what was read of the old pack's is not theirs.
TEST_F(Armatures, AReadAheadServesOnlyThePictureAndTheSheetThatItRead) {
    writePicture("ghoul0.png", 8, 4, {kRed});
    write("ghoul0.plist", "<plist><dict><key>frames</key><dict></dict></dict></plist>");
    write("ghoul.ExportJson", R"({"armature_data": [{"name": "ghoul", "bone_data": [{"name": "head"}]}]})");
    const std::string description = folder.path().string() + "/ghoul.ExportJson";
    ArmatureStore store;
    // The description has a full path and so is the same file in either pack; the short names of
    // the picture and the sheet are not.
    store.readAhead(description, "ghoul0.png", "ghoul0.plist");
    const TempDir another;
    ASSERT_TRUE(Image(16, 6, kBlue).save(another / "ghoul0.png"));
    ASSERT_TRUE(files::writeAtomically(another / "ghoul0.plist",
                                       "<plist><dict><key>frames</key><dict><key>claw.png</key><dict><key>frame</key>"
                                       "<string>{{0,0},{4,4}}</string></dict></dict></dict></plist>"));
    files::setAssetRoot(another.path().string());
    // The two packs can be told apart by the picture's size, 8 x 4 against 16 x 6, and by the
    // frame claw.png, which is in the new sheet alone.
    store.add("ghoul0.png", "ghoul0.plist", description);
    EXPECT_EQ(textures().find("ghoul0.png")->pixelSize(), Size(16, 6));
    EXPECT_TRUE(spriteFrames().has("claw.png"));
    files::setAssetRoot(folder.path().string());
    EXPECT_TRUE(store.has("ghoul"));
    EXPECT_THAT(missing, testing::IsEmpty());
    spriteFrames().clear();
    textures().removeAll();
}

/// A sword 40 to the right of a shoulder, which its one animation raises for half a second.
class ArmatureFigures : public ScratchPack {
protected:
    static constexpr Vec2 kOrigin{135, 240};

    // The blade is the red half of the picture and the axe the green one. Only the blade is in the
    // description; a test adds the axe later. The description must be registered before `create`,
    // which looks it up by name.
    ArmatureFigures() {
        writePicture("knight0.png", 20, 10, {kRed, kGreen});
        write("knight0.plist",
              "<plist><dict><key>frames</key><dict>"
              "<key>blade.png</key><dict><key>frame</key><string>{{0,0},{10,10}}</string></dict>"
              "<key>axe.png</key><dict><key>frame</key><string>{{10,0},{10,10}}</string></dict>"
              "</dict></dict></plist>");
        write("knight.ExportJson", R"({"armature_data": [{"name": "knight", "bone_data": [
            {"name": "shoulder"},
            {"name": "sword", "parent": "shoulder", "x": 40, "dI": 0, "display_data": [{"name": "blade.png"}]}]}],
          "animation_data": [{"name": "knight", "mov_data": [
            {"name": "raise", "dr": 30, "lp": false, "mov_bone_data": [{"name": "shoulder",
              "frame_data": [{"fi": 0}, {"fi": 30, "kX": -90}]}]}]}]})");
        armatures().add("knight0.png", "knight0.plist", "knight.ExportJson");
        figure = add(Armature::create("knight"));
        figure->setPosition(kOrigin);
    }

    // The shoulder has no display, so the first quad painted is the sword's, and the middle
    // between two opposite corners is its centre.
    static Vec2 swordAt() {
        const DrawList list = painted();
        return (list.vertices().at(0).position + list.vertices().at(2).position) / 2 - kOrigin;
    }

    Armature* figure = nullptr;
};

TEST_F(ArmatureFigures, PlayByIndexTurningTheirBonesAndHoldTheEndOfAOneShot) {
    EXPECT_LT(swordAt().distance({40, 0}), 0.3f);
    figure->play(0);
    // The movement lasts 30 frames, so 15 make 45 degrees: 40 * 0.707 = 28.3 both ways. The key is
    // -90, yet the sword goes up: a negative angle in the file turns it anticlockwise on the
    // stage. Thirty more steps run past the end, and the last pose is held.
    step(15);
    EXPECT_LT(swordAt().distance({28.3f, 28.3f}), 0.5f);
    EXPECT_FALSE(figure->isComplete());
    step(30);
    EXPECT_LT(swordAt().distance({0, 40}), 0.3f);
    EXPECT_TRUE(figure->isComplete());
}

TEST_F(ArmatureFigures, SwitchADisplayThatWasAddedAndFadeOneBone) {
    // The blade has index 0 from the description, so the axe takes the next one. Adding it does
    // not show it; `changeDisplay` does.
    figure->addDisplay("sword", "axe.png", 1, Sampling::Nearest);
    figure->changeDisplay("sword", 1);
    EXPECT_EQ(colorAt(kOrigin + Vec2{40, 0}), kGreen);
    // A bone at opacity 0 adds no vertices at all, rather than invisible ones.
    figure->setBoneOpacity("sword", 0);
    EXPECT_TRUE(painted().vertices().empty());
    // Neither index exists. Both calls are reported by number and do nothing more.
    figure->changeDisplay("sword", 5);
    figure->play(3);
    EXPECT_THAT(missing, ElementsAre("missing display 5 of sword in knight", "missing animation 3 of knight"));
}

TEST_F(ArmatureFigures, ANameThatWasNotRegisteredShowsNothingAndIgnoresItsBones) {
    Armature* none = add(Armature::create("ghost"));
    // The name was reported once, by `create`. The calls on the empty figure must add nothing to
    // that, as the list below has a single entry.
    none->changeDisplay("eyes", 1);
    none->play(0);
    EXPECT_FALSE(none->isLoaded());
    EXPECT_FALSE(none->hasBone("eyes"));
    EXPECT_THAT(missing, ElementsAre("missing armature ghost"));
}

}  // namespace
}  // namespace engine
