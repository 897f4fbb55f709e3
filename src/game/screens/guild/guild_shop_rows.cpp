/*
 * Shows one pack of the guild shop per row and sells it in two steps. The tap checks the coins and
 * the room for stones, then opens a question whose answer is the pack's `result`. That number goes
 * through guild::carryOut(), which finds the pack by it, checks the coins once more and calls
 * buy().
 */
#include "game/screens/guild/guild_shop_rows.h"

#include "game/items/stone_manager.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/player/families/grants.h"
#include "game/screens/guild/guild_results.h"
#include "game/ui/dialog.h"
#include "game/ui/message.h"

using namespace ui;

namespace {

// Badges, names, prices and questions come in pairs, one text a pack, reached by adding the row's
// index: the second pack reads 41, 43, 47 and 49. A third pack would run into the next texts, its
// badge reading 42, the first name.
constexpr TextId kShopFirstBadge{"pop_guild", 40};
constexpr TextId kShopFirstName{"pop_guild", 42};
constexpr TextId kShopDescription{"pop_guild", 44};
constexpr TextId kShopNote{"pop_guild", 45};
constexpr TextId kShopFirstPrice{"pop_guild", 46};
constexpr TextId kShopFirstQuestion{"pop_guild", 48};
constexpr TextId kShopQuestionNote{"pop_guild", 50};
constexpr TextId kShopTooFewCoins{"pop_guild", 51};
constexpr TextId kShopQuestionTitle{"main", 324};
constexpr TextId kShopNoRoom{"pop_gacha", 115};
constexpr TextId kShopBuy{"pop_package", 57};
constexpr TextId kShopDontBuy{"pop_package", 58};

// carryOut() has no case for 0, so refusing ends there.
constexpr int kShopRefused = 0;

}  // namespace

// Each draws 5 or 20 lots, and any lot may be a stone.
const C_Guild_Shop_Slot_01::Pack C_Guild_Shop_Slot_01::kPacks[kPackCount] = {
    {.price = 300, .result = guild::kBuySmallPack, .product = Product::FirstMaterialDraw, .stoneRoom = 5},
    {.price = 1000, .result = guild::kBuyLargePack, .product = Product::FirstMaterialDraw + 1, .stoneRoom = 20},
};

void C_Guild_Shop_Slot_01::build() {
    const int pack = index();
    addFace({.picture = "betting_stone.png",
             .badge = kShopFirstBadge + pack,
             .title = kShopFirstName + pack,
             .description = kShopDescription,
             .value = kShopNote});
    value_->setScaleX(0.8f);
    addButton([this] { tryToBuy(); })->showPrice("popup_top_guild.png", Text(kShopFirstPrice + pack));
}

void C_Guild_Shop_Slot_01::tryToBuy() const {
    // The index is checked before it reaches into kPacks, which holds two entries.
    if (index() < 0 || index() >= kPackCount) return;
    const Pack& pack = kPacks[index()];
    // A balance equal to the price is enough: 300 coins buy the small pack and leave 0.
    if (player().getGuildCoin() < pack.price) return toast(layer(), kShopTooFewCoins, {.fontSize = 8});
    if (!stoneManager().hasRoomFor(pack.stoneRoom)) return toast(layer(), kShopNoRoom, {.fontSize = 9});

    const Dialog question{.title = kShopQuestionTitle,
                          .message = kShopFirstQuestion + index(),
                          .note = kShopQuestionNote,
                          .style = {.titleSize = FontSize::Large, .note = kAmber}};
    showDialog(player().getMainSceneLayer(), question,
               {{kGreenButton, kShopBuy, pack.result}, {kGreyButton, kShopDontBuy, kShopRefused}},
               [](int result) { guild::carryOut(result); });
}

void C_Guild_Shop_Slot_01::buy(const Pack& pack) {
    // Nothing is checked here, so the caller must have compared the balance with the price. The
    // coins go before the draw is paid out, and the new balance is saved before the two posts
    // below.
    player().minGuildCoin(pack.price);
    // It opens the draw, stores what it draws and uploads the save.
    player().payment(pack.product);
    player().saveGuildCoin(kFlush);
    gameServer().onPostUserDataUpdate(player().getMainSceneLayer());
    gameServer().onHttpPostUserDataAutoSave();
}
