// The live board of the raid and tower battles: the five best damages of the day for this raid or tower, and the
// player's own, which climbs past them blow by blow. Each battle keeps a board of its own kind; both measure their
// bars against one top damage.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/weak.h"
#include "engine/widgets/widget.h"
#include "game/core/engine_names.h"

class JsonReader;

namespace engine {
class Label;
class Layer;
class ProgressTimer;
class Sprite;
}  // namespace engine

/// One row of the board: a dark strip with a bar, the place, the name and the damage.
class C_Damage_Slot : public Layout {
public:
    /// The rows of the player and of the places beyond the listed five.
    static constexpr int kLastSlot = 5;

    static C_Damage_Slot* create() { return make<C_Damage_Slot>(); }

    /// Builds the row, with its bar measured against a top damage of 1.
    void setSlot(int slotNum, const std::string& name, double damage, Layer* layer, bool isHero);
    void setSlotNum(int slotNum) { m_nSlotNum = slotNum; }
    int getSlotNum() const { return m_nSlotNum; }
    bool isHeroDamage() const { return m_bHero; }
    void setDamage(double damage);
    double getDamage() const { return m_dDamage; }
    /// The bar against `topDamage`, and the place.
    void updateData(double topDamage);
    /// The strip, which holds the rest of the row.
    Sprite* getSlot() const { return m_pBg; }
    void setLayer(Layer* layer) { m_pLayer = layer; }
    /// Its place on the window for its slot number.
    void resetPosition();

private:
    bool m_bHero = false;
    int m_nSlotNum = 0;
    double m_dDamage = 0;
    std::string m_sName;
    Layer* m_pLayer = nullptr;

    Sprite* m_pBg = nullptr;
    ProgressTimer* m_pBar = nullptr;
    Label* m_pRank = nullptr;
    Label* m_pName = nullptr;
    Label* m_pDamage = nullptr;
};

/// The rows of one board, in board order: the highest damage first. An entry is null after its row was deleted alone,
/// or went with the layer that showed it.
class DamageSlotList {
public:
    C_Damage_Slot* createDamageSlot();
    /// The row at `index`, or null.
    C_Damage_Slot* getDamageSlot(int index) const;
    int getDamageSlotListSize() const { return static_cast<int>(m_slots.size()); }
    void setSelectDamageSlot(C_Damage_Slot* slot) { m_pSelected = slot; }
    C_Damage_Slot* getSelectDamageSlot() const { return m_pSelected; }

    /// The player's row takes `total`; a total above the top damage becomes the top damage.
    void updateDamage(double total);
    /// A stable sort: the higher damage first, and on equal damage the row that was ahead.
    void sortDamageSlot();
    /// Numbers the rows in order, places them one beneath the other and measures their bars again.
    void resetDamageSlotPosition();
    /// Takes the row off the board, leaving its entry empty.
    void deleteDamageSlot(C_Damage_Slot* slot);
    void deleteAllDamageSlot();

    /// Builds the board from a rank list reply whose member `ranks` lists the best damages, on `layer`. False, and
    /// nothing built, while the reply holds no such list.
    bool build(const JsonReader& reply, const char* ranks, Layer* layer);
    /// A second's work once the board is built: the player's total, the order and the places.
    void update(double total);
    bool isBuilt() const { return !m_slots.empty(); }

private:
    std::vector<Weak<C_Damage_Slot>> m_slots;
    Weak<C_Damage_Slot> m_pSelected;
};

/// The two boards, made once and kept for the whole game.
class C_DAMAGE_SLOT_MGR {
public:
    /// Null before `init`.
    static C_DAMAGE_SLOT_MGR* getInstance() { return m_pSlotMgr; }
    /// Makes the boards on the first call only.
    static void init();
    static void release();

    void setLayerUI(Layer* layer);
    Layer* getLayerUI() const { return m_pLayerUI.get(); }
    void setTopDamage(double damage) { m_dTopDamage = damage; }
    double getTopDamage() const { return m_dTopDamage; }

    DamageSlotList& raid() { return m_raid; }
    DamageSlotList& tower() { return m_tower; }

    /// Whether `a` stands before `b`.
    static bool CompareIsAchieveRaid(const C_Damage_Slot* a, const C_Damage_Slot* b);

private:
    static inline C_DAMAGE_SLOT_MGR* m_pSlotMgr = nullptr;

    DamageSlotList m_raid;
    DamageSlotList m_tower;
    /// It goes with its battle; a later board sets its own.
    Weak<Layer> m_pLayerUI;
    double m_dTopDamage = 1;
};
