#include "game/screens/shop/currency_rows.h"

#include "game/core/static_class.h"
#include "game/player/data_manager.h"
#include "game/screens/hub/ad_rewards.h"
#include "game/screens/shop/shop_table.h"
#include "game/ui/hub.h"
#include "game/ui/message.h"
#include "game/ui/sound_manager.h"

using namespace shop;

namespace {

constexpr TextId kDiamondTag{"main", 240};
constexpr TextId kDiamondEventTag{"main", 335};
constexpr TextId kTakeFreeReward = shopText(78);
constexpr int kHour = 3600;

std::string goldOf(int pack) {
    return player().setBigNum1(player().getPurchaseGoldDest(pack));
}

void giveGold(int pack) {
    player().countDaily(DailyQuest::Draw);
    player().addGold(player().getPurchaseGoldDest(pack), false);
    saveStore().flush();
    playSound("sounds/ef_sell_item.mp3");
    ui::toast(ui::hub(), kGoldBought);
}

}  // namespace

OfferRow::Offer C_Shop_Dia_Slot::offer() {
    const int pack = index();
    const bool doubled = player().getEventInfo(ServerEvent::DoubleDia);
    const int amount = cellInt(Table::Shop, pack, ShopColumn::Diamonds) * (doubled ? 2 : 1);
    return {.face = {.picture = formatText("shop_dia_%02d.png", pack),
                     .badge = shopText(pack),
                     .title = shopText(doubled ? 78 : 31) + pack,
                     .description = shopText(49),
                     .value = text(shopText(8), withCommas(amount))},
            .tag = doubled ? kDiamondEventTag : kDiamondTag,
            .look = {.tagColor = {255, 0, 208}, .title = {.korean = 0.9f}},
            .button = BuyButton{.caption = shopText(8) + pack},
            .give = [pack] { player().payment(pack); }};
}

void C_Shop_Dia_Slot::decorate() {
    constexpr std::size_t kLongName = 11;
    if (player().getLangType() != NAMEINFO::kKorean && title_->getString().size() >= kLongName) {
        title_->setScaleX(title_->getScaleX() - 0.1f);
    }
}

OfferRow::Offer C_Shop_Gold_Slot::offer() {
    const int pack = index();
    const TextId name = shopText(13) + pack;
    const TextId description = shopText(20);
    const int price = cellInt(Table::Shop, pack, ShopColumn::GoldPrice);
    return {.face = {.picture = formatText("shop_gold_%02d.png", pack),
                     .badge = name,
                     .title = text(shopText(19), goldOf(pack)),
                     .description = description,
                     .value = text(shopText(21), goldOf(pack))},
            .button = BuyButton{.picture = ui::kRowBlueButton, .price = withCommas(price)},
            .needs = {.diamonds = price, .tooFewDiamonds = shopText(30)},
            .question = Question{{.title = name, .message = shopText(22), .note = description}, kShopYes, kShopNo},
            .give = [pack] { giveGold(pack); }};
}

OfferRow::Offer C_Free_Dia_Slot::offer() {
    return {.face = {.picture = "shop_dia_02.png",
                     .badge = shopText(73),
                     .title = shopText(74),
                     .description = shopText(75),
                     .value = shopText(76)},
            .look = {.sticker = "free", .badgeSize = FontSize::Small},
            .needs = {.server = true},
            .give = [this] {
                if (watchVideo(AdReward::FreeDia)) rest();
            }};
}

TimedRow::Wait C_Free_Dia_Slot::wait() const {
    return {.seconds = 12 * kHour,
            .begunAt = [] { return player().getFreeDiaTime(); },
            .store = [](int now) { player().setFreeDiaTime(now); },
            .ready = kTakeFreeReward,
            .reminder = "상점 > 무료다이아 획득 가능!"};
}

OfferRow::Offer C_Free_Gold_Slot::offer() {
    return {.face = {.picture = "shop_gold_02.png",
                     .badge = shopText(69),
                     .title = shopText(70),
                     .description = shopText(71),
                     .value = text(shopText(72), goldOf(kFreeGoldPack))},
            .look = {.sticker = "free", .badgeSize = FontSize::Small},
            .needs = {.server = true},
            .give = [this] {
                if (watchVideo(AdReward::FreeGold)) rest();
            }};
}

TimedRow::Wait C_Free_Gold_Slot::wait() const {
    return {.seconds = 6 * kHour,
            .begunAt = [] { return player().getFreeGoldTime(); },
            .store = [](int now) { player().setFreeGoldTime(now); },
            .ready = kTakeFreeReward,
            .reminder = "상점 > 무료골드 획득 가능!"};
}
