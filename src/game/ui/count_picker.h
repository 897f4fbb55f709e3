// The base of the popups in which the player picks how many of something to buy or sell.
#pragma once

#include "game/ui/builders.h"
#include "game/ui/custom_pop.h"
#include "game/ui/trade.h"

class CountPickerPopup : public Custom_Pop {
public:
    /// A heading and the text beneath it, beside the icon.
    struct Blurb {
        ui::Text heading;
        ui::Text body;
        FontSize bodySize = FontSize::Small;
    };

    struct Goods {
        ui::Text title;
        std::string icon;
        float iconScale = 1;
        double owned = 0;
        ui::Spot ownedAt = ui::centre(0, -9);
        float ownedScale = 1;
        Blurb left;
        Blurb right;
    };

    /// The icon, the amount owned and the two blurbs, for a card that looks like its picker.
    static void describeGoods(Node* board, const Goods& goods);

    double count() const { return count_; }

protected:
    /// The count starts at the least.
    struct Range {
        double least;
        double most;
        double step;
        /// What a step beyond either end says.
        TextId atLeast{"pop_package", 77};
        TextId atMost{"pop_package", 78};
    };

    struct Stepper {
        ui::Text caption;
        Color captionColor = kWhite;
        Color countColor = kWhite;
        /// Of the count; the buttons stand `reach` to either side.
        ui::Spot at = ui::centre(-50, -32.5f);
        float reach = 25;
        /// Whether the caption stands above the count rather than in front of the buttons.
        bool captionAbove = false;
    };

    struct PriceBar {
        ui::Text caption;
        std::string icon = "popup_top_diamond.png";
        double unitPrice = 0;
        Color captionColor = kWhite;
        Color priceColor = kWhite;
        ui::Spot at = ui::centre(76, -32.5f);
    };

    struct Buttons {
        ui::Text accept;
        ui::Text cancel;
        std::string acceptPicture = ui::kRedButton;
        float y = 26;
    };

    // Call these from onInit, the first one first.
    void addGoods(const Goods& goods);
    void addStepper(const Range& range, const Stepper& stepper);
    /// One for each currency; it follows the count.
    void addPriceBar(const PriceBar& bar);
    void addButtons(const Buttons& buttons);

    /// Makes the trade for count(), and reports or closes.
    virtual void accept() = 0;
    /// Says that the player cannot pay, and closes without a report.
    void refuse(TextId reason = TradeText::TooFewDiamonds);

    Sprite* board_ = nullptr;

private:
    struct Price {
        Label* label;
        double unit;
    };

    static void addBlurb(Node* board, const Blurb& blurb, float x);
    bool step(int direction);
    void showPrices();

    Range range_{};
    double count_ = 0;
    Label* countLabel_ = nullptr;
    std::vector<Price> prices_;
};
