// The board on which a popup shows one item or stone: name, cell, two columns of stats and a price. A popup says
// how its card differs and adds its buttons:
//
//     auto* card = ItemCard::show(this, itemManager().getSelectItemFromNum(), {.lock = CardLock::Check});
//     card->addCloseButton(0, ui::kGreenButton, CardText::Ok);
//
// A card keeps the unique number of what it shows, so neither a reload nor another selection disturbs it.
#pragma once

#include "game/items/gear.h"
#include "game/ui/builders.h"
#include "game/ui/custom_pop.h"
#include "game/ui/items/card_results.h"
#include "game/ui/items/card_texts.h"
#include "game/ui/items/gear_cells.h"

/// An amount in a small box, with an icon inside it and a caption to its left.
struct PriceBar {
    TextId caption = CardText::SalePrice;
    std::string icon = "popup_top_gold.png";
    float iconScale = 0.5f;
    /// On a card, empty stands for the sale price.
    std::string amount;
    Color color = ui::kGold;
    /// From the board's centre.
    Vec2 at{76, -32.5f};
};

/// Returns the label of the amount.
Label* addPriceBar(Node* board, const PriceBar& price);

void floatBannerOver(Node* board, const std::string& picture);

enum class CardLock { None, CaptionOnly, Check };
enum class CardCross { Closes, Reports };

struct CardLook {
    /// Shows what is worn in its place on a second card above, and marks each stat as better or worse.
    bool compares = false;
    /// A check on each card that shows the values before enhancement.
    bool baseValueSwitch = false;
    CardLock lock = CardLock::None;
    /// A cross that reports gives the popup's result as it stands.
    CardCross cross = CardCross::Closes;
    PriceBar price;
    /// How much narrower a long name is drawn.
    float nameSqueeze = 0.1f;
    /// Grades whose name is white instead of in its colour.
    std::vector<int> whiteGrades;
    bool popsOpen = true;
    bool equipEffect = false;
};

class GearCard : public Sprite {
public:
    // Buttons stand along the foot, `x` from the centre.
    C_Button* addButton(float x, const std::string& picture, TextId caption, std::function<void()> action);
    C_Button* addReportButton(float x, const std::string& picture, TextId caption, int result);
    C_Button* addCloseButton(float x, const std::string& picture, TextId caption);
    /// Lets a banner such as "upgrade_success.png" rise over the card and fade.
    void floatBanner(const std::string& picture) { floatBannerOver(this, picture); }

    /// Locks or unlocks against sale, and saves.
    void setSellLock();
    /// Tells the player so, and returns true, while it is locked.
    bool refuseIfLocked();
    /// Switches between current and base values.
    void setBackupValue();

    // Null where the card has none
    C_Inventory_Slot* cell() const { return cell_; }
    C_Button* lockCheck() const { return lockCheck_; }
    GearCard* upperCard() const { return upper_; }

protected:
    using Column = StatSlots Gear::*;
    struct StatLine {
        TextId name;
        const char* format;
    };
    struct Metrics {
        float lockX;
        /// In place of the language's.
        std::optional<float> statNameScale;
    };

    GearCard(int uniqueNumber, Metrics metrics);

    /// Builds the card, and `worn` above it if that is not null. Without its record it is a bare board with a cross.
    void open(Custom_Pop* popup, const CardLook& look, GearCard* worn);
    /// Writes the stats and their marks anew.
    void refreshStats();
    int uniqueNumber() const { return uniqueNumber_; }
    /// The value that the stat has on this card, or on the one above.
    double shownValue(const StatSlot& stat) const { return showsBaseValues_ ? stat.backup : stat.value; }
    double shownAbove(const StatSlot& stat) const { return upper_ ? upper_->shownValue(stat) : stat.value; }

    // What tells items and stones apart
    /// Null once it has been sold.
    virtual Gear* gear() const = 0;
    virtual std::string name() const = 0;
    virtual void fillCell(C_Inventory_Slot& cell, bool equipEffect) const = 0;
    virtual StatLine statLine(Column column, int stat) const = 0;
    /// What a slot is compared with, if anything.
    virtual std::optional<double> wornValue(Column column, std::size_t slot) const = 0;
    virtual void saveLock() = 0;

private:
    void addFace(const CardLook& look);
    void addName(const CardLook& look);
    void addLock(CardLock lock);
    C_Button* addCheck(float x, std::function<void()> action);
    void addCheckCaption(float x, TextId caption);
    void addStat(Column column, std::size_t slot);

    int uniqueNumber_;
    Metrics metrics_;
    bool marksStats_ = false;
    bool showsBaseValues_ = false;
    Weak<Custom_Pop> popup_;
    Weak<GearCard> upper_;
    Weak<GearCard> lower_;
    Weak<C_Inventory_Slot> cell_;
    Weak<Node> stats_;
    Weak<C_Button> lockCheck_;
    Weak<C_Button> baseValueCheck_;
};

/// The colour of an item's name, on its card and when it drops.
Color gradeColor(int grade);
