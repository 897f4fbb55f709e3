// What the campaign, its monsters and the towers ask of the default pack.
#include <regex>
#include <set>

#include "engine/render/sprite.h"
#include "game/combat/monsters/monster_columns.h"
#include "game/core/format.h"
#include "game/core/tables.h"
#include "game/core/text.h"
#include "game/player/families/campaign.h"
#include "game/ui/builders.h"
#include "support/arena.h"

using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using CampaignContent = Arena;

/// "varesh_stage": a row for each stage.
enum class StageColumn { MonsterLevel = 2, LargestWave };
constexpr int kTowerFloors = 20;
constexpr int kBackgroundRow = 9;
constexpr int kBackgroundColumn = 36;

// Counts printf conversions: flags, width and precision are optional and a letter ends each one.
// "%.1f" and "%d" count one each, and a lone "%%" counts none.
int conversions(const std::string& format) {
    const std::regex conversion("%[-+ 0#]*[0-9]*(\\.[0-9]+)?[a-zA-Z]");
    return static_cast<int>(std::distance(std::sregex_iterator(format.begin(), format.end(), conversion), {}));
}

/// Landscapes are shown 2.2 times as large, and two side by side must leave no gap while they scroll.
void expectLandscape(const std::string& file) {
    SCOPED_TRACE(file);
    Sprite* picture = Sprite::create(file);
    // The picture's width times 2.2 must reach across the window; were it narrower, the second
    // copy would leave the screen's edge bare partway through the scroll.
    EXPECT_GE(picture->getContentSize().width * 2.2f, ui::windowSize().width);
}

TEST_F(CampaignContent, TablesHaveTheirRowsAndTheirRanges) {
    EXPECT_EQ(rowCount(Table::VareshStage), kTopVareshStage);
    for (int stage = 1; stage <= kTopVareshStage; ++stage) {
        const int level = cellInt(Table::VareshStage, stage, StageColumn::MonsterLevel);
        EXPECT_TRUE(level >= 1 && level <= 3500) << stage;
        // The level is itself a row number of the monsters' stats, so a level past the last row
        // would have no stats to read.
        EXPECT_LE(level, rowCount(Table::MonsterStat)) << stage;
        EXPECT_GE(cellInt(Table::VareshStage, stage, StageColumn::LargestWave), 1) << stage;
    }
    // Twenty stages make a map, so stage 40 still belongs to map 2 and stage 41 opens map 3. The
    // tables below are numbered by map.
    const int maps = kTopVareshStage / kVareshStagesPerMap;
    EXPECT_EQ(rowCount(Table::MonSpineList), maps);
    EXPECT_EQ(rowCount(Table::Dragon), maps);
    EXPECT_GE(rowCount(Table::MonsterList), maps * kMonstersPerLand);
    EXPECT_GE(rowCount(Table::InfinityBossStage), maps) << "the dragons' resistances";
    EXPECT_EQ(rowCount(Table::TowerBoss), kTowerFloors);
    EXPECT_EQ(rowCount(Table::TowerDragon), kTowerFloors);

    std::set<std::string> dragons;
    // A set drops repeats, so two maps that name the same dragon make its size fall short of the
    // number of maps.
    for (int dragon = 1; dragon <= maps; ++dragon) dragons.insert(cellText(Table::Dragon, dragon, 3));
    EXPECT_EQ(dragons.size(), static_cast<size_t>(maps)) << "each map its own dragon";
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(CampaignContent, TheFirstMonstersVoicesSuitTheRaidBossesWhoShareThem) {
    constexpr int kVoiceColumn = 6;
    constexpr int kGrunt = 0;
    constexpr int kCry = 1;
    EXPECT_EQ(cellInt(Table::MonsterList, 1, kVoiceColumn), kGrunt);
    EXPECT_EQ(cellInt(Table::MonsterList, 3, kVoiceColumn), kCry);
}

TEST_F(CampaignContent, EveryMaterialThatMonstersDropHasItsIconAndName) {
    // The kinds 9 to 11 are left out on purpose, as this list holds what monsters drop. A new drop
    // has to be added here by hand.
    for (const int kind : {1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 14, 15, 16, 17, 18, 19, 20}) {
        SCOPED_TRACE(kind);
        // The sprite itself is not used; asking for it is the check, since a picture that is not
        // found ends up in `missing`.
        ui::sprite(cellText(Table::Grocery, kind, 12));
        EXPECT_NE(text({"grocery", kind}), "");
    }
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(CampaignContent, TextsNameEveryMapAndFitTheirNumbers) {
    for (int map = 1; map <= kTopVareshStage / kVareshStagesPerMap; ++map) EXPECT_NE(text({"varesh_stage", map}), "");
    // Each text is filled with exactly one number, so a second conversion would read an argument
    // that was not passed. The lines after these fill them with a value of the type the game uses
    // for a fraction, a large amount and a count.
    EXPECT_EQ(conversions(text({"main", 137})), 1);
    EXPECT_EQ(conversions(text({"main", 181})), 1);
    EXPECT_EQ(conversions(text({"main", 246})), 1);
    EXPECT_THAT(text({"main", 137}, 1.5), HasSubstr("1.5"));
    EXPECT_THAT(text({"main", 181}, 12345.0), HasSubstr("12345"));
    EXPECT_THAT(text({"main", 246}, 7), HasSubstr("7"));
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(CampaignContent, EachMapHasItsLandscapeAndFlagAndTheTowersTheirs) {
    for (int map = 1; map <= kTopVareshStage / kVareshStagesPerMap; ++map) {
        // The zero before the conversion is part of the name: map 7 is bg_007.jpg and map 22 is
        // bg_022.jpg.
        expectLandscape(formatText("bg/bg_0%02d.jpg", map));
        Skeleton* flag = Skeleton::create("ui/spine/flag/flag");
        // One flag figure serves all maps, and the map picks the animation, flag007 for map 7. A
        // missing animation matters as much as a missing file.
        flag->setAnimation(1, formatText("flag%03d", map), true);
    }
    for (const char* file : {"bg/bg_castle.jpg", "bg/bg_hero.jpg"}) expectLandscape(file);
    for (const Table tower : {Table::TowerBoss, Table::TowerDragon}) {
        expectLandscape(cellText(tower, kBackgroundRow, kBackgroundColumn));
    }
    EXPECT_THAT(missing, IsEmpty());
}

}  // namespace
