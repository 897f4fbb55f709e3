// The rows of the goods tab that show how many of their goods the player owns.
#pragma once

#include "game/screens/shop/offer_row.h"
#include "game/ui/boost_use.h"

class StockRow : public OfferRow {
public:
    void setStringPotionEa() { stock_->setString(stock()); }

protected:
    virtual std::string stock() const = 0;
    /// Reads and lowers the flag by which others tell that the stock has changed.
    virtual bool takeStockChange() = 0;

    void decorate() override;

private:
    void updateTime();

    Label* stock_ = nullptr;
};

class C_Enhance_Roll_Slot final : public StockRow {
    Offer offer() override;
    std::string stock() const override;
    bool takeStockChange() override;
};

/// A tap on the picture drinks a potion.
class BoostPotionRow : public StockRow {
protected:
    explicit BoostPotionRow(BoostKind kind) : kind_(kind) {}

private:
    std::string stock() const override;
    bool takeStockChange() override;
    void decorate() override;
    void drink();

    BoostKind kind_;
};

class C_Vip_Potion_Slot final : public BoostPotionRow {
public:
    C_Vip_Potion_Slot() : BoostPotionRow(BoostKind::Vip) {}

private:
    Offer offer() override;
};

/// EXP potions are not for sale; the button tells where they come from.
class C_Exp_Potion_Slot final : public BoostPotionRow {
public:
    C_Exp_Potion_Slot() : BoostPotionRow(BoostKind::Exp) {}

private:
    Offer offer() override;
};

/// Ten VIP potions at a discount, without the stock. No list has it.
class C_Vip_Potion_Slot_10 final : public OfferRow {
    Offer offer() override;
};
