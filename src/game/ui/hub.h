// The hub as panels, rows and battles see it. The hub's layer implements this.
#pragma once

#include "engine/scene/layer.h"
#include "game/core/engine_names.h"

/// The hub's panels, in the order of its tab bar.
enum class HubPanel { Varesh, Equipment, Forge, Preparation, Growth, Shop };

/// The tabs of the shop panel.
enum ShopTab { kShopFreeDraws, kShopDiamondDraws, kShopGold, kShopDiamonds, kShopGoods };

class Hub : public Layer {
public:
    /// Shows one panel in place of the others; with `selectTab`, on that tab.
    virtual void viewPopup(HubPanel panel, int tab, bool selectTab) = 0;
    /// Hides all panels.
    virtual void viewPopupDefault() = 0;
};

namespace ui {

/// Null while there is none, which messages and popups take to mean the running scene.
Hub* hub();

/// Where a currency's plus button leads.
void openShop(ShopTab tab);

}  // namespace ui
