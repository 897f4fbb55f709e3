/*
 * Turns a dropped item into a short show on the field, and decides whether a duel's opponent drops
 * one. Callers hand dropItem a function that makes the item; it runs only if the inventory has a
 * free record, and its result feeds the hopping icon and the name label. The two run on separate
 * timers that are tuned to each other. The opponent's path passes several checks first, then goes
 * through the same dropItem.
 */
#include "game/combat/monsters/item_drop.h"

#include "engine/actions/actions.h"
#include "engine/scene/layer.h"
#include "game/combat/monsters/loot_rules.h"
#include "game/core/chance.h"
#include "game/core/tables.h"
#include "game/core/text.h"
#include "game/items/item.h"
#include "game/items/item_manager.h"
#include "game/items/item_parts.h"
#include "game/player/data_manager.h"
#include "game/ui/builders.h"
#include "game/ui/items/gear_card.h"
#include "game/ui/sound_manager.h"

namespace {

constexpr TextId kBagIsFull{"battle", 1};
/// The chance, in percent, that the opponent's item's level or grade lets it drop.
constexpr Column kOpponentsDropChance{2};

// Numbers count from 1 to the row count of the part's table; an item type without a part has no
// look.
bool hasLook(const C_ITEM& item) {
    const ItemPart* part = findPart(item.eType);
    return part && item.nNum >= 1 && item.nNum <= rowCount(part->table);
}

float iconScale(ITEM::E_ITEM_TYPE part) {
    if (part == ITEM::kWeapon) return 1.5f;
    // This relies on the order of E_ITEM_TYPE: a type placed before kRing is drawn larger.
    return part < ITEM::kRing ? 1.25f : 1;
}

void showIcon(Layer* layer, const C_ITEM& item, const DropSite& site, int spread, Vec2 rest) {
    const auto hop = static_cast<float>(20 + chance().below(spread));
    // The hops shrink in length and height: a first hop of 21 carries the icon 21 + 10.5 + 7 + 3 =
    // 41.5 points. It comes to rest after 2.3 seconds and starts to fade at 3.3.
    const Action journey = act::sequence({
        act::delay(0.1f),
        act::jumpBy(0.7f, {hop, 0}, 80, 1),
        act::jumpBy(0.4f, {hop / 2, 0}, 50, 1),
        act::jumpBy(0.2f, {hop / 3, 0}, 20, 1),
        act::jumpBy(0.1f, {hop / 7, 0}, 8, 1),
        act::delay(0.1f),
        act::easeIn(act::moveTo(0.7f, rest), 3),
        act::delay(1),
        act::fadeOut(0.3f),
        act::removeSelf(),
    });
    // It hops out of the monster on the field, which a wide screen shows with a margin beside it.
    const Vec2 from = layer->convertToNodeSpace(site.layer->convertToWorldSpace({site.x, site.elite ? 260.f : 250.f}));
    Sprite* icon = ui::sprite(item.iconFrame()).scale(iconScale(item.eType)).at(from).z(kBottomZ).addTo(layer);
    icon->runAction(journey);
    icon->setSampling(Sampling::Nearest);
}

void showName(Layer* layer, const C_ITEM& item, Vec2 position) {
    // The lowest grade is grey on its card, which would be lost against the field.
    const Color color = item.eGrade > 0 && item.eGrade <= ITEM::kTopGrade ? gradeColor(item.eGrade) : kWhite;
    // The name is fully visible at 2.3 seconds, just as the icon comes to rest, and fades with it
    // from 3.3. A change to either sequence needs the same change in the other.
    const Action appearance =
        act::sequence({act::delay(2), act::fadeIn(0.3f), act::delay(1), act::fadeOut(0.3f), act::removeSelf()});
    const std::string name = formatText("Lv.%d %s", item.nLv, item.name());
    ui::label(name, FontSize::Medium).outlined().color(color).opacity(0).at(position).run(appearance).addTo(layer);
}

void show(const C_ITEM& item, const DropSite& site, const ItemDropStyle& style) {
    Layer* layer = player().getUILayer();
    if (!layer) return;
    const Vec2 rest{ui::windowSize().width / 2 - 70, style.restY};
    showIcon(layer, item, site, style.spread, rest);
    showName(layer, item, rest - Vec2{0, 15});
}

}  // namespace

void dropItem(const DropSite& site, const ItemDropStyle& style, const std::function<C_ITEM*()>& generate) {
    // Read once, before `generate` can use up the last free record, so that the sound below
    // follows the same answer. `generate` must not return null, and it runs even when there is no
    // layer to show the item on.
    const bool hasRoom = itemManager().getBlankItemNum() > 0;
    if (hasRoom) show(*generate(), site, style);
    if (hasRoom || style.heardWithoutRoom) playSound("sounds/getitem.mp3");
    if (style.clinks) playSound(site.elite ? "sounds/coins.mp3" : "sounds/coin3.mp3");
}

void sayBagIsFull() {
    const Vec2 position{ui::windowSize().width / 2 - 65, 182};
    player().setSimplePopup(player().getUILayer(), position, 120, 20, text(kBagIsFull), 1, 6, 0);
}

void dropOpponentsItem(const DropSite& site) {
    if (itemManager().getItemCountMax() >= player().getInventoryMax()) return sayBagIsFull();
    const int record = itemManager().getBlankItemNum();
    if (record < 1 || record > player().getInventoryMax()) return;
    C_ITEM* item = itemManager().getPvpItemDrop();
    if (!item) return;
    if (!rules::wins({Table::PvpItemLevelProb, item->nLv}, {kOpponentsDropChance, rules::kPerCent}, chance())) return;
    // Both draws must succeed: chances of 50 and 40 per cent let 20 in a hundred drop. Grades
    // start at 0 and rows at 1, hence the added one.
    if (!rules::wins({Table::PvpItemGradeProb, item->eGrade + 1}, {kOpponentsDropChance, rules::kPerCent}, chance()))
        return;
    // An item whose look the tables do not know could not be shown in the bag either.
    if (!hasLook(*item)) return;

    // The flags are set before saveItem so that they are saved with the item. Nothing is saved if
    // dropItem finds no free record.
    dropItem(site, {.clinks = false}, [item] {
        item->isNew = true;
        item->isEquipment = false;
        item->isSale = true;
        item->saveItem(true);
        return item;
    });
}
