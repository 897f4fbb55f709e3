/*
 * Draws the banner rows of four boss lists with one class. Each kind of row is a constant look
 * whose fields switch parts on: build adds materials, a difficulty selector, ranking buttons or a
 * level lock only where the look asks for them. A tap on the enter button goes through openEntry,
 * which records the chosen index in the player's data before it opens the popup. The entry counts
 * are read from the player again at each refresh, not stored in the row.
 */
#include "game/screens/bosses/banner_row.h"

#include "game/core/tables.h"
#include "game/player/data_manager.h"
#include "game/screens/hub/doors.h"

using namespace ui;

namespace {

constexpr TextId kLockedCaption{"main", 124};
constexpr TextId kRankingCaption{"main", 283};
constexpr TextId kRewardsCaption{"main", 284};
constexpr TextId kResetCount{"infinity_stage", 94};

constexpr int kBannerScale = 2;
/// A locked banner is darkened as far as it would be at opacity 150 over black, but stays opaque: see-through, it let
/// the edges of the smaller row board beneath it show across the picture.
constexpr Color kLockedShade{150, 150, 150};
constexpr Color kMaterialCaption{0, 250, 255};

/// "boss_stage" and "raid_list": the hero level that a row needs.
constexpr int kStageLevelColumn = 37;
constexpr int kRaidLevelColumn = 4;

// The description in the size of every other row's line, which the smaller one of old left unreadable on small screens.
constexpr BannerLayout kOneHigh{.textX = 12,
                                .titleY = 5,
                                .descriptionY = -1,
                                .descriptionSize = FontSize::Medium,
                                .enter = {81, 0},
                                .captionLift = 0};
// The enter button stands in the upper half, at 22, which leaves the lower half for the selector
// at -22 or for the rewards and ranking at -10.5 and -32.
constexpr BannerLayout kTwoHigh{.textX = 12,
                                .titleY = 25,
                                .descriptionY = 15,
                                .descriptionSize = FontSize::Medium,
                                .enter = {77, 22},
                                .captionLift = 1,
                                .materialCaptionX = 13};

const BannerRowLook kStageRow{
    .banner = "ui/boss/boss_%03d.jpg",
    .layout = kOneHigh,
    .firstTitle = {"pop_boss", 8},
    .firstDescription = {"pop_boss", 48},
    .enterCaption = {"pop_boss", 7},
    .entriesLeft = [](int boss) { return player().getBossCount(boss); },
    .maximum = family::Entries::kBossEntries,
    .levelNeeded = bossStageLevel,
    .choose = [](int boss) { player().setBossNum(boss); },
    .entry = E_POPUPLIST::BossEnter,
    .refreshesEverySecond = true,
};

// Moves the left edge from 12 to 24 and the material caption from 13 to 24, so that the title, the
// description and the caption line up.
BannerLayout weeklyLayout() {
    BannerLayout layout = kTwoHigh;
    layout.textX = 24;
    layout.materialCaptionX = 24;
    return layout;
}

// Without levelNeeded these rows are never locked by build, and without refreshesEverySecond tick
// leaves their count alone.
const BannerRowLook kWeeklyRow{
    .banner = "ui/boss/week_%03d.jpg",
    .layout = weeklyLayout(),
    .firstTitle = {"pop_week", 1},
    .firstDescription = {"pop_week", 6},
    .enterCaption = {"pop_week", 15},
    .entriesLeft = [](int boss) { return player().getBossWeekCount(boss); },
    .maximum = family::Entries::kWeeklyEntries,
    .choose = [](int boss) { player().setBossWeekNum(boss); },
    .entry = E_POPUPLIST::WeekEnter,
    .firstMaterial = [](int boss) { return MaterialKind::FirstOre + boss; },
    .secondMaterial = [](int boss) { return MaterialKind::FirstGem + boss; },
    .materialCaption = {"pop_week", 25},
    .difficultySelector = true,
};

const BannerRowLook kRaidRow{
    .banner = "ui/boss/raid_%03d.jpg",
    .layout = kTwoHigh,
    .firstTitle = {"pop_raid", 1},
    .firstDescription = {"pop_raid", 6},
    .enterCaption = {"pop_boss", 7},
    .entriesLeft = [](int raid) { return player().getRaidCount(raid); },
    .maximum = family::Entries::kRaidEntries,
    .levelNeeded =
        [](int raid) {
            // Rows of the table count from 1 and raids from 0, so raid 0 reads row 1.
            return TableRow{Table::RaidList, raid + 1}.integer(kRaidLevelColumn);
        },
    .choose = [](int raid) { player().setRaidNum(raid); },
    .entry = E_POPUPLIST::RaidEnter,
    .firstMaterial = [](int) -> int { return MaterialKind::Mythril; },
    .secondMaterial = [](int raid) { return MaterialKind::FirstBossMaterial + raid; },
    .materialCaption = {"pop_raid", 25},
    .rankingAndRewards = true,
    .refreshesEverySecond = true,
};

// Every row shows picture 21, boss_021.jpg, while titles and descriptions still follow the index.
// With no entry set, a tap on the enter button does nothing.
const BannerRowLook kRelayRow{
    .banner = "ui/boss/boss_%03d.jpg",
    .fixedBanner = 21,
    .layout = kOneHigh,
    .firstTitle = {"pop_boss", 8},
    .firstDescription = {"pop_boss", 48},
    .enterCaption = {"pop_boss", 7},
};

// The lift also picks the size: kOneHigh with 0 gets Medium, kTwoHigh with 1 gets Large.
TextSize captionSize(const BannerLayout& layout) {
    return layout.captionLift > 0 ? FontSize::Large : FontSize::Medium;
}

/// A material on its dark square, half the size of a bag's cell.
void addMaterial(Node* background, Vec2 at, int material) {
    // Children inherit the frame's scale, so the picture's 1.5 comes out at 1.5 x 0.5 = 0.75 of
    // its own size.
    auto* frame = sprite("item_bg.png").scale(0.5f).at(centre(at.x, at.y)).addTo(background);
    sprite("item_line_e.png").addTo(frame);
    sprite(formatText("grocery_%03d.png", material)).scale(1.5f).addTo(frame);
}

}  // namespace

int bossStageLevel(int boss) {
    return TableRow{Table::BossStage, boss + 1}.integer(kStageLevelColumn);
}

C_Boss_Slot::C_Boss_Slot() : BannerRow(kStageRow) {}
C_Boss_Week_Slot::C_Boss_Week_Slot() : BannerRow(kWeeklyRow) {}
C_Boss_Raid_Slot::C_Boss_Raid_Slot() : BannerRow(kRaidRow) {}
C_Boss_Relay_Slot::C_Boss_Relay_Slot() : BannerRow(kRelayRow) {}

void BannerRow::build() {
    const BannerLayout& layout = look_.layout;
    const int number = index() + 1;
    // A fixedBanner of 0 means none, and the picture then follows the row: index 0 shows number 1.
    const int bannerNumber = look_.fixedBanner ? look_.fixedBanner : number;
    // The banner only plays its click.
    picture_ = button(formatText(look_.banner, bannerNumber)).noZoom().scale(kBannerScale).addTo(background_);
    label(formatText("%d.%s", number, text(look_.firstTitle + index())), FontSize::Title)
        .outlined()
        .anchor(kLeft)
        .at(left(layout.textX, layout.titleY))
        .addTo(background_);
    label(look_.firstDescription + index(), layout.descriptionSize)
        .color(kOrange)
        .outlined()
        .anchor(kTopLeft)
        .at(left(layout.textX, layout.descriptionY))
        .addTo(background_);
    addEnterButton();
    // Only firstMaterial is tested, so a look that sets it must set secondMaterial too.
    if (look_.firstMaterial) addMaterials();
    if (look_.difficultySelector) addDifficultySelector();
    if (look_.rankingAndRewards) addRankingAndRewards();
    // Comes last, because lock changes the picture, the button and the count made above. A hero
    // exactly at the needed level gets in: with 30 needed, 29 is locked and 30 is not. The level
    // is compared only here; tick does not look at it again.
    if (look_.levelNeeded) {
        const int level = look_.levelNeeded(index());
        if (level > player().getLevel()) lock(level);
    }
}

void BannerRow::addEnterButton() {
    const BannerLayout& layout = look_.layout;
    enter_ = button(kRowBlueButton)
                 .caption(look_.enterCaption, captionSize(layout), layout.captionLift)
                 .tag(10)
                 .at(centre(layout.enter.x, layout.enter.y))
                 .onTap([this] { openEntry(); })
                 .addTo(background_);
    // The count is a child of the button and moves with it. Its first text stays only where the
    // look has no entriesLeft.
    count_ = label("Enter", FontSize::Medium).outlined().at(centre(0, -11)).addTo(enter_);
    setEnterCountText();
}

void BannerRow::addMaterials() {
    addMaterial(background_, {10, -27}, look_.firstMaterial(index()));
    addMaterial(background_, {32, -27}, look_.secondMaterial(index()));
    label(look_.materialCaption, FontSize::Medium)
        .color(kMaterialCaption)
        .outlined()
        .anchor(kLeft)
        .at(left(look_.layout.materialCaptionX, -30))
        .onTop()
        .addTo(background_);
}

void BannerRow::addDifficultySelector() {
    auto* panel = button(kRowBlueButton).inert().color({0, 0, 0}).at(centre(77, -22)).addTo(background_);
    label(text(kResetCount, player().getCumulativeResetCount()), FontSize::Large).at(centre(0, 8)).addTo(panel);
    auto* plate = sprite("popup_top_diamond_bg.png").scale(1.1f).at(centre(0, -6)).addTo(panel);
    // Replaces only the width's scale, so the plate is 1.1 high and 0.85 wide. Its children are
    // squeezed with it: an arrow 22 from the middle stands 22 x 0.85 = 18.7 away on the panel.
    plate->setScaleX(0.85f);
    difficulty_ = label("", FontSize::Large).at(centre(0, -1)).addTo(plate);
    const int boss = index();
    button("skip.png")
        .scale(0.75f)
        .at(centre(22))
        .onTap([this, boss] {
            player().setBossWeekDifficulty(boss, +1);
            showDifficulty();
        })
        .addTo(plate);
    button("skip_reverse.png")
        .scale(0.75f)
        .at(centre(-22))
        .onTap([this, boss] {
            // The difficulty does not go below 1: from 2 a tap leads to 1, and from 1 it changes
            // nothing.
            if (player().getBossWeekDifficulty(boss) <= 1) return;
            player().setBossWeekDifficulty(boss, -1);
            showDifficulty();
        })
        .addTo(plate);
    showDifficulty();
}

void BannerRow::showDifficulty() {
    // Reads the value back from the player instead of counting taps, so the label shows what is
    // really stored after a step.
    difficulty_->setString(formatText("%d", player().getBossWeekDifficulty(index())));
}

void BannerRow::addRankingAndRewards() {
    const int raid = index();
    // Makes the tap handler for either popup. The raid's number is stored first, since opening the
    // popup passes no raid along. The handlers hold copies of the raid and the popup's kind, not
    // the row itself.
    const auto show = [raid](E_POPUPLIST popup) {
        return [raid, popup] {
            player().setRaidNum(raid);
            doors::open(popup, player().getMainSceneLayer());
        };
    };
    button(kGreenButton)
        .caption(kRewardsCaption)
        .at(centre(77, -10.5f))
        .onTap(show(E_POPUPLIST::RaidReward))
        .addTo(background_);
    button(kRedButton)
        .caption(kRankingCaption)
        .at(centre(77, -32))
        .onTap(show(E_POPUPLIST::RaidRanking))
        .addTo(background_);
}

// Needs enter_, count_ and picture_ to exist. The ranking and rewards buttons are left alone, so
// they still answer on a locked raid.
void BannerRow::lock(int level) {
    locked_ = true;
    enter_->setTitleText(text(kLockedCaption, level));
    picture_->setTouchEnabled(false);
    picture_->setColor(kLockedShade);
    enter_->setTouchEnabled(false);
    enter_->setPicture(kRowDullButton);
    // Hidden, not removed: tick goes on writing to this label in the rows that refresh.
    count_->setVisible(false);
}

void BannerRow::setEnterCountText() {
    // A look without a counter keeps its label as it is. Otherwise, 2 entries left of 3 read "( 2
    // / 3 )".
    if (!look_.entriesLeft) return;
    count_->setString(formatText("( %d / %d )", look_.entriesLeft(index()), look_.maximum));
}

void BannerRow::tick() {
    if (look_.refreshesEverySecond) setEnterCountText();
}

void BannerRow::openEntry() {
    // Stops before choose is called, so a look without an entry need not set choose, but one with
    // an entry must.
    if (!look_.entry || !doors::leadsTo(*look_.entry, layer())) return;
    // The choice has to be stored before the popup is created, because createPopup is told only
    // the kind of popup and not which boss or raid was tapped.
    look_.choose(index());
    Custom_Pop* entry = popups().createPopup(*look_.entry);
    entry->showPopup(player().getBgLayer());
    // The row's layer is held weakly, as it may be gone when the popup reports back. If it is
    // gone, or is no EntryOwner, the cast gives null and the popup is closed here; otherwise the
    // hub receives the popup and this callback does not close it.
    entry->setCallBackFunc2([owner = Weak<Node>(layer())](Custom_Pop* popup, int /*result*/) {
        if (auto* hub = dynamic_cast<EntryOwner*>(owner.get())) return hub->onEntryResult(popup);
        popup->close();
    });
}
