// A box with an icon that always shows how much of something the player has:
//
//     ui::currencyBar(ui::kGoldBar).at(ui::top(-64, -50)).plus([] { ui::openShop(kShopGold); }).addTo(board);
#pragma once

#include "game/ui/builders.h"

namespace ui {

struct BarLook {
    double (*amount)();
    const char* box;
    const char* icon;
    float iconScale = 1;
    /// Where the amount ends, from the box's centre.
    float amountEnd = 30;
};

extern const BarLook kGoldBar;
extern const BarLook kDiamondBar;
extern const BarLook kSoulStoneBar;
extern const BarLook kSoulCoinBar;
extern const BarLook kGuildCoinBar;
extern const BarLook kEnhanceRollBar;
extern const BarLook kVipPotionBar;

class CurrencyBar : public Sprite {
public:
    explicit CurrencyBar(const BarLook& look);

    /// Hand it to the player state to have gains pulse it.
    Sprite* icon() const { return icon_; }
    Label* label() const { return label_; }
    /// Shows that much less, for a gain that has been paid but not yet presented.
    void holdBack(double amount) { heldBack_ = amount; }

    void draw() override;

private:
    double (*amount_)();
    double heldBack_ = 0;
    double shown_ = -1;
    Sprite* icon_;
    Label* label_;
};

class CurrencyBarBuilder : public Builder<CurrencyBarBuilder, CurrencyBar> {
public:
    using Builder::Builder;

    /// Moves the icon `x` from the box's left edge, in place of 4.
    CurrencyBarBuilder& iconAt(float x);
    CurrencyBarBuilder& icon(const std::string& picture, float scale = 1);
    CurrencyBarBuilder& amountAt(Spot end);
    /// Adds a plus button, `inset` from the right edge. Without an action it only clicks.
    CurrencyBarBuilder& plus(std::function<void()> action = {}, float inset = 4);
};

CurrencyBarBuilder currencyBar(const BarLook& look);

}  // namespace ui
