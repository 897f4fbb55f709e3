// Holds the player's stones, makes new ones and sums the stats of those in the sockets. Loading replaces the stones,
// so keep a stone's unique number, never its address.
#pragma once

#include <vector>

#include "game/core/name_info.h"
#include "game/core/singleton.h"
#include "game/items/gear_list.h"
#include "game/items/stone.h"
#include "game/player/player_links.h"

class C_STONE_MGR : public Singleton<C_STONE_MGR>, public GearOrders<C_STONE> {
public:
    C_STONE_MGR();

    // The owned stones
    /// Rebuilds the list from the save document; see STONE::kAllStones for the filter.
    void loadStoneData(int filter);
    void sortStoneData(STONE::E_STONE_SORT_TYPE kind);
    void saveStoneData(C_STONE* stone, bool flush);
    /// Writes every record and empties the list.
    void saveAll();
    /// Gives back part of the stone's materials and deletes it with its record, leaving a gap in the list.
    void removeStone(C_STONE* stone);
    /// Empties the list; the records stay.
    void removeAll() { m_vecStone.clear(); }

    std::vector<C_STONE*> getStoneArrary() const { return m_vecStone.entries(); }
    /// The length of the list, gaps included.
    int getStoneCountMax() const { return m_vecStone.size(); }
    C_STONE* getStone() const { return m_vecStone.first(); }
    C_STONE* getStone(int index) const { return m_vecStone.at(index); }
    C_STONE* getStoneFromUniqueNum(int uniqueNumber) const { return m_vecStone.numbered(uniqueNumber); }
    C_STONE* getEquipmentStone(STONE::E_STONE_TYPE type) const { return m_vecStone.worn(type); }
    double getEquipmentBasicStatPoint(NAMEINFO::E_STONE_BASIC_STAT stat) const;
    double getEquipmentOptionStatPoint(NAMEINFO::E_STONE_OPTION_STAT stat) const;
    /// The two above for every number, going over the stones once.
    WornSums::Sums getEquipmentBasicStatPoints() const;
    WornSums::Sums getEquipmentOptionStatPoints() const;

    // Room. These count records, which the list can lag behind: ask before charging for new stones.
    /// The lowest free record number, or 0.
    int getBlankStoneNum() const;
    bool hasRoomFor(int stoneCount) const;

    // What the stone popups work on
    void setSelectStone(C_STONE* stone) { m_pSelectStone = stone; }
    C_STONE* getSelectStone() const { return m_vecStone.held(m_pSelectStone); }
    void setSelectStoneNum(int uniqueNumber) { m_nSelectStoneNum = uniqueNumber; }
    C_STONE* getSelectStoneFromNum() const { return m_vecStone.numbered(m_nSelectStoneNum); }

    // New stones. With a full inventory they make nothing and return null. Only a crafted one is flushed.
    C_STONE* createCraftStone(STONE::E_STONE_TYPE type, STONE::E_STONE_GRADE grade);
    C_STONE* createGachaStone(STONE::E_STONE_TYPE type, STONE::E_STONE_GRADE grade);

    // Changing a stone
    /// Uses up the stone's one re-roll.
    void resetStoneOption(C_STONE* stone);
    int getStoneOptionTypeRand() const;
    /// Stones cannot be enhanced, so this only counts a failed try.
    void enhanceStone(C_STONE* stone);

    // An opponent's stones. The server sends none, so the list stays empty.
    void removePvpStoneAll() { m_vecPvpStone.clear(); }
    void setSelectPvpStoneNum(int uniqueNumber) { m_nSelectPvpStoneNum = uniqueNumber; }
    C_STONE* getSelectPvpStoneFromNum() const { return m_vecPvpStone.numbered(m_nSelectPvpStoneNum); }
    C_STONE* getPvpStone(STONE::E_STONE_TYPE type) const { return m_vecPvpStone.worn(type); }
    double getPvpStoneBasicStatPoint(NAMEINFO::E_STONE_BASIC_STAT stat) const;
    double getPvpStoneOptionStatPoint(NAMEINFO::E_STONE_OPTION_STAT stat) const;
    C_STONE* getPvpStoneDrop() const;

private:
    C_STONE* createStone(STONE::E_STONE_TYPE type, STONE::E_STONE_GRADE grade, bool flush);

    GearList<C_STONE> m_vecStone;
    GearList<C_STONE> m_vecPvpStone;
    const C_STONE* m_pSelectStone = nullptr;
    int m_nSelectStoneNum = 0;
    int m_nSelectPvpStoneNum = 0;
};

inline C_STONE_MGR& stoneManager() {
    return C_STONE_MGR::instance();
}
