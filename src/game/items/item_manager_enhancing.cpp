// Enhancing an owned item, by one try or by a run up to a goal.
#include "engine/scene/layer.h"
#include "game/core/json_manager.h"
#include "game/core/text.h"
#include "game/items/item_manager.h"
#include "game/items/item_quests.h"
#include "game/player/data_manager.h"
#include "game/player/player_links.h"

namespace {

constexpr TextId kTooFewRolls{"main", 44};

// The run's rolls are taken only at its end, so what it has counted so far is set against the
// stock. With 100 rolls, 90 counted and an item of level 30, 10 are left and the run stops.
bool rollsCoverAnotherTry(const C_ITEM& item) {
    return player().getEnhanceRoll() - player().getEnhanceRollMinValue() >= item.nLv;
}

void countTryOfRun(const C_ITEM& item, bool succeeded) {
    player().setEnhanceTotalCount(1);
    player().setEnhanceRollMinValue(item.nLv);
    if (succeeded) {
        player().setEnhanceSuccessCount(1);
    } else {
        player().setEnhanceFailCount(1);
    }
    itemQuests::countEnhancement(succeeded);
}

}  // namespace

bool C_ITEM_MGR::enhanceItem(C_ITEM* item) {
    // An item that is not owned counts as a failed try. After the call `item` may be deleted, so
    // only the result is used.
    const bool succeeded = owned_.held(item) && item->enanceItem(kFlush);
    itemQuests::countEnhancement(succeeded);
    return succeeded;
}

bool C_ITEM_MGR::enhanceItemAtOnce(C_ITEM* item) {
    player().resetEnhanceAtOnce();
    if (!owned_.held(item)) return false;

    // An item without a level would try for nothing, and so for ever.
    const int goal = item->nLv > 0 ? player().getEnhanceSettingGoalValue() : 0;
    // Stays false when no try is made, as when the goal is already reached or the rolls do not
    // cover the first one.
    bool succeeded = false;
    while (item->nEnhance < goal) {
        if (!rollsCoverAnotherTry(*item)) {
            service<PlayerUiLink>().showMessage(
                {.parent = player().getMainSceneLayer(), .text = text(kTooFewRolls), .stay = 1, .fontSize = 8});
            break;
        }
        succeeded = item->enanceItemAtOnce(kNoFlush);
        countTryOfRun(*item, succeeded);
    }

    // The save must come before setStateAll, which reloads the items from their records and would
    // otherwise lose the run's result. It also deletes `item`, so nEnhance is read first.
    item->saveItem(kNoFlush);
    player().setEnhanceResult(item->nEnhance);
    player().minEnhanceRoll(player().getEnhanceRollMinValue());
    player().setStateAll();
    player().setStatChange(true);
    return succeeded;
}
