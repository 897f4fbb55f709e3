// The base of every row that sells levels. It checks the level and the purse, pays, raises, relabels and celebrates;
// a row states its terms and says how its levels are read and raised.
#pragma once

#include "game/core/quest_names.h"
#include "game/player/families/wallet.h"
#include "game/ui/message.h"
#include "game/ui/row.h"
#include "game/ui/trade.h"

struct Goods;

/// Row i shows picture `firstPicture + i` and the i-th of the names and of the descriptions.
struct Catalogue {
    const char* picture = "";
    int firstPicture = 1;
    TextId names{};
    TextId descriptions{};
};

struct UpgradeTerms {
    Catalogue catalogue{};
    Color valueColor = ui::kMint;
    Currency price = Currency::Gold;
    /// In place of the currency's own words.
    std::optional<TextId> tooPoor{};
    ui::MessageLook tooPoorLook = ui::kTradeMessage;
    /// In place of the hero's level.
    std::optional<int> topLevel{};
    std::optional<DailyQuest::Kind> quest{};
    bool changesStats = true;
    /// Whether the picture is faint and deaf while the row is locked.
    bool locksPicture = false;
    /// For what has to be bought before it can be used or raised.
    const Goods* goods = nullptr;
};

class UpgradeRow : public Row {
public:
    /// Shows the price, or why the row is locked, or the button that buys it.
    void updateBtn();
    void setBtn() { updateBtn(); }

protected:
    static constexpr TextId kInUse{"main", 89};
    static constexpr TextId kTakenAlong{"main", 105};

    explicit UpgradeRow(const UpgradeTerms& terms) : terms_(terms) {}

    // What a row says
    virtual int level() const = 0;
    virtual double cost() const = 0;
    virtual void raise() = 0;
    virtual std::string valueLine() const = 0;
    virtual std::string descriptionLine() const { return text(terms_.catalogue.descriptions + index()); }
    /// The button's caption while the row is locked.
    virtual std::optional<std::string> lockReason() const { return {}; }
    /// Adds what the row has besides its face and its button.
    virtual void addControls() {}
    /// Rewrites the labels that follow the level.
    virtual void relabel();
    /// Rewrites the labels after a purchase.
    virtual void showPurchase() { relabel(); }

    // What rows share
    /// "HP : 1500p", "ATK_MAX : 30" or "Dodge : 1.50%", as the stat's name asks.
    static std::string statLine(const std::string& stat, double value);
    static std::optional<std::string> lockedBelowHeroLevel(int needed);
    static void refreshHeroStats();
    /// A plus and a minus button, which repeat while they are held and their step succeeds.
    void addSteppers(std::function<bool()> more, std::function<bool()> fewer, float interval);
    /// Says why a step fails, and returns false.
    bool refuseStep(TextId reason);
    void showLevel();
    void sparkle();

    const UpgradeTerms terms_;
    PriceButton* button_ = nullptr;

private:
    void build() final;
    void upgrade();
    void addBuyButton();
    /// Waits for the purchase.
    void updateTime();

    PriceButton* buyButton_ = nullptr;
};
