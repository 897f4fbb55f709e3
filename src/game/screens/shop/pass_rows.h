// The rows of the goods tab whose products can be had only so often.
#pragma once

#include "game/screens/shop/offer_row.h"

/// The thirty-day gold ticket. While it runs, the button shows the days left and opens its popup.
class C_Shop_Ticket_Slot final : public OfferRow {
    Offer offer() override;
    void decorate() override;
    void updateTime();
    void showRunningTicket();

    /// The days left that the button shows, 0 while it offers the ticket.
    int shownDays_ = 0;
};

/// Once a month.
class C_Shop_Boost_Slot final : public OfferRow {
public:
    void setUpdate() { setExplain(); }

private:
    Offer offer() override;
    /// Its picture is the shop's own tab icon, which has no tile of its own as the other rows' pictures have.
    void decorate() override;
};

/// Once and for all.
class C_Shop_Member_Slot final : public OfferRow {
    Offer offer() override;
};

/// Leads to the list of package 0 to 8, which does the selling.
class C_Shop_Package_Slot final : public OfferRow {
public:
    void setExplain() override;

private:
    Offer offer() override;
    void decorate() override;

    Label* purchasesLeft_ = nullptr;
};
