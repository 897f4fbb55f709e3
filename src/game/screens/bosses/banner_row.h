// The rows of the boss hub: a boss's banner across the whole row, its numbered name and description, and the button
// that opens its entry. The stage, weekly, raid and relay rows are one row configured four ways.
#pragma once

#include <optional>

#include "game/core/text.h"
#include "game/ui/popup_manager.h"
#include "game/ui/row.h"

/// Hears what the entry popup that a row opened reported; the popup is still open and the owner closes it.
class EntryOwner {
public:
    virtual void onEntryResult(Custom_Pop* entry) = 0;

protected:
    ~EntryOwner() = default;
};

/// Where a row's texts and buttons stand: the stage rows are one background tall, the weekly and raid rows two.
struct BannerLayout {
    float textX;
    float titleY;
    float descriptionY;
    FontSize descriptionSize;
    Vec2 enter;
    float captionLift;
    /// The left end of the caption beside the materials.
    float materialCaptionX = 0;
};

/// The hero level that boss stage `boss` (from 0) needs.
int bossStageLevel(int boss);

struct BannerRowLook {
    /// A format with one number; the row's number from 1, unless `fixedBanner` names another.
    const char* banner;
    int fixedBanner = 0;
    BannerLayout layout;
    TextId firstTitle;
    TextId firstDescription;
    TextId enterCaption;
    /// The entries left of a row's boss, out of `maximum`; without it the count line reads "Enter".
    int (*entriesLeft)(int index) = nullptr;
    int maximum = 0;
    /// The hero level that the row needs, if it has a lock.
    int (*levelNeeded)(int index) = nullptr;
    /// Records the choice that the entry popup reads, and which popup that is. No popup: the button does nothing.
    void (*choose)(int index) = nullptr;
    std::optional<E_POPUPLIST> entry;
    /// The two materials that the boss drops, shown beside the caption; none if the first is 0.
    int (*firstMaterial)(int index) = nullptr;
    int (*secondMaterial)(int index) = nullptr;
    TextId materialCaption{};
    // The extra buttons
    bool difficultySelector = false;
    bool rankingAndRewards = false;
    /// Whether the hub rewrites the count every second, so that it follows entries spent or refilled.
    bool refreshesEverySecond = false;
};

class BannerRow : public Row {
public:
    /// Rewrites the entries left; a locked row shows none, and a row without a count keeps "Enter".
    void setEnterCountText();
    /// Once a second, from the hub: rewrites the count if the row follows it.
    void tick();
    bool isLocked() const { return locked_; }
    /// The weekly row's difficulty of its boss, as shown.
    Label* difficultyLabel() const { return difficulty_; }

    // Nothing calls these, as no row opens or closes by itself.
    void setOpenBtn() {}
    void setCloseBtn() {}

protected:
    explicit BannerRow(const BannerRowLook& look) : look_(look) {}

private:
    void build() override;
    void addEnterButton();
    void addMaterials();
    void addDifficultySelector();
    void addRankingAndRewards();
    void lock(int level);
    void openEntry();
    void showDifficulty();

    const BannerRowLook& look_;
    C_Button* enter_ = nullptr;
    Label* count_ = nullptr;
    Label* difficulty_ = nullptr;
    bool locked_ = false;
};

/// One of the twenty boss stages, locked below the level that it needs.
class C_Boss_Slot final : public BannerRow {
public:
    C_Boss_Slot();
};

/// One of the five weekly bosses, with the difficulty of its next battle.
class C_Boss_Week_Slot final : public BannerRow {
public:
    C_Boss_Week_Slot();
};

/// One of the three raids, with its ranking and its reward table.
class C_Boss_Raid_Slot final : public BannerRow {
public:
    C_Boss_Raid_Slot();
};

/// A row for a list of bosses fought one after another. No list shows it yet, and its button leads nowhere.
class C_Boss_Relay_Slot final : public BannerRow {
public:
    C_Boss_Relay_Slot();
};
