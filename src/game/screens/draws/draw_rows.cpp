/*
 * Describes the rows of the draw shop: what each shows, what it needs and what a tap grants.
 * offer() uses index() twice, to pick the row's entry from a table and to step from the first
 * row's text ids to its own. The rows make no items themselves: give() adds points and rolls and
 * then hands a product to payment(), or a free draw to freeGacha(). Free rows also have a wait,
 * which rest() begins after a draw was taken.
 */
#include "game/screens/draws/draw_rows.h"

#include "game/player/data_manager.h"
#include "game/screens/draws/draw_rules.h"
#include "game/screens/hub/ad_rewards.h"
#include "game/ui/hub.h"
#include "game/ui/message.h"

using namespace shop;

namespace {

constexpr const char* kChest = "betting_clip.png";
constexpr const char* kWeapons = "betting_weapon.png";
constexpr const char* kArmour = "betting_Armor.png";
constexpr const char* kPresent = "betting_package.png";
constexpr const char* kStones = "betting_stone.png";

constexpr TextId kDrawNow = drawText(46);
constexpr TextId kDiamondDrawLevels = drawText(112);
constexpr TextId kRandomDrawLevels = drawText(101);
// Also the first value text of the part draws, so setExplain() can refill the same text with
// another number.
constexpr TextId kPartDrawLevel = drawText(31);
// The stone and material rows add their index to it, while the diamond material row uses it as it
// stands.
constexpr TextId kNoStoneRoom = drawText(115);
/// With the row's title.
constexpr TextId kFreeDrawReminder = drawText(47);

// The rows' words: those of the first row, which the others follow.
constexpr RowTexts kFreeDrawTexts{
    .badge = drawText(48), .title = drawText(56), .description = drawText(64), .value = drawText(72)};
constexpr RowTexts kDiamondDrawTexts{.badge = drawText(109),
                                     .title = drawText(110),
                                     .description = drawText(111),
                                     .value = kDiamondDrawLevels,
                                     .price = drawText(113)};
constexpr TextId kDiamondDrawQuestionTitle{"main", 248};
constexpr TextId kDiamondDrawQuestion{"main", 249};
constexpr RowTexts kDiamondMaterialDrawTexts{.badge = drawText(156),
                                             .title = drawText(157),
                                             .description = drawText(158),
                                             .value = drawText(159),
                                             .price = drawText(160)};
constexpr TextId kDiamondMaterialDrawQuestionTitle{"main", 324};
constexpr TextId kDiamondMaterialDrawQuestion{"main", 325};
// The ids of one kind of text are two apart, room for exactly two rows; a third row's badge would
// show the first row's title.
constexpr RowTexts kGroupDrawTexts{.badge = drawText(127),
                                   .title = drawText(129),
                                   .description = drawText(131),
                                   .value = drawText(143),
                                   .caption = drawText(133)};
constexpr TextId kGroupDrawHelp = drawText(135);
constexpr RowTexts kStoneDrawTexts{.badge = drawText(146),
                                   .title = drawText(148),
                                   .description = drawText(150),
                                   .value = drawText(152),
                                   .caption = drawText(154)};
constexpr TextId kStoneEventDescription = drawText(161);
// Here the ids of a kind are eight apart. C_Gacha_Slot and C_Shop_Ad_Slot both read these texts.
constexpr RowTexts kPartDrawTexts{.badge = drawText(7),
                                  .title = drawText(15),
                                  .description = drawText(23),
                                  .value = kPartDrawLevel,
                                  .caption = drawText(39)};
// Four apart, matching the four entries of kRandomPacks.
constexpr RowTexts kRandomDrawTexts{.badge = drawText(89),
                                    .title = drawText(93),
                                    .description = drawText(97),
                                    .value = kRandomDrawLevels,
                                    .caption = drawText(105)};
constexpr RowTexts kMaterialDrawTexts{.badge = drawText(117),
                                      .title = drawText(119),
                                      .description = drawText(121),
                                      .value = drawText(123),
                                      .caption = drawText(125)};
constexpr TextId kBonusTag{"main", 315};
constexpr TextId kGroupTag{"main", 322};
constexpr TextId kEventTag{"main", 336};

constexpr int kDrawPrice = 1000;
// The product that the ten-item diamond draw grants. kRandomPacks leaves it out and has a bundle
// in that place.
constexpr int kTenRandomItems = Product::FirstRandomDraw + 1;
constexpr int kDiamondMaterialDraw = Product::FirstMaterialDraw + 2;
/// The room that the diamond draws ask for, in the bag and among the stones.
constexpr int kDiamondDrawRoom = 10;
constexpr int kDiamondMaterialDrawRoom = 3;

// One free row: the items it gives, the hours until it is ready again and, for some, a video to
// watch first.
struct FreeDraw {
    int items;
    int hours;
    std::optional<AdReward::Type> video;
};

// By row index. Only the first two ask for a video; the number of items is also the room that the
// row needs in the bag.
constexpr FreeDraw kFreeDrawRows[C_Free_Gacha_Slot::kCount] = {
    {1, 1, AdReward::FreeDraw}, {3, 6, AdReward::SecondFreeDraw}, {5, 12}, {10, 24}, {15, 48}, {20, 72}};
/// The packs of a group draw have a help text for every so many hero levels.
constexpr int kLevelsPerHelp = 50;

/// A product that is granted at a tap.
struct Pack {
    const char* picture;
    /// In the bag, or among the stones.
    int room;
    int product;
    // By position after the product, so a pack that gives no points or rolls simply ends early.
    int points = 0;
    int rolls = 0;

    // Makes a pack callable, so that a row can pass it as its give without writing a lambda.
    void operator()() const {
        player().addEnhanceRoll(rolls, false);
        // Not flushed here, because the save in payment() below takes the points with it.
        if (points > 0) player().setPurchasePoint(points, kNoFlush);
        // Last, because it saves and uploads.
        player().payment(product);
    }
};

// clang-format off
constexpr Pack kGroupPacks[] = {
    {kChest,   10, Product::SmallEquipmentBundle, 19,  500},
    {kWeapons, 20, Product::LargeEquipmentBundle, 35, 1500},
};
// The room equals the number of stones in the pack's name in the tables of rows, 1 and 5; no rolls
// come with these packs.
constexpr Pack kStonePacks[] = {
    {kStones, 1, Product::SmallStoneBundle, 10},
    {kStones, 5, Product::LargeStoneBundle, 45},
};
constexpr Pack kMaterialPacks[] = {
    {kStones, 2, Product::FirstMaterialDraw,     10},
    {kStones, 5, Product::FirstMaterialDraw + 1, 35},
};
// The second and fourth rows sell the two equipment bundles, with the same points and rolls as in
// kGroupPacks but other pictures. A change to what a bundle gives has to be made in both tables.
constexpr Pack kRandomPacks[] = {
    {kChest,    5, Product::FirstRandomDraw},
    {kArmour,  10, Product::SmallEquipmentBundle, 19,  500},
    {kWeapons, 15, Product::FirstRandomDraw + 2},
    {kPresent, 20, Product::LargeEquipmentBundle, 35, 1500},
};
// clang-format on

/// The draws of one family of parts come in pairs, a small and a large one: products 10 and 11, 20 and 21, and so on.
constexpr int partDrawProduct(int index) {
    // Index 5 gives 5 / 2 = 2, so three times the first product, plus 1 for the large draw: 31
    // where the first is 10.
    return Product::FirstPartDraw * (index / 2 + 1) + index % 2;
}

// The format must take two numbers, lowest level first. The range is worked out for the hero's
// level at the moment of the call, so the text does not follow a later level by itself.
std::string levels(TextId format, rules::LevelRange (*formula)(int heroLevel)) {
    const auto [low, high] = formula(player().getLevel());
    return text(format, low, high);
}

}  // namespace

// The sticker marks the rows that have a video. The room asked for is the full number of items, so
// a draw is not begun with too little space.
OfferRow::Offer C_Free_Gacha_Slot::offer() {
    const int i = index();
    return {.face = {.picture = "betting_free.png",
                     .badge = kFreeDrawTexts.badge + i,
                     .title = kFreeDrawTexts.title + i,
                     .description = kFreeDrawTexts.description + i,
                     .value = kFreeDrawTexts.value + i},
            .look = {.sticker = kFreeDrawRows[i].video ? "hot" : nullptr, .badgeSize = FontSize::Small},
            .needs = {.server = true, .itemRoom = kFreeDrawRows[i].items},
            .give = [this] { take(); }};
}

// The wait is kept in the player state under the row's index, so each free row runs its own. The
// second row's 6 hours become 21600 seconds. Reminder ids count from 1, so the rows' reminders do
// not replace one another.
TimedRow::Wait C_Free_Gacha_Slot::wait() const {
    const int i = index();
    const FreeDraw& draw = kFreeDrawRows[i];
    return {.seconds = draw.hours * 3600,
            .begunAt = [i] { return player().getFreeGachaTime(i); },
            .store = [i](int now) { player().setFreeGachaTime(i, now); },
            .ready = kDrawNow,
            .byVideo = draw.video.has_value(),
            .reminder = text(kFreeDrawReminder, text(kFreeDrawTexts.title + i)),
            .reminderId = i + 1};
}

void C_Free_Gacha_Slot::decorate() {
    // Grows by 0.3 points a row, so the sixth row's number is 1.5 points larger than the first's.
    const float size = ui::TextSize(FontSize::Medium).points + 0.3f * index();
    ui::label(formatText("x %d", kFreeDrawRows[index()].items), size).outlined().at(ui::right(-11, -8)).addTo(picture_);
}

// A video that does not go ahead ends this at once: no quest is counted and no wait begins, so the
// row can be tapped again. Rows without a video take the draw directly.
void C_Free_Gacha_Slot::take() {
    if (const auto video = kFreeDrawRows[index()].video) {
        if (!watchVideo(*video)) return;
    } else {
        player().freeGacha(kFirstFreeDraw + index());
    }
    player().setQuest_Story_Value(StoryQuest::FreeDraws, 1);
    player().countDaily(DailyQuest::FreeDraw);
    // Last, so that the wait begins only once the draw was taken and counted.
    rest();
}

// The only thing that varies with the index is what is shown; price, room and product are the same
// for each row of this kind.
OfferRow::Offer C_Dia_Gacha_Slot::offer() {
    const int i = index();
    return {
        .face = {.picture = i == 0 ? kArmour : kPresent,
                 .badge = kDiamondDrawTexts.badge + i,
                 .title = kDiamondDrawTexts.title + i,
                 .description = kDiamondDrawTexts.description + i,
                 .value = levels(kDiamondDrawTexts.value + i, rules::diamondDrawLevels)},
        .look = {.badgeSize = FontSize::Small},
        .button = BuyButton{.picture = ui::kRowBlueButton, .price = kDiamondDrawTexts.price + i},
        .needs = {.diamonds = kDrawPrice, .itemRoom = kDiamondDrawRoom},
        .question = Question{{.title = kDiamondDrawQuestionTitle, .message = kDiamondDrawQuestion, .note = kNoRefund}},
        .give = [] {
            // Counted before payment(), which saves, so that the count is in the same save as the
            // draw.
            player().setDiaGachaCount(1);
            player().payment(kTenRandomItems);
        }};
}

// One row, so the index is not used. The room asked for is among the stones, not in the bag, and
// PopupGroceryGachaAni checks again for each stone it draws.
OfferRow::Offer C_Dia_Grocery_Gacha_Slot::offer() {
    return {.face = {.picture = kStones,
                     .badge = kDiamondMaterialDrawTexts.badge,
                     .title = kDiamondMaterialDrawTexts.title,
                     .description = kDiamondMaterialDrawTexts.description,
                     .value = kDiamondMaterialDrawTexts.value},
            .look = {.badgeSize = FontSize::Small},
            .button = BuyButton{.picture = ui::kRowBlueButton, .price = kDiamondMaterialDrawTexts.price},
            .needs = {.diamonds = kDrawPrice, .stoneRoom = kDiamondMaterialDrawRoom, .noRoom = kNoStoneRoom},
            .question = Question{{.title = kDiamondMaterialDrawQuestionTitle,
                                  .message = kDiamondMaterialDrawQuestion,
                                  .note = kNoRefund}},
            .give = [] {
                // Before payment() for the same reason as in the item draw: that call saves.
                player().setDiaGachaCountGrocery(1);
                player().payment(kDiamondMaterialDraw);
            }};
}

// Puts the level range in place of the value text that offer() gave. The words are borrowed from
// the diamond item draw, but the range is that of the materials.
void C_Dia_Grocery_Gacha_Slot::setExplain() {
    value_->setString(levels(kDiamondDrawLevels, rules::diamondMaterialDrawLevels));
}

// The table has two packs, so the index must be 0 or 1. The description carries the level range
// here, and the value shows how often the pack was bought.
OfferRow::Offer C_Group_Gacha_Slot::offer() {
    const int i = index();
    const Pack& pack = kGroupPacks[i];
    return {.face = {.picture = pack.picture,
                     .badge = kGroupDrawTexts.badge + i,
                     .title = kGroupDrawTexts.title + i,
                     .description = levels(kGroupDrawTexts.description + i, rules::groupDrawLevels),
                     .value = text(kGroupDrawTexts.value + i, player().getEquipmentGachaPurchaseCount(i))},
            .tag = kGroupTag,
            .look = {.badgeSize = FontSize::Small, .description = {0.8f, 0.7f, 0.7f}, .valueSqueeze = 0.2f},
            .button = BuyButton{.caption = kGroupDrawTexts.caption + i},
            .needs = {.itemRoom = pack.room},
            .give = pack};
}

void C_Group_Gacha_Slot::decorate() {
    const float size = ui::TextSize(FontSize::Medium).points;
    description_->setFontSize(size);
    description_->setColor({100, 255, 100});

    // Each band of 50 levels has two texts, one for each row. At level 120 the second row adds 1
    // and 2 * 2 to the first id and shows text 140.
    const TextId help = kGroupDrawHelp + index() + 2 * (player().getLevel() / kLevelsPerHelp);
    // Captures copies, because the tap comes long after these locals are gone. The text is chosen
    // when the row is built, not at the tap.
    const auto explain = [help, size] { ui::toast(ui::hub(), help, {.stay = 2, .fontSize = size}); };
    ui::button(ui::kHelpButton).scale(0.75f).at(ui::centre(42, 12)).onTap(explain).addTo(background_);
}

// The event changes only the tag and the description here; room, product and points stay. The odds
// are settled later, when the opening reads the event again.
OfferRow::Offer C_Stone_Gacha_Slot::offer() {
    const int i = index();
    const Pack& pack = kStonePacks[i];
    const bool event = player().getEventInfo(ServerEvent::StoneDraw);
    return {.face = {.picture = pack.picture,
                     .badge = kStoneDrawTexts.badge + i,
                     .title = kStoneDrawTexts.title + i,
                     .description = (event ? kStoneEventDescription : kStoneDrawTexts.description) + i,
                     .value = text(kStoneDrawTexts.value + i, player().getStoneGachaPurchaseCount(i))},
            .tag = event ? kEventTag : kBonusTag,
            .look = {.sticker = i == 1 ? "hot" : nullptr,
                     .badgeSize = FontSize::Small,
                     .title = {0.9f, 0.7f, 0.6f},
                     .description = {0.75f, 0.6f, 0.6f},
                     .valueSqueeze = 0.22f},
            .button = BuyButton{.caption = kStoneDrawTexts.caption + i},
            .needs = {.stoneRoom = pack.room, .noRoom = kNoStoneRoom + i},
            .give = pack};
}

// Even rows are small draws and odd rows large ones, two for each picture. Row 3 shows the armour,
// asks for 10 places, grants product 21 and gives 20 points. The index must stay below 6, the end
// of the pictures.
OfferRow::Offer C_Gacha_Slot::offer() {
    constexpr const char* kPictures[] = {kWeapons, kArmour, kChest};
    const int i = index();
    const bool large = i % 2 == 1;
    // A local, unlike the packs from the tables, so the offer has to keep its own copy for the
    // tap.
    const Pack pack{kPictures[i / 2], large ? 10 : 5, partDrawProduct(i), large ? 20 : 10};
    return {.face = {.picture = pack.picture,
                     .badge = kPartDrawTexts.badge + i,
                     .title = kPartDrawTexts.title + i,
                     .description = kPartDrawTexts.description + i,
                     .value = text(kPartDrawTexts.value + i, player().getLevel() / 4)},
            .look = {.badgeSize = FontSize::Small},
            .button = BuyButton{.caption = kPartDrawTexts.caption + i},
            .needs = {.itemRoom = pack.room},
            .give = pack};
}

void C_Gacha_Slot::setExplain() {
    // Whole numbers only: level 43 gives 43 / 5 + 1 = 9, and a hero below level 5 gets 1.
    value_->setString(text(kPartDrawLevel + index(), player().getLevel() / 5 + 1));
}

// Shares its words and products with the part draws, but grants the product alone, without points
// or rolls. The pictures are numbered from 0, so the first row shows shop_gold_00.png.
OfferRow::Offer C_Shop_Ad_Slot::offer() {
    const int i = index();
    return {.face = {.picture = formatText("shop_gold_%02d.png", i),
                     .badge = kPartDrawTexts.badge + i,
                     .title = kPartDrawTexts.title + i,
                     .description = kPartDrawTexts.description + i,
                     .value = text(kPartDrawTexts.value + i, player().getLevel() / 4)},
            .button = BuyButton{.caption = kPartDrawTexts.caption + i},
            .needs = {.itemRoom = i % 2 == 1 ? 10 : 1},
            .give = [i] { player().payment(partDrawProduct(i)); }};
}

// The room comes from the pack and grows by five a row, from 5 to 20. What the tap grants depends
// on the row too: two rows are plain draws and two are bundles.
OfferRow::Offer C_Random_Gacha_Slot::offer() {
    const int i = index();
    const Pack& pack = kRandomPacks[i];
    return {.face = {.picture = pack.picture,
                     .badge = kRandomDrawTexts.badge + i,
                     .title = kRandomDrawTexts.title + i,
                     .description = kRandomDrawTexts.description + i,
                     .value = levels(kRandomDrawTexts.value + i, rules::randomDrawLevels)},
            .look = {.badgeSize = FontSize::Small, .description = {0.8f, 0.7f, 0.7f}},
            .button = BuyButton{.caption = kRandomDrawTexts.caption + i},
            .needs = {.itemRoom = pack.room},
            .give = pack};
}

// Asks for room among the stones only, since a material draw may bring stones; the refusal's words
// differ by row.
OfferRow::Offer C_Grocery_Gacha_Slot::offer() {
    const int i = index();
    const Pack& pack = kMaterialPacks[i];
    return {.face = {.picture = pack.picture,
                     .badge = kMaterialDrawTexts.badge + i,
                     .title = kMaterialDrawTexts.title + i,
                     .description = kMaterialDrawTexts.description + i,
                     .value = levels(kMaterialDrawTexts.value + i, rules::materialDrawLevels)},
            .tag = kBonusTag,
            .look = {.badgeSize = FontSize::Small, .description = {.korean = 0.8f}, .value = {0.9f, 0.9f, 0.9f}},
            .button = BuyButton{.caption = kMaterialDrawTexts.caption + i},
            .needs = {.stoneRoom = pack.room, .noRoom = kNoStoneRoom + i},
            .give = pack};
}

// Uses the level words of the random draw with the same index, filled with the range of the
// materials.
void C_Grocery_Gacha_Slot::setExplain() {
    value_->setString(levels(kRandomDrawLevels + index(), rules::materialDrawLevels));
}
