// Turns a product number into goods. The shop, the gift box, the draw tab and the guild shop share the numbers.
#pragma once

namespace Product {
/// A run of products is named by its first and last.
enum Number : int {
    FirstDia = 1,
    LastDia = 5,
    /// Each family of parts has a small and a large draw: 10 and 11, 20 and 21, up to 40 and 41.
    FirstPartDraw = 10,
    FirstRandomDraw = 50,
    SpecialRandomDraw = 60,
    SmallEquipmentBundle = 70,
    LargeEquipmentBundle = 71,
    GroupDraw = 72,
    FirstPackage = 101,
    LastPackage = 110,
    Membership = 200,
    GoldTicket = 210,
    BoostPack = 220,
    FirstMaterialDraw = 500,
    FirstStoneDraw = 600,
    SmallStoneBundle = 610,
    LargeStoneBundle = 611,
    RouletteRefill = 700,
};
}  // namespace Product

namespace family {

class AdRewards;
class Boosts;
class Calendar;
class Experience;
class Materials;
class Purchases;
class SceneLinks;
class Selections;
class ServerStatus;
class Wallet;

class Grants {
public:
    struct Siblings {
        const Calendar& calendar;
        const Experience& experience;
        const SceneLinks& scenes;
        const ServerStatus& server;
        AdRewards& ads;
        Boosts& boosts;
        Materials& materials;
        Purchases& purchases;
        Selections& selections;
        Wallet& wallet;
    };
    explicit Grants(const Siblings& siblings) : with_(siblings) {}

    // Draws and packages are rolled by the popups that these open. Each is one write of the save, what its popup draws
    // included, and ends by uploading it, whatever the number.
    void payment(int product);
    void freeGacha(int type);

    /// What a gold product, a row of the "shop" table, pays at the player's level.
    double getPurchaseGoldDest(int row) const;

    /// Pays the gold ticket's gift of a day, in one write that joins that of the caller, which takes what earns it: the
    /// purchase, or the answer of a new day while the ticket runs. The ticket's box only shows it.
    void payGoldTicketGift();
    /// Pays the gift of a new day that the server has named, while the ticket runs, unless the ticket was bought on
    /// that day by the clock: its purchase paid that day's gift. Tells whether it paid.
    bool payGoldTicketGiftOfANewDay();
    /// Pays, once, the gift that a save of an earlier build owes: for the opening, once the player state is loaded.
    void payGoldTicketGiftOwedByAnEarlierBuild();
    /// Owes the board's gift of each day taken that a save of an earlier build left unclaimed, whose board claimed its
    /// day as it showed it: a board closed first left the day taken and its gift unsent. Each day is owed once, all of
    /// them in one write, and the opening sends them; once an opening, as the player state is first loaded, so that a
    /// day that the server refuses (not yet earned, as under a clock set back) is asked again only at the next opening.
    void oweBoardGiftsLeftByAnEarlierBuild();

    // The two outcomes of an ad that pays one dia
    void setUnityReward();
    static void setUnityFail();

private:
    void grant(int product);
    void grantDia(int product);
    void grantPackage(int product);
    void grantMembership();
    void grantGoldTicket();
    void grantBoostPack();
    void refillRoulette();
    void grantDraw(int product);

    Siblings with_;
    /// Whether this opening has owed what an earlier build left unclaimed.
    bool boardCaughtUp_ = false;
};

}  // namespace family
