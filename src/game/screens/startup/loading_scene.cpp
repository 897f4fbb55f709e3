/*
 * Reloads the player, shows a tip picked by chance, and moves on to the hub after 0.4 seconds.
 */
#include "game/screens/startup/loading_scene.h"

#include "game/core/chance.h"
#include "game/items/item_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/startup/startup.h"
#include "game/ui/builders.h"

namespace {

constexpr TextId kFirstTip{"tip_text", 1};
constexpr int kTipCount = 10;

void renumberItemsOnce() {
    if (player().getIsUpdateItemNum()) return;
    // The flag is set only after the renumbering is done, and makes the next call return at once.
    itemManager().updateItemNumOnce();
    player().setIsUpdateItemNum(true);
}

}  // namespace

void Loading_Scene::init() {
    reloadPlayer();
    // Must follow reloadPlayer(), as both the flag and the items have to be those of the save.
    renumberItemsOnce();

    addChild(ColorLayer::create(kBlack));
    ui::sprite("bg/loading.jpg").opacity(150).scale(2.5f).addTo(this);
    ui::sprite("ui/lobby/main_title.png").scale(0.5f).at(ui::centre(0, -200)).addTo(this);
    ui::label("Loading..", FontSize::Large).color({200, 200, 200}).outlined().addTo(this);
    const TextId tip = kFirstTip + chance().below(kTipCount);
    ui::label(tip, FontSize::Large).color({255, 180, 0}).outlined().centred().at(ui::centre(0, -13)).addTo(this);
    scheduleOnce(&Loading_Scene::gotoGame, 0.4f);
}
