// The cells that show an item or a stone: its icon in the frame of its grade, with stars, level and marks.
#pragma once

#include "game/ui/items/cell.h"

class C_GROCERY;
class C_ITEM;
class C_STONE;
struct Gear;

namespace engine {
class Label;
}

class GearCell : public Cell {
public:
    void setSlot(const C_ITEM* item, bool equipEffect);

    // These change only the picture. A cell that lacks the mark ignores them.
    void setNewItem(bool shown) override { show(newMark_, shown); }
    void setLockItem(bool shown) { show(lockMark_, shown); }
    void setSelectItem(bool shown) { show(selectMark_, shown); }
    void setEquipment(bool shown) { show(wornMark_, shown); }
    /// Reads the owned item's enhancement anew.
    void setEnhanceLevel();

    virtual void setEquipEffect();

protected:
    struct Face {
        std::string frame;
        std::string icon;
        float iconScale;
        std::string stars;
    };

    explicit GearCell(float lockDrop = 5) : lockDrop_(lockDrop) {}

    /// Returns the frame.
    Node* addFace(const Gear& gear, const Face& face);
    static void show(Node* mark, bool shown);

private:
    float lockDrop_;
    Weak<Label> enhancement_;
    Weak<Node> newMark_;
    Weak<Node> lockMark_;
    Weak<Node> selectMark_;
    Weak<Node> wornMark_;
};

/// The cell of every grid and card. It also shows stones and drawn materials.
class C_Inventory_Slot final : public GearCell {
public:
    static C_Inventory_Slot* create() { return make<C_Inventory_Slot>(); }

    using GearCell::setSlot;
    void setSlot(const C_STONE* stone, bool equipEffect);
    /// An icon and an amount; it takes no taps.
    void setSlot(const C_GROCERY* material, bool);

    /// The mark of a stone that still has its re-roll.
    void setResetStone(bool shown) { show(resetMark_, shown); }
    void setEquipEffect() override;
    void setDescriptionPopup() override;

private:
    Weak<Node> resetMark_;
};

/// An item of a package's preview.
class C_Package_Slot final : public GearCell {
public:
    C_Package_Slot() : GearCell(0) {}
    static C_Package_Slot* create() { return make<C_Package_Slot>(); }

    void setEquipEffect() override;
    void setDescriptionPopup() override;
};

/// For all its name, a cell for items only.
class C_Stone_Slot final : public GearCell {
public:
    static C_Stone_Slot* create() { return make<C_Stone_Slot>(); }
};

/// The frame of an item's grade; that of the lowest for a grade that does not exist.
std::string gradeFrame(int grade);
std::string itemStars(int count);
