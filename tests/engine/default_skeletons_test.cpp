// The default pack's skeletons, played by the engine, do what the game's code counts on.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/animation/armature_store.h"
#include "engine/animation/skeleton.h"
#include "support/stage.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;

// Both ends are included: "attack{}" from 1 to 4 gives attack1 to attack4, and {:02} pads 1 to 01.
// The pattern is known only at run time, so fmt::runtime is needed to get past the compile-time
// check of format strings.
Names numbered(const std::string& pattern, int first, int last) {
    Names names;
    for (int n = first; n <= last; ++n) names.push_back(fmt::format(fmt::runtime(pattern), n));
    return names;
}

// The left side is taken by value and extended, so neither operand of the caller changes. Names is
// only an alias of a std::vector, so the operator is found because it stands in the namespace of
// its callers, not through the type of its arguments.
Names operator+(Names names, const Names& more) {
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

class DefaultSkeletonsTest : public testing::Test, public Stage {
protected:
    DefaultSkeletonsTest() {
        usePack();
        director().setFrameSize({135, 240});
    }
    // Some checks here rest on this line alone: a test that only asks for names has no expectation
    // of its own, and fails here if one was reported missing.
    ~DefaultSkeletonsTest() override { EXPECT_THAT(missing, testing::IsEmpty()); }

    // Starts one animation, unlooped, in the middle of an otherwise empty scene. The scene is
    // cleared first, so a skeleton from an earlier call cannot add to what drawnCentre measures.
    static Skeleton* play(const std::string& stem, const std::string& animation, float scale = 0.2f) {
        scene()->removeAllChildren();
        auto* skeleton = add(Skeleton::create(stem));
        skeleton->setPosition(135, 240);
        skeleton->setScale(scale);
        skeleton->setAnimation(0, animation, false);
        return skeleton;
    }

    /// How far right of the origin, in points, the middle of all that is drawn lies; nothing on an empty screen.
    static std::optional<float> drawnCentre() {
        const Image image = takeScreenshot();
        // Floats are exact enough here: in a screenshot of 135 by 240 pixels the columns add up to
        // at most 240 * 9045 = 2170800, well below 2^24, up to which a float holds every whole
        // number.
        float sum = 0, count = 0;
        for (size_t i = 0; i < image.pixels.size(); ++i) {
            if (image.pixels[i] == kBlack) continue;
            // The pixels lie row by row, so the remainder by the width is the column.
            sum += static_cast<float>(i % image.width);
            ++count;
        }
        // Avoids dividing zero by zero, and keeps an empty screen apart from a drawing whose
        // centre is exactly 0.
        if (count == 0) return std::nullopt;
        // Dividing by the scale turns pixels into points, and 135 is the x at which play puts the
        // skeleton. At a scale of 0.5, a mean column of 85 gives 85 / 0.5 - 135 = 35.
        return sum / count / director().screenScale() - 135;
    }
};

TEST_F(DefaultSkeletonsTest, EachHasTheAnimationsAndAttachmentsThatTheGameAsksFor) {
    const Names common{"idle", "walk", "run", "hit", "die", "sturn"};
    const Names hero = common + numbered("attack{}", 1, 4) + numbered("skill_attack_{:02}", 1, 3);
    const Names princesses = numbered("princess_{:02}", 1, 22);
    const Names princess{"character/princess/skeleton"};
    Names chests;
    for (const std::string colour : {"red", "blue", "green", "gold", "silver", "stone"})
        chests = chests + Names{"open_" + colour, "idle_" + colour};
    // Each row asks every one of its stems for all its animations and all its attachments. The
    // defaults let a row leave out the slot and attachments, and then the attachment loop does not
    // run.
    const struct {
        Names stems, animations;
        std::string slot = {};
        Names attachments = {};
    } cases[] = {
        {numbered("character/costume_{:02}/skeleton", 1, 22), hero},
        {numbered("character/pay_costume_{:02}/skeleton", 1, 16), hero},
        {numbered("pet/pet_{:02}/skeleton", 1, 16), {"idle", "run", "attack"}},
        {numbered("monster/monster_{:02}/skeleton", 1, 23), common + Names{"attack"}, "mon_01",
         numbered("mon_{:02}", 1, 30)},
        {numbered("boss/boss_{:02}/skeleton", 1, 30), common + Names{"attack", "skill_attack"}},
        {numbered("boss/boss_{:02}/skeleton", 31, 35), hero},
        {numbered("dragon/dragon_{:02}/skeleton", 1, 20), common + Names{"attack", "skill_attack"}},
        {numbered("dragon/dragon_{:02}/skeleton", 21, 22), hero},
        {princess, {"tutorial"}, "tutorial", princesses + numbered("npc_{:02}", 1, 3)},
        {princess, {"idle"}, "mon_01", princesses},
        {{"ui/spine/ani_icon/ani_icon"}, {"basic_01", "basic_03"}, "icon", {"free", "hot", "event"}},
        {{"ui/spine/auto/effect_03", "ui/spine/mark/btn_mark"}, {"idle"}},
        {{"ui/spine/compose/compound", "ui/spine/craft/stone_compound"}, {"compound"}},
        {{"ui/spine/upgrade/upgrade"}, {"upgrade"}},
        {{"ui/spine/flag/flag"}, numbered("flag{:03}", 1, 22)},
        {{"ui/spine/gacha/box"}, chests},
        {{"ui/spine/roulette/gacha"}, Names{"idle", "idle_rolling"} + numbered("gacha_{}", 1, 8)},
    };
    // Whatever is lacking is reported as missing.
    for (const auto& [stems, animations, slot, attachments] : cases) {
        for (const auto& stem : stems) {
            // The skeleton is neither added to the scene nor advanced in time; asking for the
            // names is all that this check needs.
            auto* skeleton = Skeleton::create(stem);
            for (const auto& animation : animations) skeleton->setAnimation(0, animation, false);
            for (const auto& attachment : attachments) skeleton->setAttachment(slot, attachment);
        }
    }
    for (const std::string name : {"effect_evolt", "effect", "effect_heal", "effect_hit", "pung", "spark_01"}) {
        // The folder and the files share the name, and only the image and its plist carry a 0:
        // "pung" gives images/effects/pung/pung0.png and pung0.plist, but pung.ExportJson.
        const std::string stem = "images/effects/" + name + "/" + name;
        armatures().add(stem + "0.png", stem + "0.plist", stem + ".ExportJson");
    }
}

TEST_F(DefaultSkeletonsTest, AnEffectShowsAndThenLeavesNothingBehind) {
    // Every stem in a pair is played with every animation of that pair, so stems belong together
    // only if they share all the names.
    const std::pair<Names, Names> cases[] = {
        {{"images/effects/effect_hit_basic/skeleton", "images/skill/effect_smoke/skeleton",
          "images/skill/effect_smoke_airback/skeleton", "images/skill/effect_spine/skeleton",
          "images/skill/skill_evolt_charge/skeleton", "images/skill/skill_01/skeleton",
          "images/skill/skill_03/skeleton", "images/skill/skill_06/skeleton", "images/skill/skill_08/skeleton",
          "images/skill/skill_09/skeleton"},
         {"animation"}},
        {{"images/skill/skill_04/skeleton"}, {"red", "green", "blue", "yellow", "purple"}},
        {{"images/skill/skill_set/skill_set"}, numbered("skill_{}_attack", 1, 4)},
        {{"images/skill/skill_dragon/skill_dragon"}, {"animation2"}},
        {{"ui/spine/level_up/effect_02", "ui/spine/gacha_effect/effect_01"}, {"idle"}},
    };
    for (const auto& [stems, animations] : cases) {
        for (const auto& stem : stems) {
            for (const auto& animation : animations) {
                SCOPED_TRACE(stem + " " + animation);
                play(stem, animation, 0.1f);
                wait(0.2f);
                // Tests whether there is a centre at all, not its value, so an effect drawn
                // exactly around the origin, at 0, still counts as shown.
                EXPECT_TRUE(drawnCentre());
                // The effect has 0.2 + 2.3 = 2.5 seconds from its start to vanish. As play does
                // not loop it, anything still drawn then is a remnant.
                wait(2.3f);
                EXPECT_FALSE(drawnCentre());
            }
        }
    }
}

TEST_F(DefaultSkeletonsTest, AFighterHasLungedTowardsItsFoeWhenTheDamageIsDealt) {
    const struct {
        std::string stem, animation;
        // blow is the time in seconds from the start of the animation to the damage; direction is
        // 1 for a fighter that lunges to the right and -1 for one that lunges to the left.
        float blow, direction;
    } cases[] = {
        {"character/costume_01/skeleton", "attack1", 0.35f, 1}, {"character/costume_01/skeleton", "attack4", 0.35f, 1},
        {"monster/monster_01/skeleton", "attack", 0.55f, -1},   {"boss/boss_01/skeleton", "attack", 0.55f, -1},
        {"boss/boss_31/skeleton", "attack1", 0.55f, 1},
    };
    for (const auto& [stem, animation, blow, direction] : cases) {
        play(stem, animation);
        wait(blow);
        // Multiplying by the direction lets one limit serve both sides: a monster centred at -50
        // gives -50 * -1 = 50, which passes, while a lunge the wrong way turns negative. An empty
        // screen counts as 0 and fails.
        EXPECT_GT(drawnCentre().value_or(0) * direction, 35) << stem << " " << animation;
    }
}

}  // namespace
}  // namespace engine
