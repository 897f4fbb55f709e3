// One battle of each kind, played with one seed on a narrow and on a wide screen: two players of equal strength on two
// phones must meet the same fight, with the same end and the same spoils.
#include <gtest/gtest.h>
#include <json/value.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "driver/game.h"
#include "driver/script.h"
#include "engine/files/file_system.h"
#include "engine/files/writes_in_turn.h"
#include "game/combat/units/unit.h"
#include "game/combat/units/unit_manager.h"
#include "game/core/json_manager.h"

namespace {

/// Tuesday morning, the day of the second weekly boss.
constexpr std::int64_t kWeeklyBossDay = 1'798'502'400;
constexpr engine::Size kNarrowScreen{540, 960};
/// Squat: the whole height shows, and a third more width.
constexpr engine::Size kWideScreen{768, 1024};

struct ScreenBattle {
    std::string_view name;
    driver::Player player;
    /// From the hub until one of the battle's results shows.
    std::string_view script;
    std::int64_t clock = driver::Options{}.clock;
    std::uint64_t seed = 1;
};

void PrintTo(const ScreenBattle& battle, std::ostream* out) {
    *out << battle.name;
}

/// Where the two sides stand and what they have left, at one frame.
struct Moment {
    engine::Vec2 hero, enemy;
    double heroHp = 0, enemyHp = 0;
    bool operator==(const Moment&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Moment& moment) {
    return out << "hero at " << moment.hero.x << "," << moment.hero.y << " with " << moment.heroHp << ", enemy at "
               << moment.enemy.x << "," << moment.enemy.y << " with " << moment.enemyHp;
}

/// From the launch, a frame at a time.
struct Course {
    std::vector<Moment> moments;
    /// The save file at the end: the spoils, the entries spent, the result.
    std::string save;

    long fought() const {
        return std::ranges::count_if(moments, [](const Moment& moment) { return moment.heroHp > 0; });
    }
};

/// Until the battle's result shows, or for that many frames. A wider screen shows a text that slides in from its edge a
/// little sooner, and so may see the result first; the game beneath it must play on alike.
Course play(const ScreenBattle& battle, engine::Size screen, std::optional<long> frames = {}) {
    driver::Game game({.player = battle.player,
                       .host = {.size = screen},
                       .seed = battle.seed,
                       .clock = battle.clock,
                       .scriptFolder = "tests/scenarios"});
    Course course;
    const auto keepSave = [&] {
        // As the frame would be shown: once its writes have ended.
        engine::files::awaitWrites();
        course.save = engine::files::read(engine::files::writablePath() + C_JSON_MGR::kUserFile).value_or("");
    };
    game.wrapFrames([&](const std::function<void()>& frame) {
        frame();
        if (frames && std::ssize(course.moments) >= *frames) return;
        const C_UNIT* hero = units().getHero();
        const C_UNIT* enemy = units().getMon();
        course.moments.push_back({.hero = hero ? hero->bodyPosition() : engine::Vec2{},
                                  .enemy = enemy ? enemy->bodyPosition() : engine::Vec2{},
                                  .heroHp = hero ? hero->getHp() : 0,
                                  .enemyHp = enemy ? enemy->getHp() : 0});
        if (frames && std::ssize(course.moments) == *frames) keepSave();
    });
    std::ostringstream ignored;
    driver::runScript(game, std::string(battle.script), ignored);
    while (frames && std::ssize(course.moments) < *frames) game.step();
    game.wrapFrames({});
    if (!frames) keepSave();
    return course;
}

class AnyScreen : public testing::TestWithParam<ScreenBattle> {};

TEST_P(AnyScreen, PlaysTheBattleAsOnANarrowScreen) {
    const Course narrow = play(GetParam(), kNarrowScreen);
    ASSERT_GT(narrow.fought(), 60) << "the battle was not fought";
    const Course wide = play(GetParam(), kWideScreen, std::ssize(narrow.moments));
    const auto [parted, _] =
        std::mismatch(narrow.moments.begin(), narrow.moments.end(), wide.moments.begin(), wide.moments.end());
    if (parted != narrow.moments.end()) {
        const auto frame = parted - narrow.moments.begin();
        ADD_FAILURE() << "the courses part at frame " << frame << ": " << *parted << " on the narrow screen, "
                      << (frame < std::ssize(wide.moments) ? wide.moments[frame] : Moment{}) << " on the wide one";
    }
    EXPECT_FALSE(narrow.save.empty());
    EXPECT_EQ(narrow.save, wide.save) << "the spoils or the result differ";
}

constexpr std::string_view kRoad = R"(tap "main_start_btn.png"
wait 0.5
tap "Start"
until "WAVE 1" 6
until "stage_clear.png|defeat.png" 600
)";
constexpr std::string_view kBossStage = R"(tap "Bosses"
wait 1
tap "Enter" in "ui/boss/boss_001.jpg"
wait 0.5
tap "Start"
until "Victory|Defeat" 90
)";
constexpr std::string_view kWeeklyBoss = R"(tap "Bosses"
wait 1
tap "Weekly"
wait 0.5
tap "Start"
wait 0.5
tap "Start"
until "Victory|Defeat" 90
)";
constexpr std::string_view kGuildBoss = R"(tap "Guild"
until "Found a guild" 5
wait 2
tap "Join"
until "Welcome to the guild!" 5
wait 3
tap "Bosses"
wait 1
tap "Enter" in "ui/boss/guild_001.jpg"
until "Enter the battle?" 2
wait 0.5
tap "Enter"
until "Victory|Defeat" 90
)";
constexpr std::string_view kVaresh = R"(tap "Varesh"
wait 2
tap "main_ab_emark.png"
wait 0.3
tap "Start"
until "stage_clear.png|defeat.png" 600
)";
constexpr std::string_view kDuel = R"(tap "Arena"
until "Equipment" 3
tap "Fight"
until "Victory!|Defeat" 120
)";
constexpr std::string_view kEndlessDuel = R"(tap "Arena"
until "Equipment" 3
tap "Ladder"
wait 0.5
tap "Start" in "ui/boss/pvp_001.jpg"
until "Victory!|Defeat" 150
)";
constexpr std::string_view kMirror = R"(tap "Arena"
until "Equipment" 3
tap "Ladder"
wait 0.5
tap "Start" in "ui/boss/pvp_002.jpg"
until "Victory!|Defeat" 200
)";
constexpr std::string_view kRaid = R"(tap "Bosses"
wait 1
tap "Raids"
wait 0.5
tap "Enter" in "ui/boss/raid_002.jpg"
wait 0.5
tap "Start"
until "defeat.png|Victory" 400
)";
constexpr std::string_view kTower = R"(tap "Arena"
until "Equipment" 3
tap "Towers"
wait 0.5
tap "Start" in "ui/boss/tower_boss.jpg"
until "Defeated|Victory" 600
)";
constexpr std::string_view kPrototype = R"(hold-reply "prototype/held_reply.json"
open-scene "prototype_stage"
until "STAGE CLEAR!" 300
)";

INSTANTIATE_TEST_SUITE_P(
    EveryKind, AnyScreen,
    testing::Values(
        ScreenBattle{"road", driver::Player::Fresh, kRoad}, ScreenBattle{"boss_stage", driver::Player::Mid, kBossStage},
        ScreenBattle{"weekly_boss", driver::Player::Late, kWeeklyBoss, kWeeklyBossDay},
        ScreenBattle{"guild_boss", driver::Player::Late, kGuildBoss},
        ScreenBattle{"varesh", driver::Player::Fresh, kVaresh}, ScreenBattle{"duel", driver::Player::Late, kDuel},
        ScreenBattle{"endless_duel", driver::Player::Late, kEndlessDuel},
        ScreenBattle{.name = "mirror", .player = driver::Player::Mid, .script = kMirror, .seed = 2},
        ScreenBattle{"raid", driver::Player::Late, kRaid}, ScreenBattle{"tower", driver::Player::Mid, kTower},
        ScreenBattle{"prototype", driver::Player::Mid, kPrototype}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
