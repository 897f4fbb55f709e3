// The rows of the shop's gold and diamond tabs.
#pragma once

#include "game/screens/shop/timed_row.h"

/// Diamond packs 1 to 5, doubled during the diamond event.
class C_Shop_Dia_Slot final : public OfferRow {
    Offer offer() override;
    void decorate() override;
};

/// Gold packs 1 to 5: paid in diamonds, and larger at every hero level.
class C_Shop_Gold_Slot final : public OfferRow {
    Offer offer() override;
};

class C_Free_Dia_Slot final : public TimedRow {
    Offer offer() override;
    Wait wait() const override;
};

class C_Free_Gold_Slot final : public TimedRow {
    Offer offer() override;
    Wait wait() const override;
};
