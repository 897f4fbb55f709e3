/*
 * Declares the offers of the diamond and gold rows: bought packs, and the free ones that a video
 * earns. A pack row takes its pack number from index(), and uses it for its picture, its texts and
 * its table row alike. The base row calls offer() afresh for each build, refresh and purchase, so
 * the event and the gold amounts are read as they stand then. The free rows also declare a wait,
 * which begins once their video call succeeds.
 */
#include "game/screens/shop/currency_rows.h"

#include "game/core/static_class.h"
#include "game/core/tables.h"
#include "game/player/data_manager.h"
#include "game/player/table_columns.h"
#include "game/screens/hub/ad_rewards.h"
#include "game/ui/hub.h"
#include "game/ui/message.h"
#include "game/ui/sound_manager.h"

using namespace shop;

namespace {

constexpr TextId kDiamondTag{"main", 240};
constexpr TextId kDiamondEventTag{"main", 335};
constexpr TextId kTakeFreeReward = shopText(78);
constexpr TextId kFreeDiaReminder = shopText(57);
constexpr TextId kFreeGoldReminder = shopText(58);

/// The packs count from 1: these are the texts that a pack 0 would have.
constexpr RowTexts kDiamondPackTexts{.badge = shopText(0),
                                     .title = shopText(31),
                                     .description = shopText(49),
                                     .value = shopText(8),
                                     .caption = shopText(8)};
// With packs counted from 1, the doubled titles start at text 79. Text 78 itself is
// kTakeFreeReward, the ready caption of the free rows, so the shared number is no clash.
constexpr TextId kDoubledDiamondPackTitle = shopText(78);
constexpr RowTexts kGoldPackTexts{
    .badge = shopText(13), .title = shopText(19), .description = shopText(20), .value = shopText(21)};
constexpr TextId kGoldPackQuestion = shopText(22);
constexpr TextId kTooFewDiamondsForGold = shopText(30);
constexpr RowTexts kFreeDiamondsTexts{
    .badge = shopText(73), .title = shopText(74), .description = shopText(75), .value = shopText(76)};
constexpr RowTexts kFreeGoldTexts{
    .badge = shopText(69), .title = shopText(70), .description = shopText(71), .value = shopText(72)};
constexpr int kHour = 3600;

std::string goldOf(int pack) {
    return player().setBigNum1(player().getPurchaseGoldDest(pack));
}

// Runs as the `give` of a gold row, once the diamonds are taken. The amount is looked up again
// here rather than carried over from the row's text. The flush comes after both the quest count
// and the gold, so that one save holds them together.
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
    // A cell of 600 diamonds is shown as 1200 during the event. Only the displayed amount is
    // doubled here: payment() is given the pack number and nothing else.
    const int amount = cellInt(Table::Shop, pack, ShopColumn::Diamonds) * (doubled ? 2 : 1);
    return {.face = {.picture = formatText("shop_dia_%02d.png", pack),
                     .badge = kDiamondPackTexts.badge + pack,
                     .title = (doubled ? kDoubledDiamondPackTitle : kDiamondPackTexts.title) + pack,
                     .description = kDiamondPackTexts.description,
                     .value = text(kDiamondPackTexts.value, withCommas(amount))},
            .tag = doubled ? kDiamondEventTag : kDiamondTag,
            .look = {.tagColor = {255, 0, 208}, .title = {.korean = 0.9f}},
            .button = BuyButton{.caption = kDiamondPackTexts.caption + pack},
            .give = [pack] { player().payment(pack); }};
}

// Runs once, at the end of build(), when the title already has its text and its language's scale.
// It subtracts from the present scale, so a second call would narrow the title further. size()
// counts bytes rather than letters, so names in scripts with multi-byte characters reach the limit
// with fewer letters.
void C_Shop_Dia_Slot::decorate() {
    constexpr std::size_t kLongName = 11;
    if (player().getLangType() != NAMEINFO::kKorean && title_->getString().size() >= kLongName) {
        title_->setScaleX(title_->getScaleX() - 0.1f);
    }
}

OfferRow::Offer C_Shop_Gold_Slot::offer() {
    const int pack = index();
    const TextId name = kGoldPackTexts.badge + pack;
    const TextId description = kGoldPackTexts.description;
    // One table value serves as the caption on the button and as the amount demanded, so the row
    // cannot show one price and take another.
    const int price = cellInt(Table::Shop, pack, ShopColumn::GoldPrice);
    return {.face = {.picture = formatText("shop_gold_%02d.png", pack),
                     .badge = name,
                     .title = text(kGoldPackTexts.title, goldOf(pack)),
                     .description = description,
                     .value = text(kGoldPackTexts.value, goldOf(pack))},
            .button = BuyButton{.picture = ui::kRowBlueButton, .price = withCommas(price)},
            .needs = {.diamonds = price, .tooFewDiamonds = kTooFewDiamondsForGold},
            .question = Question{{.title = name, .message = kGoldPackQuestion, .note = description}, kShopYes, kShopNo},
            .give = [pack] { giveGold(pack); }};
}

OfferRow::Offer C_Free_Dia_Slot::offer() {
    return {.face = {.picture = "shop_dia_02.png",
                     .badge = kFreeDiamondsTexts.badge,
                     .title = kFreeDiamondsTexts.title,
                     .description = kFreeDiamondsTexts.description,
                     .value = kFreeDiamondsTexts.value},
            .look = {.sticker = "free", .badgeSize = FontSize::Small},
            .needs = {.server = true},
            .give = [this] {
                // The wait starts only when watchVideo() returns true, so a tap that gets no video
                // does not cost the player the next twelve hours.
                if (watchVideo(AdReward::FreeDia)) rest();
            }};
}

TimedRow::Wait C_Free_Dia_Slot::wait() const {
    // 12 * 3600 = 43200 seconds. begunAt and store have to name the same saved time, or the wait
    // would be measured from a moment that is never updated.
    return {.seconds = 12 * kHour,
            .begunAt = [] { return player().getFreeDiaTime(); },
            .store = [](int now) { player().setFreeDiaTime(now); },
            .ready = kTakeFreeReward,
            .reminder = text(kFreeDiaReminder)};
}

OfferRow::Offer C_Free_Gold_Slot::offer() {
    return {.face = {.picture = "shop_gold_02.png",
                     .badge = kFreeGoldTexts.badge,
                     .title = kFreeGoldTexts.title,
                     .description = kFreeGoldTexts.description,
                     .value = text(kFreeGoldTexts.value, goldOf(kFreeGoldPack))},
            .look = {.sticker = "free", .badgeSize = FontSize::Small},
            .needs = {.server = true},
            .give = [this] {
                // Nothing is added to the player's gold here; the tap asks for the video and, if
                // that succeeds, starts the wait.
                if (watchVideo(AdReward::FreeGold)) rest();
            }};
}

TimedRow::Wait C_Free_Gold_Slot::wait() const {
    // 6 * 3600 = 21600 seconds, kept under a time of its own, so taking the free diamonds does not
    // delay the free gold.
    return {.seconds = 6 * kHour,
            .begunAt = [] { return player().getFreeGoldTime(); },
            .store = [](int now) { player().setFreeGoldTime(now); },
            .ready = kTakeFreeReward,
            .reminder = text(kFreeGoldReminder)};
}
