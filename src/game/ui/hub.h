// The hub as panels, rows and battles see it. The hub's layer implements this.
#pragma once

#include "engine/scene/layer.h"
#include "game/core/engine_names.h"

class Custom_Pop;

/// The hub's panels, in the order of its tab bar.
enum class HubPanel { Varesh, Equipment, Forge, Preparation, Growth, Shop };

/// The tabs of the shop panel.
enum ShopTab { kShopFreeDraws, kShopDiamondDraws, kShopGold, kShopDiamonds, kShopGoods };

/// The results of popups that the hub acts on, besides the end of its first tutorial.
enum HubResult {
    kStartInfinity = 100,
    kResetInfinity = 200,
    kQuitGame = 2000,
    kTakeFreeDiamonds = 3000,
    kOpenPackage = 4000,
};

class Hub : public Layer {
public:
    // Panels
    /// Shows one panel in place of the others; with `selectTab`, on that tab.
    virtual void viewPopup(HubPanel panel, int tab, bool selectTab) = 0;
    /// Hides all panels.
    virtual void viewPopupDefault() = 0;

    // Popups
    /// Closes the popup, acts on its result and refreshes the stats.
    virtual void popCallback_Ok(Custom_Pop* /*popup*/) {}
    /// Has a popup that lies over the hub report to popCallback_Ok. Returns the popup, which may be null.
    Custom_Pop* route(Custom_Pop* popup);

    // For a battle that returns
    /// Brings back the bars, which leave when the infinity battle starts.
    virtual void setUiAnimationIn() {}
    /// Opens the hub's next tutorial, if one is due.
    virtual void setTutorial() {}
    /// Refreshes the stats and the three countdowns.
    virtual void setStat() {}
    /// Shows the video that pays a battle's bonus, `type` of AdReward, or pays it at once to the holder of a gold
    /// ticket. False, with nothing changed, when no video can be shown.
    virtual bool claimAdReward(int /*type*/) { return false; }

    // For whoever starts a boost
    virtual void setVipTimeCheck() {}
    virtual void setExpTimeCheck() {}
};

namespace ui {

/// Null while there is none, which messages and popups take to mean the running scene.
Hub* hub();

/// Where a currency's plus button leads.
void openShop(ShopTab tab);

}  // namespace ui
