// The popup that grants a draw or a package and presents it: an emblem, a box that opens, the results flying one by
// one into their frames, the card of the last, and a close button. A kind of draw says only what it gives:
//
//     BoxLook setGacha() override {
//         for (int i = 0; i < 5; ++i) addItem(drawWeapon());
//         return {.color = BoxColor::Red, .grid = ResultGrid::twoOrFourRows(resultCount())};
//     }
#pragma once

#include "game/ui/custom_pop.h"
#include "game/ui/items/gear_cells.h"

namespace engine {
class Skeleton;
}

/// A box without a colour stays shut.
enum class BoxColor { None, Red, Blue, Green, Gold, Silver, Stone };

/// Where the frames and the close button stand, from the window's centre.
struct ResultGrid {
    /// Rows of five, as many as the results need.
    static ResultGrid fitting(int count);
    static ResultGrid twoOrFourRows(int count);

    int rows = 1;
    int columns = 5;
    Vec2 first{-90, -70};
    Vec2 pitch{46, -42};
    float frameScale = 1.1f;
    float closeButtonY = -150;
};

struct BoxLook {
    BoxColor color = BoxColor::None;
    ResultGrid grid;
    std::string emblem = "purchase_gacha.png";
    float emblemY = 0;
    /// Seconds after the first result sets off; unless given, as the last one lands.
    std::optional<float> closeButtonDelay;
    /// Otherwise it stays locked until the popup closes.
    bool lastCardFreesBackKey = true;
};

class BoxOpening : public Custom_Pop {
public:
    /// Empties the result grids, however the popup comes to close.
    void closePopup() override;

protected:
    void onInit() final;

    /// Makes the results, which are the player's before anything is shown.
    virtual BoxLook setGacha() = 0;

    // For setGacha. Null, which is what a full inventory gives, is skipped.
    void addItem(const C_ITEM* item);
    void addPackageItem(const C_ITEM* item);
    void addStone(const C_STONE* stone);
    void addMaterial(const C_GROCERY* material);
    int resultCount() const { return static_cast<int>(cells_.size()); }
    /// Writes the save and uploads it.
    static void commit();

private:
    void addResult(C_Inventory_Slot* cell, CellCard card);
    Vec2 framePosition(int index) const;

    // The timeline, in order
    void setGachaIntro();
    void setGachaAni();
    void setBgEffect();
    void setGachaInventory();
    void flyResult(int index);
    void setSlotEffect(int index);
    void setDescriptionPop(int index);
    void setCloseBtn();

    BoxLook look_;
    std::vector<Weak<C_Inventory_Slot>> cells_;
};
