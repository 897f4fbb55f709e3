/*
 * Plays battles through the on-screen controls and compares what the player reads with the state
 * of the hero, the director and the stored settings. Taps go to a picture's name or to a fixed
 * point, and counts and countdowns are read back from the label over a point. The last test runs
 * no battle: it checks the countdown text against formatText over many values.
 */
#include <cmath>
#include <cstdint>
#include <limits>

#include "game/battle/battle_fixture.h"
#include "game/battle/hud/tenths_text.h"
#include "game/core/format.h"
#include "game/ui/builders.h"

namespace {

class BattleHud : public BattleFixture {
protected:
    /// The label that stands on a point, such as a potion's count or a slot's countdown.
    static std::string labelAt(Vec2 point) {
        // The first label in look()'s order that covers the point wins, so a point must lie under
        // one label alone to be read reliably.
        for (const driver::Sight& sight : driver::look()) {
            if (sight.kind == Description::Kind::Label && sight.box.contains(point)) return sight.text;
        }
        return "";
    }

    static constexpr Vec2 kFirstSlot{170, 180};
    static constexpr Vec2 kThirdSlot{240, 180};
    static constexpr Vec2 kHpPotion{23, 24};
    static constexpr Vec2 kHpPotionCount{11, 36};
    static constexpr Vec2 kAutoButton{135, 148};
};

TEST_F(BattleHud, TheClockKeepsRealTimeAtEverySpeed) {
    enterFight();
    // The label is not the time scale: X1.5 runs at 1.25 and X2.0 at 1.5. Three taps lead back to
    // the normal speed.
    for (const auto& [label, scale] : {std::pair{"X1.5", 1.25f}, {"X2.0", 1.5f}, {"X1.0", 1.f}}) {
        game.tap("popup_speed.png");
        game.expect(label);
        EXPECT_EQ(director().getTimeScale(), scale);
        // A clock that followed the time scale would count about 15 at a scale of 1.5. The half
        // second is a margin, since whole seconds are compared.
        EXPECT_EQ(serverSecondsIn(10.5), 10) << label;
    }
}

TEST_F(BattleHud, TheVipBoostRaisesTheTopSpeedWhileItLastsAndTheClockFollows) {
    player().setGameSpeed(1.5);
    // The boost ends 20 server seconds from here, so it outlasts the first 10.5 second measurement
    // and runs out during the wait for X2.0.
    player().setVipTime(player().getServerTime() + 20);
    enter();
    game.until("X3.0", 4);
    EXPECT_EQ(director().getTimeScale(), 2);
    EXPECT_EQ(serverSecondsIn(10.5), 10);

    game.until("X2.0", 12);
    EXPECT_FALSE(player().getIsVip());
    EXPECT_EQ(director().getTimeScale(), 1.5);
    EXPECT_EQ(serverSecondsIn(10.5), 10);

    leaveByPauseBox();
    // The battle's speed must not leak into the hub.
    EXPECT_EQ(director().getTimeScale(), 1);
}

TEST_F(BattleHud, ASlotCastsOnceAndCoolsDownOnlyWhileTheBattleRuns) {
    selectSkills({SkillIndex::Slash});
    enterFight();
    const float coolTime = hero().getCoolTime(SkillIndex::Slash);
    game.tap(kFirstSlot);
    const double mp = hero().getMp();
    EXPECT_EQ(mp, hero().getMaxMp() - player().getSkillNeedMp(SkillIndex::Slash));

    game.tap("main_top_pause.png");
    // The wait outlasts the whole cooldown. Had it run on under the pause box, the tap after
    // closing would cast again and take mana.
    game.wait(coolTime + 1);
    const int hitsOfOneCast = enemy().skillHits;
    EXPECT_GT(hitsOfOneCast, 0) << "the pause button lets a skill land";
    game.tap("Close");
    game.tap(kFirstSlot);
    // Not an exact match, because mana may have recovered meanwhile; a second cast would have
    // lowered it.
    EXPECT_GE(hero().getMp(), mp);
    game.wait(1);
    // One second of battle has passed since the box closed. stof throws on text without a number,
    // so a missing countdown fails here too.
    EXPECT_NEAR(std::stof(labelAt(kFirstSlot)), coolTime - 1, 0.25);
    game.wait(coolTime - 1);
    EXPECT_EQ(labelAt(kFirstSlot), "");

    // An unfilled slot holds the first skill.
    game.tap(kThirdSlot);
    game.back();
    game.wait(3);
    EXPECT_EQ(enemy().skillHits, hitsOfOneCast) << "the back key freezes a skill";
    // Closing the box lets the frozen cast go on, and it lands as many hits as the first one did.
    game.back();
    game.wait(3);
    EXPECT_EQ(enemy().skillHits, 2 * hitsOfOneCast);
}

TEST_F(BattleHud, ASkillThatCannotBePaidForIsNotOffered) {
    enterFight();
    // setMpHeal adds its argument, so the negated amount empties the gauge. The step lets the
    // controls notice it before the tap.
    hero().setMpHeal(-hero().getMp());
    game.step();
    game.tap(kFirstSlot);
    EXPECT_EQ(labelAt(kFirstSlot), "");
}

TEST_F(BattleHud, PotionsRunOutWithinABattleAndAreBackInTheNext) {
    enterFight();
    for (int left = 4; left >= 0; --left) {
        // The heal adds 1 - hp, which leaves one point: at 800 it adds -799. One potion then lifts
        // health just above its own effect value.
        hero().setHpHeal(1 - hero().getHp());
        game.tap(kHpPotion);
        EXPECT_GT(hero().getHp(), player().getPotionEffectValue(NAMEINFO::kPotionHp));
        EXPECT_EQ(labelAt(kHpPotionCount), std::to_string(left));
    }
    game.tap(kHpPotion);
    // After the message of the last one drunk.
    game.until("none of these left", 2);
    EXPECT_EQ(labelAt(kHpPotionCount), "0");

    clearStage();
    // The count is read once the next battle has its first enemy, not while the old one is
    // closing.
    enemy();
    EXPECT_EQ(labelAt(kHpPotionCount), "5");
}

TEST_F(BattleHud, ABuffShowsInThePanelForAsLongAsItRuns) {
    enterFight();
    // The unbuffed text serves twice: it must vanish with the buff and come back when the buff
    // ends, so the two accuracies have to differ in the first decimal.
    const std::string plain = formatText("%.1f%%", hero().getAcc());
    game.expect(plain);
    game.tap("button_02.png");
    game.step();
    EXPECT_FALSE(game.sees(plain));
    game.expect(formatText("%.1f%%", hero().getAcc()));
    game.expect(formatText("%.1f", hero().getAccUpCoolTime()));
    game.until(plain, hero().getAccUpCoolTime() + 1);
}

TEST_F(BattleHud, TheAutomaticModesDrinkThenCastThenStop) {
    selectSkills({SkillIndex::Slash});
    enterFight();
    game.tap(kAutoButton);
    game.wait(5);
    EXPECT_TRUE(hero().isAccUp() && hero().isCrtUp() && hero().isSpeedUp() && hero().isPowerUp());
    // The first mode drinks the four buffs but casts nothing; the second tap adds skills and the
    // third stops both.
    EXPECT_EQ(enemy().skillHits, 0);

    game.tap(kAutoButton);
    game.until([this] { return enemy().skillHits > 0; }, 2.5, "a skill");

    game.tap(kAutoButton);
    game.wait(2);
    const int hits = enemy().skillHits;
    // With one point of health left, a mode still at work would drink within the 20 seconds.
    hero().setHpHeal(1 - hero().getHp());
    game.wait(20);
    EXPECT_EQ(enemy().skillHits, hits);
    EXPECT_EQ(labelAt(kHpPotionCount), "5");
}

TEST_F(BattleHud, FullAutoLeavesHealthToAHealThatIsReadyEvenWithoutMana) {
    selectSkills({SkillIndex::Heal});
    player().setAutoType(AutoMode::PotionsAndSkills);
    // setPotionEa adds as well, so this takes away the mana potions the player owns and nothing
    // can refill the gauge for the heal.
    player().setPotionEa(NAMEINFO::kPotionMp, -player().getPotionEa(NAMEINFO::kPotionMp));
    enterFight();
    hero().setHpHeal(1 - hero().getHp());
    hero().setMpHeal(-hero().getMp());
    game.wait(1.5);
    // The heal is off cooldown though it cannot be paid for, and that alone keeps the health
    // potion back.
    EXPECT_EQ(labelAt(kHpPotionCount), "5");

    hero().setMpHeal(hero().getMaxMp());
    game.step();
    // Casting starts the heal's cooldown, so the next drop in health must be met by a potion.
    game.tap(kFirstSlot);
    hero().setHpHeal(1 - hero().getHp());
    game.wait(0.1);
    EXPECT_NE(labelAt(kHpPotionCount), "5");
}

TEST_F(BattleHud, AnUnknownAutomaticModeIsManualAndStaysAsStored) {
    player().setAutoType(7);
    enterFight();
    // The tap shows Manual, yet the stored 7 is not overwritten.
    game.tap(kAutoButton);
    game.expect("Manual");
    EXPECT_EQ(player().getAutoType(), 7);
    EXPECT_FALSE(hero().isAccUp());
}

TEST_F(BattleHud, TheScreenSaverSwallowsThreeTapsAndReturnsWithTheNextStage) {
    enterFight();
    game.tap("option_burn.png");
    // The second round does not tap the screen saver's button again: the new stage must bring it
    // back with a fresh count of three.
    for (int stage = 0; stage < 2; ++stage) {
        for (int tap = 0; tap < 3; ++tap) game.tap(kHpPotion);
        EXPECT_EQ(labelAt(kHpPotionCount), "5");
        game.tap(kHpPotion);
        EXPECT_EQ(labelAt(kHpPotionCount), "4");
        clearStage();
        enemy();
    }
}

/// A countdown's label is made again only when its text may change: it must still read, after every value, as "%.1f"
/// writes that value, on the roundings' edges and across them, going down or jumping.
TEST_F(BattleHud, ACountdownReadsAsItsSecondsAtEveryValue) {
    Label* label = ui::bitmapLabel("").addTo(director().getRunningScene());
    // One object serves the whole test, so each value is shown over what the last one left behind.
    // A new object for each value would not exercise the skipping.
    TenthsText text;
    const auto expectShown = [&](float seconds) {
        text.show(*label, seconds);
        EXPECT_EQ(label->getString(), formatText("%.1f", seconds)) << seconds;
    };
    for (float seconds = 12; seconds > -0.2f; seconds -= 1.f / 60) expectShown(seconds);
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Repeated values invite a skip. 0 and -0 compare equal but print as 0.0 and -0.0, so numeric
    // equality is not reason enough to skip.
    for (float seconds :
         {0.25f, 0.2499999f, 0.25f,  0.2500001f, 0.05f, 0.15f,   0.1f,     0.f,       -0.f,          -0.04f, -0.05f,
          0.f,   2.5f,       2.45f,  2.55f,      7.f,   1e20f,   1e20f,    kInfinity, std::nanf(""), 3.35f,  3.349f,
          -2.3f, -0.25f,     -0.75f, 0.75f,      1e10f, 4.5e13f, -4.5e13f, 6e13f,     1e-30f,        -1e-30f}) {
        expectShown(seconds);
    }
    // Every fortieth of a second and the floats on either side of it, going up, then values spread over many sizes.
    for (int fortieths = -400; fortieths <= 800; ++fortieths) {
        // Runs from -10 to 20 in steps of 0.025. At 0.25, halfway between two tenths, the next
        // float up already reads 0.3 and the one below 0.2.
        const float near = static_cast<float>(fortieths) / 40;
        for (float seconds : {std::nextafter(near, -kInfinity), near, std::nextafter(near, kInfinity)}) {
            expectShown(seconds);
        }
    }
    std::uint32_t bits = 12345;
    for (int value = 0; value < 20000; ++value) {
        bits = bits * 1664525u + 1013904223u;
        // The top five bits give 0 to 31, so the scale runs from 2^-8 to 2^23. The fixed seed
        // repeats the same values in each run.
        const float scale = std::ldexp(1.f, static_cast<int>(bits >> 27) - 8);
        // The low 24 bits make a fraction from 0 up to 1; less 0.25, about a quarter of the values
        // are negative.
        expectShown(scale * (static_cast<float>(bits & 0xffffff) / 0x1000000 - 0.25f));
    }
}

}  // namespace
