#include "game/battle/hud/damage_board.h"

#include <algorithm>
#include <array>

#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/text/label.h"
#include "engine/widgets/progress_timer.h"
#include "game/core/format.h"
#include "game/core/json_reader.h"
#include "game/core/text.h"
#include "game/online/rank_entry.h"
#include "game/player/data_manager.h"
#include "game/ui/builders.h"

namespace {

/// The listed places, above the player's.
constexpr int kBoardListed = C_Damage_Slot::kLastSlot;
constexpr Size kBoardStrip{95, 9};
constexpr const char* kBoardStripPicture = "images/white-512x512.png";
constexpr int kBoardAlpha = 150;
constexpr Color kBoardRivalBar{255, 0, 0};
constexpr Color kBoardPlayerBar{255, 127, 0};
/// Beneath the battle's boxes, above the rest of its HUD.
constexpr int kBoardZ = kTopZ - 2;
/// The first row's place: across from the middle of the layer, and up from its foot, beneath the hero's feet. The
/// field stands on the screen's foot; counted from the middle, as on a 480-point-high screen, the board would cover
/// the hero on a taller one. Each next row lies a strip lower.
constexpr Vec2 kBoardFirstRow{-80, 216};
/// A number and its suffix, one text for each place from the first; the sixth row shows none.
constexpr TextId kBoardFirstPlace{"battle", 17};
/// From the place's start to the name's, less about a space: a wider place is narrowed to it.
constexpr float kBoardPlaceRoom = 8;

Vec2 boardRowPlace(Size layer, int slotNum) {
    return {layer.width / 2 + kBoardFirstRow.x, kBoardFirstRow.y - kBoardStrip.height * static_cast<float>(slotNum)};
}

Label* boardLabel(const std::string& words, Vec2 anchor, Vec2 at, Node* strip) {
    return ui::label(words, FontSize::Small).anchor(anchor).at(at).addTo(strip);
}

}  // namespace

void C_Damage_Slot::setSlot(int slotNum, const std::string& name, double damage, Layer* layer, bool isHero) {
    m_dDamage = damage;
    m_bHero = isHero;
    m_sName = name;
    m_nSlotNum = slotNum;
    m_pLayer = layer;

    m_pBg = Sprite::create(kBoardStripPicture);
    m_pBg->setTextureRect({{}, kBoardStrip});
    m_pBg->setColor({0, 0, 0});
    m_pBg->setOpacity(kBoardAlpha);
    addChild(m_pBg);

    // The player's bar keeps its colour wherever his row moves.
    m_pBar = ui::gauge(kBoardStripPicture)
                 .color(slotNum == kLastSlot ? kBoardPlayerBar : kBoardRivalBar)
                 .opacity(kBoardAlpha)
                 .at(ui::centre())
                 .addTo(m_pBg);
    m_pBar->setContentSize(kBoardStrip);
    const float middle = kBoardStrip.height / 2;
    m_pRank = boardLabel("", ui::kLeft, {kBoardStrip.width / 2 - 45, middle}, m_pBg);
    m_pName = boardLabel(name, ui::kLeft, {kBoardStrip.width / 2 - 35, middle}, m_pBg);
    boardLabel(":", ui::kLeft, {kBoardStrip.width / 2, middle}, m_pBg);
    m_pDamage = boardLabel("", ui::kRight, {kBoardStrip.width / 2 + 40, middle}, m_pBg);
    setDamage(damage);
    updateData(1);
}

void C_Damage_Slot::setDamage(double damage) {
    m_dDamage = damage;
    if (m_pDamage) m_pDamage->setString(formatText("%.0f", damage));
}

void C_Damage_Slot::updateData(double topDamage) {
    // Nothing is a share of no damage at all: an empty board, before the first blow.
    m_pBar->setPercentage(topDamage > 0 ? m_dDamage * 100 / topDamage : 0);
    m_pRank->setString(m_nSlotNum == kLastSlot ? std::string("-")
                                               : text(kBoardFirstPlace + m_nSlotNum, m_nSlotNum + 1));
    const float natural = m_pRank->getContentSize().width;
    m_pRank->setScaleX(natural > kBoardPlaceRoom ? kBoardPlaceRoom / natural : 1);
}

void C_Damage_Slot::resetPosition() {
    m_pBg->setPosition(boardRowPlace(director().getWinSize(), m_nSlotNum));
}

C_Damage_Slot* DamageSlotList::createDamageSlot() {
    C_Damage_Slot* slot = C_Damage_Slot::create();
    m_slots.emplace_back(slot);
    return slot;
}

C_Damage_Slot* DamageSlotList::getDamageSlot(int index) const {
    return index >= 0 && index < getDamageSlotListSize() ? m_slots[index] : nullptr;
}

void DamageSlotList::updateDamage(double total) {
    const auto own =
        std::ranges::find_if(m_slots, [](const C_Damage_Slot* slot) { return slot && slot->isHeroDamage(); });
    if (own == m_slots.end()) return;
    (*own)->setDamage(total);
    C_DAMAGE_SLOT_MGR& boards = *C_DAMAGE_SLOT_MGR::getInstance();
    if (total <= boards.getTopDamage()) return;
    boards.setTopDamage(total);
    (*own)->updateData(total);
}

void DamageSlotList::sortDamageSlot() {
    // A deleted row's empty entry sinks to the end.
    std::ranges::stable_sort(m_slots, [](C_Damage_Slot* a, C_Damage_Slot* b) {
        if (!a || !b) return a && !b;
        return C_DAMAGE_SLOT_MGR::CompareIsAchieveRaid(a, b);
    });
}

void DamageSlotList::resetDamageSlotPosition() {
    const C_DAMAGE_SLOT_MGR& boards = *C_DAMAGE_SLOT_MGR::getInstance();
    const Size layer = boards.getLayerUI() ? boards.getLayerUI()->getContentSize() : director().getWinSize();
    int slotNum = 0;
    for (C_Damage_Slot* slot : m_slots) {
        if (!slot) continue;
        slot->setSlotNum(slotNum);
        slot->setPosition(boardRowPlace(layer, slotNum));
        slot->updateData(boards.getTopDamage());
        ++slotNum;
    }
}

void DamageSlotList::deleteDamageSlot(C_Damage_Slot* slot) {
    const auto entry = std::ranges::find_if(m_slots, [slot](C_Damage_Slot* held) { return held == slot; });
    if (!slot || entry == m_slots.end()) return;
    slot->removeAllChildren();
    slot->removeFromParent();
    *entry = nullptr;
}

void DamageSlotList::deleteAllDamageSlot() {
    for (C_Damage_Slot* slot : m_slots) deleteDamageSlot(slot);
    m_slots.clear();
    m_pSelected = nullptr;
}

bool DamageSlotList::build(const JsonReader& reply, const char* ranks, Layer* layer) {
    const JsonReader listed = reply[ranks];
    // Anything but a list is no answer yet.
    if (!listed.isArray()) return false;
    deleteAllDamageSlot();
    std::array<std::string, kBoardListed + 1> names;
    std::array<double, kBoardListed + 1> damages{};
    for (int place = 0; place < kBoardListed; ++place) {
        const JsonReader entry = listed[place];
        names[place] = rank_entry::playerName(entry);
        damages[place] = rank_entry::amount(entry, "damage");
    }
    names[kBoardListed] = player().getUserName();

    C_DAMAGE_SLOT_MGR& boards = *C_DAMAGE_SLOT_MGR::getInstance();
    boards.setLayerUI(layer);
    // The first listed damage marks the full bar, as long as the player stays beneath it.
    boards.setTopDamage(damages[0]);
    for (int slotNum = 0; slotNum <= kBoardListed; ++slotNum) {
        C_Damage_Slot* slot = createDamageSlot();
        slot->setSlot(slotNum, names[slotNum], damages[slotNum], layer, slotNum == kBoardListed);
        layer->addChild(slot, kBoardZ);
        slot->setPosition(boardRowPlace(layer->getContentSize(), slotNum));
    }
    return true;
}

void DamageSlotList::update(double total) {
    if (!isBuilt()) return;
    updateDamage(total);
    sortDamageSlot();
    resetDamageSlotPosition();
}

void C_DAMAGE_SLOT_MGR::init() {
    if (!m_pSlotMgr) m_pSlotMgr = new C_DAMAGE_SLOT_MGR();
}

void C_DAMAGE_SLOT_MGR::setLayerUI(Layer* layer) {
    m_pLayerUI = layer;
}

void C_DAMAGE_SLOT_MGR::release() {
    delete m_pSlotMgr;
    m_pSlotMgr = nullptr;
}

bool C_DAMAGE_SLOT_MGR::CompareIsAchieveRaid(const C_Damage_Slot* a, const C_Damage_Slot* b) {
    if (a->getDamage() != b->getDamage()) return a->getDamage() > b->getDamage();
    return a->getSlotNum() < b->getSlotNum();
}
