// Shows what the chosen recipe needs, in green or red, and asks whether to craft it. The forge checks and pays.
#pragma once

#include "game/screens/forge/recipe.h"
#include "game/ui/items/enhance_sequence.h"

class PopupCraftItem final : public Custom_Pop, private EnhanceDisplay {
public:
    static constexpr int kCraftStone = 303;
    static constexpr int kCraftItem = 304;

    // Like an item's card, it can enhance and lock the selected item. None of its buttons asks for that.
    void popCallback_Ok(int result);
    void setSellLock();

private:
    void onInit() override;
    void setItemInfo(const Recipe& recipe);

    C_ITEM* item() const override;
    void showOutcome(const std::string& banner) override { floatBannerOver(board_, banner); }
    void refreshItemInfo() override;

    Sprite* board_ = nullptr;
    /// Of the left and the right column.
    std::array<std::vector<Label*>, 2> amounts_;
    EnhanceSequence* enhancement_ = nullptr;
};
