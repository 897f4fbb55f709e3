/*
 * Requests skeletons ahead of a battle by looking up their file names in the monster and boss
 * tables. Both entry points choose rows by map number and leave the range check to one helper.
 */
#include "game/combat/monsters/map_skeletons.h"

#include "engine/animation/skeleton_data.h"
#include "game/combat/monsters/monster_columns.h"
#include "game/core/tables.h"
#include "game/player/data_manager.h"
#include "game/player/families/campaign.h"

namespace map_skeletons {
namespace {

void readAheadRow(Table table, int row, Column data, Column atlas) {
    // A row outside the table is skipped quietly, which lets readAhead ask for map + 1 even on the
    // last map.
    if (row < 1 || row > rowCount(table)) return;
    const TableRow skeleton{table, row};
    engine::SkeletonData::prefetch(skeleton.text(data), skeleton.text(atlas));
}

}  // namespace

void readAhead(int map, bool bossStage) {
    using enum MonsterSkeletonColumn;
    readAheadRow(Table::MonInfinitySpineList, map, Data, Atlas);
    if (!bossStage) return;
    readAheadRow(Table::InfinityBossStage, map, BossColumn::SkeletonData, BossColumn::SkeletonAtlas);
    readAheadRow(Table::MonInfinitySpineList, map + 1, Data, Atlas);
}

void readAheadCampaign() {
    using enum MonsterSkeletonColumn;
    const int map = player().getVareshMapType();
    readAheadRow(Table::MonSpineList, map, Data, Atlas);
    // The dragon is the map's, and guards its last stage.
    if (player().getSelectVareshStageNum() % kVareshStagesPerMap == 0) {
        readAheadRow(Table::Dragon, map, BossColumn::SkeletonData, BossColumn::SkeletonAtlas);
    }
}

}  // namespace map_skeletons
