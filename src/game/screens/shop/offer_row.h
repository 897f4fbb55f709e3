// The base of every row of the shop. A row only declares its offer: how it looks, what it asks and what it gives.
#pragma once

#include "game/screens/shop/shop_texts.h"
#include "game/ui/dialog.h"
#include "game/ui/row.h"

class OfferRow : public Row {
public:
    /// Rewrites the row's texts and its button from the offer as it stands now.
    virtual void setExplain();

protected:
    /// Horizontal scales that replace the language's own; 0 keeps it.
    struct Narrowing {
        float korean = 0;
        float english = 0;
        float japanese = 0;
    };

    /// What is fixed when the row is built.
    struct Look {
        /// "hot" or "free": bobs above the picture.
        const char* sticker = nullptr;
        FontSize badgeSize = FontSize::Medium;
        Color tagColor{0, 255, 0};
        Narrowing title;
        Narrowing description;
        Narrowing value;
        /// Taken off the value line's horizontal scale.
        float valueSqueeze = 0;
    };

    /// It shows a caption, or else a price in diamonds with a small heading above it.
    struct BuyButton {
        const char* picture = ui::kRowButton;
        ui::Text caption;
        ui::Text price;
        ui::Text heading;
    };

    /// Tested in this order. The diamonds are taken just before the goods are given.
    struct Needs {
        bool server = false;
        int diamonds = 0;
        TextId tooFewDiamonds = shop::kTooFewDiamonds;
        int itemRoom = 0;
        int stoneRoom = 0;
        TextId noRoom = shop::kBagTooFull;
    };

    struct Question {
        ui::Dialog dialog;
        TextId yes = shop::kGoodsYes;
        TextId no = shop::kGoodsNo;
    };

    struct Offer {
        /// An empty badge has no bar either.
        Face face;
        /// Across the picture.
        ui::Text tag;
        Look look;
        /// Without one, the row draws its button itself.
        std::optional<BuyButton> button;
        Needs needs;
        std::optional<Question> question;
        std::function<void()> give;
    };

    /// Asked when the row is built, refreshed or bought from.
    virtual Offer offer() = 0;
    /// Adds whatever else the row has.
    virtual void decorate() {}

    void build() override;
    /// Tells why nothing happens.
    void refuse(TextId reason) const;

    PriceButton* button_ = nullptr;

private:
    void applyLook(const Look& look);
    void show(const Offer& offer);
    void showButton(const BuyButton& button);
    bool accepts(const Needs& needs) const;
    void buy();

    Label* tag_ = nullptr;
    Label* heading_ = nullptr;
};
