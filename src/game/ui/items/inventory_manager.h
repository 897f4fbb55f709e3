// Keeps track of the cells of the eleven grids that the screens show, and composes the items that the forge has
// selected. A screen creates its cells here, then places them and adds them to a parent in the same frame.
#pragma once

#include "game/core/singleton.h"
#include "game/items/grocery.h"
#include "game/items/item.h"
#include "game/items/stone.h"
#include "game/ui/items/cell_list.h"
#include "game/ui/items/gear_cells.h"

/// Creating gives null for a null record. Counts include the entries of removed cells; lookups give null for them.
class C_INVENTORY_MGR : public Singleton<C_INVENTORY_MGR> {
public:
    using Slot = C_Inventory_Slot;

    // The owned items
    Slot* createSlot(const C_ITEM* item, Node* owner) { return items_.create(item, owner); }
    /// Refills the grid with a cell, without an owner, for every item.
    void loadSlotAll();
    Slot* getSlot(int index) const { return items_.at(index); }
    Slot* getSlot(const C_ITEM* item) const { return items_.showing(item); }
    int getSlotCount() const { return items_.count(); }
    void removeSlot(Slot* cell) { items_.remove(cell); }
    void removeAll() { items_.clear(); }
    /// Takes off the item of that part, if the grid shows it. Its cell stays as it is.
    void setSlotEquipment(ITEM::E_ITEM_TYPE part);

    // The items chosen for composing
    /// Null for an item that is chosen already.
    Slot* createComposeSlot(const C_ITEM* item, Node* owner);
    Slot* getComposeSlot(int index) const { return composing_.at(index); }
    Slot* getComposeSlotFirst() const { return composing_.at(0); }
    bool isComposeSlot(const C_ITEM* item) const { return composing_.showing(item); }
    int getComposeSlotCount() const { return composing_.count(); }
    /// The chosen items that the player still owns.
    std::vector<C_ITEM*> getComposeItems() const;
    void removeComposeSlot(Slot* cell) { composing_.remove(cell); }
    /// Also clears the selection marks of the item grid.
    void removeComposeAll();
    /// Pays, merges two or more chosen items into one and selects that. Check the price first, and reload afterwards.
    void setComposing();

    // The worn items
    Slot* createEquipSlot(const C_ITEM* item, Node* owner) { return worn_.create(item, owner); }
    Slot* getEquipSlot(int index) const { return worn_.at(index); }
    Slot* getEquipSlot(const C_ITEM* item) const { return worn_.showing(item); }
    void removeEquipSlot(Slot* cell) { worn_.remove(cell); }
    void removeEquipSlot(const C_ITEM* item) { worn_.remove(worn_.showing(item)); }
    /// Takes the item off as well.
    void removeEquipSlot(ITEM::E_ITEM_TYPE part);
    void removeEquipAll() { worn_.clear(); }

    // The owned stones
    Slot* createSlot(const C_STONE* stone, Node* owner) { return stones_.create(stone, owner); }
    void loadStoneSlotAll();
    Slot* getStoneSlot(int index) const { return stones_.at(index); }
    Slot* getStoneSlot(const C_STONE* stone) const { return stones_.showing(stone); }
    int getStoneSlotCount() const { return stones_.count(); }
    void removeStoneSlot(Slot* cell) { stones_.remove(cell); }
    void removeStoneAll() { stones_.clear(); }
    void setStoneSlotEquipment(STONE::E_STONE_TYPE type);

    // The sockets
    Slot* createStoneEquipSlot(const C_STONE* stone, Node* owner) { return sockets_.create(stone, owner); }
    Slot* getStoneEquipSlot(int index) const { return sockets_.at(index); }
    Slot* getStoneEquipSlot(const C_STONE* stone) const { return sockets_.showing(stone); }
    void removeStoneEquipSlot(Slot* cell) { sockets_.remove(cell); }
    void removeStoneEquipSlot(const C_STONE* stone) { sockets_.remove(sockets_.showing(stone)); }
    /// Takes the stone out of its socket as well.
    void removeStoneEquipSlot(STONE::E_STONE_TYPE type);
    void removeStoneEquipAll() { sockets_.clear(); }

    // The results of draws and packages
    Slot* createGachaSlot(const C_ITEM* item, Node* owner) { return drawnItems_.create(item, owner); }
    Slot* getGachaSlot(int index) const { return drawnItems_.at(index); }
    int getGachaSlotCount() const { return drawnItems_.count(); }
    void removeGachaAll() { drawnItems_.clear(); }

    Slot* createStoneGachaSlot(const C_STONE* stone, Node* owner) { return drawnStones_.create(stone, owner); }
    Slot* getStoneGachaSlot(int index) const { return drawnStones_.at(index); }
    int getStoneGachaSlotCount() const { return drawnStones_.count(); }
    void removeStoneGachaAll() { drawnStones_.clear(); }

    Slot* createGroceryGachaSlot(const C_GROCERY* drawn, Node* owner) { return drawnMaterials_.create(drawn, owner); }
    Slot* getGroceryGachaSlot(int index) const { return drawnMaterials_.at(index); }
    int getGroceryGachaSlotCount() const { return drawnMaterials_.count(); }
    void removeGroceryGachaAll() { drawnMaterials_.clear(); }

    Slot* createPackageSlot(const C_ITEM* item, Node* owner) { return package_.create(item, owner); }
    Slot* getPackageSlot(int index) const { return package_.at(index); }
    void removePackageAll() { package_.clear(); }

    /// Takes one popup's cells out of these four grids, sparing those of any popup beneath it.
    void removeResultsOf(const Node* owner);

    // Other players' items
    Slot* createPvpItemSlot(const C_ITEM* item, Node* owner) { return opponent_.create(item, owner); }
    Slot* getPvpItemSlot(int index) const { return opponent_.at(index); }
    void removePvpItemAll() { opponent_.clear(); }

    Slot* createGuildMemberItemSlot(const C_ITEM* item, Node* owner) { return guildMember_.create(item, owner); }
    Slot* getGuildMemberItemSlot(int index) const { return guildMember_.at(index); }
    void removeGuildMemberItemAll() { guildMember_.clear(); }

private:
    CellList<Slot> items_, composing_, worn_, stones_, sockets_;
    CellList<Slot> drawnItems_, drawnStones_, drawnMaterials_, package_;
    CellList<Slot> opponent_, guildMember_;
};

inline C_INVENTORY_MGR& inventory() {
    return C_INVENTORY_MGR::instance();
}

/// In diamonds.
int composePrice(int itemCount);
