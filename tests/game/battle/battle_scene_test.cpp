/*
 * Plays whole battles, from the hub through waves, falls, restarts and pauses, and checks what is
 * shown, saved and kept in memory. Tests set up the player's global data first and then enter.
 * Work on other threads, such as reading and decoding pictures, needs real time, so those tests
 * wait by the wall clock, while the battle itself moves by game time alone.
 */
#include <chrono>
#include <thread>

#include "engine/animation/armature_store.h"
#include "engine/animation/skeleton_data.h"
#include "engine/host/log.h"
#include "engine/render/texture_cache.h"
#include "game/battle/battle_fixture.h"
#include "game/battle/hud/stage_reward.h"
#include "game/combat/monsters/pickups.h"
#include "game/items/item_manager.h"
#include "json/value.h"

namespace {

using BattleScene = BattleFixture;

constexpr int kHighestItemLevel = 1000;

void goToStage(int stage) {
    // The setter adds to the stored number, so it is given the difference: from 1 to 99 that is
    // 98, and from 31 to 29 it is -2.
    player().setStageInfinityNum(stage - player().getStageInfinityNum());
}

/// A window's side of the pictures that the game has decoded ahead for it: it holds each one from the moment that it
/// takes it, and draws nothing else.
struct TakingDrawer {
    TakingDrawer() {
        const auto holds = [this](const engine::Texture& texture, const engine::Copy&) {
            // Locking the weak pointer keeps a freed picture from being mistaken for a new one at
            // the same address.
            return std::ranges::any_of(taken, [&texture](const auto& one) { return one.lock().get() == &texture; });
        };
        textures().setDrawer({.holds = holds,
                              .has = holds,
                              .take = [this](engine::Texture& texture, const engine::Copy&, engine::Image) {
                                  // Held weakly, so that this record does not keep alive a picture
                                  // that the game lets go.
                                  taken.push_back(texture.weak_from_this());
                              }});
    }
    // The callbacks hold this object's address, so they have to be withdrawn before it is gone.
    ~TakingDrawer() { textures().setDrawer({}); }

    /// The picture that the game holds by that name.
    bool took(const std::string& path) const {
        const engine::TextureRef texture = textures().find(path);
        // The null check comes first: a freed picture locks to null and would otherwise equal a
        // name that was not found.
        return texture && std::ranges::any_of(taken, [&texture](const auto& one) { return one.lock() == texture; });
    }

    /// Frames of the game until it holds each of the pictures, with time between them for their decoding on other
    /// threads, or ten seconds have passed.
    bool takesInFrames(driver::Game& game, std::initializer_list<const char*> paths) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!std::ranges::all_of(paths, [this](const char* path) { return took(path); })) {
            // Wall time, because decoding does not go faster when the game steps faster.
            if (std::chrono::steady_clock::now() > deadline) return false;
            game.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    std::vector<std::weak_ptr<engine::Texture>> taken;
};

TEST_F(BattleScene, TheHubRegistersTheEffectsOfEveryBattleAsTheirReadsEnd) {
    const auto registered = [] {
        return std::ranges::all_of(
            std::array{"effect_evolt", "effect", "effect_heal", "effect_hit", "pung", "spark_01"},
            [](const char* effect) { return engine::armatures().has(effect); });
    };
    ASSERT_TRUE(isInHub());
    // The reads take what time they take on their threads, while the hub's frames go by.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The loop ends on success or after 20 seconds; the expectation below tells which.
    while (!registered() && std::chrono::steady_clock::now() < end) {
        game.wait(1.0 / driver::Game::kFramesPerSecond);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(registered());
    EXPECT_TRUE(isInHub());
}

TEST_F(BattleScene, TenWavesAndAnEliteLeadToTheBossStageAndOnToANewLand) {
    goToStage(99);
    enter();
    for (int wave = 1; wave <= 10; ++wave) {
        // Option 0 marks the common waves and 1 the elite that follows the tenth.
        EXPECT_EQ(enemy().setup.option, 0);
        game.until("WAVE " + std::to_string(wave), 1);
        enemy().setDie();
    }
    EXPECT_EQ(enemy().setup.option, 1);
    EXPECT_EQ(enemy().getUnitType(), UnitType::Monster);
    // Time alone must not clear the stage while the elite lives.
    game.wait(5);
    EXPECT_EQ(game.saved("stage_infinity_num"), 99) << "the boss still stands";
    enemy().setDie();

    game.until("STAGE 100", 8);
    game.until("bg/bg_boss.jpg", 2);
    // On a boss stage the boss comes eleventh, where the elite stood before.
    beatWaves(10);
    EXPECT_EQ(enemy().getUnitType(), UnitType::InfinityBoss);
    enemy().setDie();

    game.until("Whispering Forest", 8);
    EXPECT_EQ(game.saved("stage_infinity_num"), 101);
    game.wait(1);
    // Stage 101 has its own landscape, so the boss stage's picture should be released soon after
    // the change.
    EXPECT_FALSE(textures().find("bg/bg_boss.jpg"));
}

TEST_F(BattleScene, OnlyABossStageReadsItsBossAndTheNextLandAheadAndBothBeforeItsBossComes) {
    const auto read = [](const char* stem) {
        const std::string path = std::string(stem) + "/skeleton";
        return engine::SkeletonData::isReady(path + ".json", path + ".atlas");
    };
    // 699 goes first, since files read for stage 700 might still be ready afterwards and spoil the
    // negative case.
    for (const auto& [stage, readsAhead] : {std::pair{699, false}, std::pair{700, true}}) {
        SCOPED_TRACE(stage);
        goToStage(stage);
        enter();
        ASSERT_EQ(units().getMon(), nullptr) << "before the first wave";
        while (engine::SkeletonData::isReadingAhead()) std::this_thread::yield();
        // Boss 07 belongs to stage 700, and monster 08 to the land that begins after it. With no
        // enemy yet on the field, only reading ahead can have made them ready.
        EXPECT_EQ(read("boss/boss_07"), readsAhead);
        EXPECT_EQ(read("monster/monster_08"), readsAhead);
        leaveByPauseBox();
    }
}

TEST_F(BattleScene, AClearHasTheNextStagesLandscapeDrawnAheadAndKeepsNoOtherThanTheStagesOwn) {
    // Made before the battle, so that it sees the pictures taken from the start.
    TakingDrawer drawer;
    goToStage(98);
    enter();
    // Holding the picture keeps its address in use, so the later comparison can tell the same
    // object from one loaded again.
    const engine::TextureRef land = textures().find("bg/bg_101.jpg");
    ASSERT_TRUE(land);
    clearStage();
    game.until("STAGE 99", 6);
    game.until([] { return !director().isFading(); }, 2, "the fade");
    EXPECT_EQ(textures().find("bg/bg_101.jpg"), land) << "kept for the stage that shows it again";

    clearStage();
    EXPECT_TRUE(drawer.takesInFrames(game, {"bg/bg_boss.jpg"}));
    // The picture must be taken while stage 99 is still on screen, or it was not drawn ahead.
    EXPECT_TRUE(std::ranges::none_of(driver::look(), [](const auto& sight) { return sight.text == "STAGE 100"; }))
        << "before the boss stage comes";
    game.until("STAGE 100", 6);
    game.until([] { return !director().isFading(); }, 2, "the fade");
    // The test itself still holds the picture, so this shows the cache dropping its entry rather
    // than the last owner letting go.
    EXPECT_FALSE(textures().find("bg/bg_101.jpg"));
}

TEST_F(BattleScene, ABattleReadsAheadTheEffectsOfTheSkillsThatItsHeroCarriesAndOfNoOthers) {
    const auto read = [](const char* skill) {
        const std::string stem = std::string("images/skill/") + skill + "/skeleton";
        return engine::SkeletonData::isReady(stem + ".json", stem + ".atlas");
    };
    selectSkills({SkillIndex::Flurry, SkillIndex::Storm});
    enter();
    while (engine::SkeletonData::isReadingAhead()) std::this_thread::yield();
    // The hero has cast nothing yet, so these files were not read for a cast.
    EXPECT_TRUE(read("skill_06"));
    EXPECT_TRUE(read("skill_09"));
    EXPECT_FALSE(read("skill_03")) << "the lightning's";
    EXPECT_FALSE(read("skill_08")) << "the great lightning's and the copy's";
}

TEST_F(BattleScene, ABattleHasTheFontsOfItsCountsAndItsHitsDrawnAhead) {
    TakingDrawer drawer;
    enter();
    EXPECT_TRUE(drawer.takesInFrames(game, {"fonts/font.png", "ui/battle/font_number_02.png"}));
}

TEST_F(BattleScene, TheLandscapeScrollsWithoutAGapAndOnlyWhileTheHeroRuns) {
    const auto landscape = [] {
        auto sights = driver::look();
        std::erase_if(sights, [](const auto& sight) { return sight.text != "bg/bg_101.jpg"; });
        return sights;
    };
    enterFight();
    // The right edge of the first copy follows the scrolling, so comparing it shows whether the
    // land moved.
    const float seam = landscape().front().box.maxX();
    game.wait(1);
    EXPECT_EQ(landscape().front().box.maxX(), seam);

    std::set<float> seams;
    for (int frame = 0; frame < 600; ++frame) {
        // Set before each step, so the frame runs with it whatever the battle wrote in the last
        // one.
        player().setHeroIsRun(true);
        game.step();
        const auto copies = landscape();
        // In each frame the first copy must start at or left of 0 and the last must reach 270.
        ASSERT_LE(copies.front().box.minX(), 0);
        ASSERT_GE(copies.back().box.maxX(), 270);
        seams.insert(copies.front().box.maxX());
    }
    // More than 100 different positions in 600 frames show a steady scroll rather than a few
    // jumps.
    EXPECT_GT(seams.size(), 100u);
}

TEST_F(BattleScene, StageAfterStageLeavesNothingBehind) {
    enter();
    std::vector<size_t> nodes;
    for (int stage = 0; stage < 4; ++stage) {
        // Counted at the same moment of each stage, when its first enemy has come.
        enemy();
        nodes.push_back(Node::liveCount());
        clearStage();
    }
    // The first stage is left out, as it may create things that are made once and kept. A leak in
    // each stage would show here twice over.
    EXPECT_LE(nodes[3], nodes[1]);
}

TEST_F(BattleScene, AutomaticResetPaysForTheStageReachedOnceItIsPastTheSetting) {
    player().setIsAutoReset(true, true);
    player().setAutoReset(30);
    goToStage(31);
    // The expected reward is read while the player is at stage 31, the stage he will have reached
    // when the reset pays, and only then is he moved back to 29.
    const double reward = player().getSoulStoneValueFromReset();
    ASSERT_GT(reward, 0);
    goToStage(29);

    enter();
    clearStage();
    game.until("STAGE 30", 6);
    // Reaching 30 equals the setting and pays nothing; clearing 30 reaches 31, which is past it.
    EXPECT_EQ(player().getSoulStone(), 0);
    clearStage();
    game.until("STAGE 1", 6);
    EXPECT_EQ(game.saved("soul_stone").asDouble(), reward);
}

TEST_F(BattleScene, AutomaticRestartStepsBackWithoutABox) {
    goToStage(20);
    player().setAutoRestartStage(5);
    enterFight();
    hero().setDie();
    game.until("STAGE 15", 10);
    // The setting is a number of stages to go back: 20 - 5 = 15.
    EXPECT_EQ(game.saved("stage_infinity_num"), 15);
    EXPECT_EQ(popups().getLastPopup(), nullptr);
    // The fall slows the battle, and the restart has to undo that.
    EXPECT_EQ(director().getTimeScale(), 1);
}

TEST_F(BattleScene, AHeroWhoFallsWithTheBossDoesNotClear) {
    player().setIsAutoRestart(false, true);
    enter();
    beatWaves(11);
    // No frame passes between the elite's death and the hero's, so the battle finds both dead at
    // once.
    hero().setDie();
    game.until("Defeated", 10);
    EXPECT_EQ(game.saved("stage_infinity_num"), 1);
    // The back key must neither close the defeat box nor open the pause box over it.
    game.back();
    game.expect("Defeated");
    EXPECT_FALSE(game.sees("Paused"));
}

TEST_F(BattleScene, AHerosFallEndsTheClonesOfEveryKindOnEitherSide) {
    player().setIsAutoRestart(false, true);
    enterFight();
    std::vector<C_UNIT*> clones;
    // One rival kind appears twice, so ending only the first unit of a kind would not pass.
    for (const int type : {UnitType::HeroClone, UnitType::PvpRivalClone, UnitType::PvpRivalClone,
                           UnitType::InfinityRivalClone, UnitType::MirrorRivalClone, UnitType::TowerRivalClone}) {
        const UnitSetup setup{.layer = hero().getBgLayer(),
                              .from = {600, kGroundY},
                              .home = {600, kGroundY},
                              .unitType = type,
                              .body = {0, 0, 130, 100},
                              .runSpeed = 1.5f,
                              .sheet = hero().heroSheet()};
        // The manager keeps the sides apart: isEnemy decides which list a clone joins.
        clones.push_back(UnitType::isEnemy(type) ? units().createMon(setup) : units().createHero(setup));
        ASSERT_NE(clones.back(), nullptr) << type;
    }
    hero().setDie();
    // The frame looks for the fall once a second, while the fall slows the battle to half speed.
    game.wait(2.1);
    // At half speed the 2.1 seconds come to 1.05 of battle time, just enough for one look.
    for (const C_UNIT* clone : clones) EXPECT_TRUE(clone->isDie()) << clone->getUnitType();
    game.until("Defeated", 10);
}

TEST_F(BattleScene, EnemiesOfAnUnknownKindAreAnErrorAndWinNothing) {
    // A null creator replaces the dummy's; the fixture's destructor still puts the real ones back.
    unit_factory::registerType(UnitType::Monster, nullptr);
    unit_factory::registerType(UnitType::InfinityBoss, nullptr);
    const int errors = engine::errorCount();
    enter();
    // The waves run on to the boss's announcement although no enemy can be made.
    game.until("BOSS!!!", 10);
    game.wait(10);
    EXPECT_GT(engine::errorCount(), errors);
    EXPECT_FALSE(game.sees("stage_clear.png"));
    // An empty field must not count as a victory.
    EXPECT_EQ(game.saved("stage_infinity_num"), 1);
    leaveByPauseBox();
    EXPECT_TRUE(isInHub());
}

TEST_F(BattleScene, AFallingHeroCannotBePausedOverHisDefeatBox) {
    player().setIsAutoRestart(false, true);
    enterFight();
    hero().setDie();
    // Time runs at half speed while he falls.
    game.wait(2.1);
    // Eight presses half a second apart cover four seconds, so the key is tried at many moments of
    // the fall.
    for (int press = 0; press < 8; ++press) {
        game.back();
        EXPECT_FALSE(game.sees("Paused"));
        game.wait(0.5);
    }
    game.until("Defeated", 10);
    game.tap("To Camp");
    EXPECT_TRUE(isInHub());
}

TEST_F(BattleScene, LeavingSavesTheKillsAndKeepsOrSellsTheDrops) {
    player().setIsItemAutoSell(true, true);
    player().setItemAutoSellLevel(1);
    player().setItemAutoSellGrade(ITEM::kTopGrade);
    const size_t owned = itemManager().getItemArrary().size();
    enterFight();
    player().setDeadMonEa(3);
    // The sale takes items up to level 1. The assertions make sure that one drop falls under it
    // and the other lies above it, so exactly one should be kept.
    ASSERT_EQ(itemManager().createItemInfinity(0, 0, 1, false)->nLv, 1);
    ASSERT_GT(itemManager().createItemInfinity(0, 0, 2000, false)->nLv, 1);
    leaveByPauseBox();
    EXPECT_TRUE(isInHub());

    // Starting the game again shows what reached the save rather than what was still in memory.
    game.restart();
    EXPECT_EQ(game.saved("dead_monster_count"), 3);
    EXPECT_GT(game.saved("gold").asDouble(), 0);
    game.until("Start", 10);
    // The data is loaded again before the bag is counted.
    player().initDataAll();
    player().setStateAll();
    EXPECT_EQ(itemManager().getItemArrary().size(), owned + 1);
}

TEST_F(BattleScene, EachWavesEndKeepsItsCoinsOnDiskThoseStillInTheAirIncluded) {
    enterFight();
    const double before = player().getGold();
    const DropSite site{.layer = hero().getBgLayer(), .x = 200};
    pickups::launch(site, pickups::Kind::Coin, 2, 10);
    // Long enough for the battle to keep its gains at a wave's end.
    game.wait(10);
    // The last monster of the wave falls while these fly.
    pickups::launch(site, pickups::Kind::Coin, 3, 10);
    enemy().setDie();
    game.until("WAVE 2", 2);
    // Two coins of 10 and three of 10 make 50. The last three are paid before they land, or a game
    // closed at this moment would lose them.
    EXPECT_EQ(player().getGold(), before + 50);
    EXPECT_EQ(game.saved("gold").asDouble(), player().getGold());
    // They land later, and pay nothing more.
    game.wait(3);
    EXPECT_EQ(player().getGold(), before + 50);
}

TEST_F(BattleScene, DropsThatAwaitedASaleTurnedOffFindTheBagFullAndItIsSaid) {
    player().setIsItemAutoSell(true, true);
    // High enough for the level 1 drops below to be meant for the sale.
    player().setItemAutoSellLevel(kHighestItemLevel);
    player().setItemAutoSellGrade(ITEM::kTopGrade);
    while (itemManager().hasRoomFor(2)) itemManager().purchasePackageItem(1, ITEM::kBelt);
    enterFight();
    // They hold no record while the sale is to take them, and the bag has room for one of the three.
    for (int drop = 0; drop < 3; ++drop) itemManager().createItemInfinity(0, 0, 1, false);
    // With the sale off, the three drops need places after all, and two of them find none.
    player().setIsItemAutoSell(false, true);

    clearStage();
    EXPECT_TRUE(game.told("Your inventory is full."));
    EXPECT_FALSE(itemManager().hasRoomFor(1));
}

TEST_F(BattleScene, ARestartAtAnyMomentBringsNothingOfTheOldBattleIntoTheNew) {
    enter();
    // In the opening, and in the lull before the boss.
    for (const int waves : {0, 10}) {
        // With 0 this does nothing and the restart comes in the opening; with 10 it comes before
        // the elite.
        beatWaves(waves);
        game.wait(0.2);
        game.back();
        game.tap("Restart");
        game.wait(2.5);
        // An enemy this early would be one that the old battle had still been waiting to send.
        EXPECT_EQ(units().getMon(), nullptr);
        game.wait(2);
        game.expect("WAVE 1");
        // A wave count carried over would bring the elite, with option 1.
        EXPECT_EQ(enemy().setup.option, 0);
    }
}

TEST_F(BattleScene, PopupsThatDieWithTheSceneLeaveTheStack) {
    enterFight();
    game.tap("option_burn.png");
    // Uses up the three taps that the screen saver swallows, so that the popups below open in a
    // plain battle.
    for (int tap = 0; tap < 3; ++tap) game.tap(Vec2{135, 300});
    for (int popup = 0; popup < 3; ++popup) ui::openPopup(E_POPUPLIST::BurnIn, player().getUILayer());
    game.back();
    game.tap("To Camp");
    game.step();
    // Popups destroyed with their layer must leave the manager's count too, or it would hold dead
    // entries; the hub's own panels remain.
    EXPECT_EQ(popups().getPopupNowCount(), C_POPUP_MGR::kHubPanelCount);
}

TEST_F(BattleScene, TheTutorialsComeOneABattleAndHoldTheBackKey) {
    // Marks both pages as unseen. The first battle must show one and the second the other.
    player().setIsTutorialPop(false, NAMEINFO::kTutorialBattle);
    player().setIsTutorialPop(false, NAMEINFO::kTutorialBattleControls);
    for (const int page : {NAMEINFO::kTutorialBattle, NAMEINFO::kTutorialBattleControls}) {
        enter();
        game.wait(5);
        EXPECT_EQ(player().getTutorialPopNow(), page);
        // The battle sends no enemy while a page is open.
        EXPECT_EQ(units().getMon(), nullptr);
        game.back();
        EXPECT_FALSE(game.sees("Paused"));

        // Taps until the last page closes, with 12 as a bound so that a stuck popup fails at
        // enemy() instead of looping.
        for (int tap = 0; tap < 12 && popups().getLastPopup(); ++tap) game.tap(Vec2{135, 350});
        enemy();
        leaveByPauseBox();
        // A lock left behind would leave the back key dead in the hub.
        EXPECT_FALSE(player().getBackKeyLock());
    }
}

TEST_F(BattleScene, ADamagedSaveStillGivesAHeroAndAtMostFivePets) {
    player().setCostumeSelectedNum(-3);
    for (int pet = 0; pet < 16; ++pet) player().setPetSelectBtn(pet, true);
    enterFight();
    const auto isPet = [](const auto& node) {
        // The layer holds other nodes as well; the cast gives null for those that are no units.
        const auto* unit = dynamic_cast<const C_UNIT*>(node.get());
        return unit && unit->getUnitType() == UnitType::Pet;
    };
    EXPECT_EQ(std::ranges::count_if(hero().getBgLayer()->getChildren(), isPet), 5);
}

TEST_F(BattleScene, ServerTroubleHoldsTheBattleUntilThePlayerResumesIt) {
    const std::function<void(bool)> troubles[] = {
        [](bool on) { player().setIsNetworkConnect(on); },
        [](bool on) { player().setIsNeedUpdate(on); },
        [](bool on) { player().setIsVersionPopup(on); },
        [](bool on) { player().setBlockType(on ? BlockType::OtherDevice : BlockType::None); },
    };
    enterFight();
    for (const auto& setTrouble : troubles) {
        setTrouble(true);
        game.wait(1.1);
        // The trouble is over before the enemy falls, so the missing next enemy shows that the
        // battle stays held until the player acts.
        setTrouble(false);
        enemy().setDie();
        game.wait(2);
        EXPECT_EQ(units().getMon(), nullptr);
        // After the two presses the next enemy arrives, which leaves a running battle for the next
        // trouble.
        game.back();
        game.back();
        enemy();
    }
}

TEST_F(BattleScene, APauseRequestOpensTheBoxOnce) {
    enterFight();
    player().setIsPause(PauseOf::Infinity, true);
    game.until("Paused", 1.1);
    game.tap("Close");
    // A request that was not cleared when the box opened would open it again during this wait.
    game.wait(2);
    EXPECT_FALSE(game.sees("Paused"));
}

TEST_F(BattleScene, TheRewardShowDoublesTheBattlesGoldAndPaysADiamond) {
    enterFight();
    player().setGameGoldZero();
    player().addGameGold(40);
    const double diamonds = player().getDia();
    bool done = false;
    // The callback writes to a local variable, so the show must finish before the test returns.
    StageReward::getStageReward(player().getUILayer(), [&done] { done = true; });
    // The show has to end between 3.4 and 3.6 seconds.
    game.wait(3.4);
    EXPECT_FALSE(done);
    game.wait(0.2);
    EXPECT_TRUE(done);
    // 40 doubled; the diamond is paid on top.
    EXPECT_EQ(player().getGameGold(), 80);
    EXPECT_EQ(player().getDia(), diamonds + 1);
}

}  // namespace
