// The shop's rows that offer draws. They check the room and hand the draw to the player state's grant.
#pragma once

#include "game/screens/shop/timed_row.h"

/// Free equipment: 1 or 3 items for a video, or 5, 10, 15 or 20 for the wait alone.
class C_Free_Gacha_Slot final : public TimedRow {
public:
    static constexpr int kCount = 6;

private:
    Offer offer() override;
    Wait wait() const override;
    void decorate() override;
    void take();
};

/// Ten items for diamonds.
class C_Dia_Gacha_Slot final : public OfferRow {
    Offer offer() override;
};

/// Five lots of materials for diamonds.
class C_Dia_Grocery_Gacha_Slot final : public OfferRow {
public:
    void setExplain() override;

private:
    Offer offer() override;
};

/// 10 or 20 items of high levels, with enhance rolls.
class C_Group_Gacha_Slot final : public OfferRow {
    Offer offer() override;
    void decorate() override;
};

/// One stone or five.
class C_Stone_Gacha_Slot final : public OfferRow {
    Offer offer() override;
};

// No list has the rows below.

/// Five or ten weapons, pieces of armour or accessories.
class C_Gacha_Slot final : public OfferRow {
public:
    void setExplain() override;

private:
    Offer offer() override;
};

/// The same draws and two more, 0 to 7, in the look of a gold pack and without purchase points.
class C_Shop_Ad_Slot final : public OfferRow {
    Offer offer() override;
};

/// 5, 10, 15 or 20 items of any part.
class C_Random_Gacha_Slot final : public OfferRow {
    Offer offer() override;
};

/// Five or twenty lots of materials.
class C_Grocery_Gacha_Slot final : public OfferRow {
public:
    void setExplain() override;

private:
    Offer offer() override;
};
