/*
 * Builds the infinity panel on one board from the player state: map, records, difficulty,
 * automatic switches, boosts and buttons. Changes to the switches and the difficulty go to the
 * player state at once, while the start of a run is only reported to the opener. The records are
 * read once, as the panel is built; draw() keeps the reset reward current and stepDifficulty() the
 * name of the difficulty.
 */
#include "game/screens/infinity/popup_infinity.h"

#include "game/battle/rules/infinity_rules.h"
#include "game/combat/monsters/map_skeletons.h"
#include "game/combat/monsters/monster_columns.h"
#include "game/core/static_class.h"
#include "game/core/tables.h"
#include "game/items/item_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/infinity/boost_potion.h"
#include "game/screens/infinity/infinity_texts.h"
#include "game/ui/check_box.h"
#include "game/ui/frames.h"
#include "game/ui/hub.h"
#include "game/ui/message.h"
#include "game/ui/popup_manager.h"

using namespace infinity;

namespace {

constexpr TextId kTitle = textId(35);
constexpr TextId kCurrentStage = textId(37);
constexpr TextId kBestStage = textId(38);
constexpr TextId kStagesCleared = textId(39);
constexpr TextId kStonesEarned = textId(41);
constexpr TextId kResetsMade = textId(42);
constexpr TextId kStart = textId(44);
constexpr TextId kAutoSale = textId(46);
constexpr TextId kTooEarlyToReset = textId(51);
constexpr TextId kBagFull = textId(54);
constexpr TextId kAutoRestart = textId(55);
constexpr TextId kAutoReset = textId(89);
constexpr TextId kTooEarlyForAutoReset = textId(93);
constexpr TextId kDifficultyCaption = textId(94);
constexpr TextId kFirstDifficulty = textId(95);

constexpr int kEarliestReset = family::BattleSettings::kEarliestReset;

// The names are counted from row 95, so difficulty 2 uses row 97. The reset count is passed in as
// the text's value.
std::string difficultyName() {
    return text(kFirstDifficulty + player().getInfinityDifficulty(), player().getCumulativeResetCount());
}

}  // namespace

/// A setting with a check box, and a button that opens its details.
struct PopupInfinity::Switch {
    float x;
    TextId caption;
    // Member pointers let one addSwitch() serve all three settings; it calls them on player().
    bool (C_DATA_MANAGER::*isOn)() const;
    void (C_DATA_MANAGER::*set)(bool on, bool save);
    std::function<void()> openDetails;
};

// Whole division makes the steps: level 74 gives 2 - 2 = 0, 75 gives 1 and 100 gives 2, up to the
// top difficulty. Below level 50 the result would be negative, and the clamp holds it at 0.
int topInfinityDifficulty(int heroLevel) {
    // The first at level 75, and another every 25 levels.
    return std::clamp(heroLevel / 25 - 2, 0, family::BattleSettings::kTopInfinityDifficulty);
}

void PopupInfinity::onInit() {
    using State = C_DATA_MANAGER;
    // Makes a tap handler with its own copy of the id, since the handler runs after onInit() has
    // returned.
    const auto opens = [this](E_POPUPLIST id) { return [this, id] { ui::openPopup(id, this); }; };

    // The difficulty and the boost potions stand below the board.
    board_ = ui::addSmallFrame(this, {.title = kTitle, .cross = ui::topRight(-24, -18), .foot = "infinity_foot.png"});
    ui::sprite("main_start_btn.png").scale(2).opacity(50).z(kBottomZ).addTo(board_);
    ui::button(ui::kHelpButton)
        .at(ui::topRight(-48, -18))
        .onTap([] { ui::openHelp(NAMEINFO::kHelpInfinity); })
        .addTo(board_);
    // The map comes before the records because they overlap: its box reaches from -22 to 54, and
    // the lines stand on it between -10 and 40.
    addMap();
    addRecords();
    addDifficulty();
    addSwitch({34, kAutoSale, &State::getIsItemAutoSell, &State::setIsItemAutoSell, opens(E_POPUPLIST::ItemAutoSell)});
    // This one goes through a check of its own, while the other two open their popups directly.
    addSwitch({114, kAutoReset, &State::getIsAutoReset, &State::setIsAutoReset, [this] { openAutoResetSettings(); }});
    addSwitch({190, kAutoRestart, &State::getIsAutoRestart, &State::setIsAutoRestart, opens(E_POPUPLIST::AutoRestart)});
    addButtons();
    ui::place(make<BoostPotion>(BoostKind::Vip, this)).at(ui::centre(-37, -148)).addTo(board_);
    ui::place(make<BoostPotion>(BoostKind::Exp, this)).at(ui::centre(37, -148)).addTo(board_);

    // A warning only; the start button does not depend on it.
    if (!itemManager().hasRoomFor(1)) ui::toast(this, kBagFull, {.stay = 1.5f, .fontSize = 9});
}

void PopupInfinity::addMap() {
    // Read while the player chooses, so that the battle's first frames need not.
    map_skeletons::readAhead(player().getInfinityMapType(), rules::isBossStage(player().getStageInfinityNum()));
    Sprite* box = ui::shade({224, 76}).at(ui::centre(0, 16)).addTo(board_);
    // Cuts off the landscape where it reaches beyond the box.
    box->setClipsChildren(true);
    ui::sprite(cellText(Table::MonInfinitySpineList, player().getInfinityMapType(), MonsterSkeletonColumn::Landscape))
        .scale(0.45f)
        .opacity(150)
        .addTo(box);
    ui::sprite("infinity_records.png").opacity(215).at(ui::centre(0, -1)).addTo(box);
    ui::label(textId(player().getInfinityMapGroup()), FontSize::Medium)
        .outlined()
        .anchor(ui::kLeft)
        .at(ui::left(4, -31))
        .addTo(box);
}

// With a record of 120 and stage 121 in hand, the best line shows 121.
void PopupInfinity::addRecords() {
    const auto line = [this](const std::string& words, float y, Color color = kWhite) {
        return ui::label(words, FontSize::Medium).color(color).outlined().at(ui::centre(0, y)).addTo(board_);
    };
    line(text(kCurrentStage, player().getStageInfinityNum()), 40, ui::kGold);
    // The record follows the first clear, but the stage in hand has been reached already.
    line(text(kBestStage, std::max(player().getInfinityMax(), player().getStageInfinityNum())), 30);
    line(text(kStagesCleared, player().getCumulativeInfinityValue()), 20);
    // Left empty here, because draw() fills it. addRecords() must therefore run before the first
    // draw.
    resetPays_ = line("", 10, ui::kMint);
    line(text(kStonesEarned, withCommas(player().getCumulativeSoulStone())), 0);
    line(text(kResetsMade, player().getCumulativeResetCount()), -10);
}

void PopupInfinity::draw() {
    // Written on each draw, so a reward that changes while the panel is open shows without a
    // callback.
    resetPays_->setString(text(kResetPays, withCommas(player().getSoulStoneValueFromReset())));
}

void PopupInfinity::addDifficulty() {
    Sprite* box = ui::sprite("popup_top_diamond_bg.png").scale(1.25f).at(ui::centre(0, -91)).addTo(board_);
    ui::label(text(kDifficultyCaption, player().getCumulativeResetCount()), FontSize::Small)
        .color(ui::kLightBeige)
        .outlined()
        .anchor(ui::kTop)
        .at(ui::bottom(0, -1))
        .addTo(box);
    difficulty_ = ui::label(difficultyName(), FontSize::Medium).outlined().addTo(box);
    ui::button("skip.png").scale(0.7f).at(ui::centre(22)).onTap([this] { stepDifficulty(1); }).addTo(box);
    ui::button("skip_reverse.png").scale(0.7f).at(ui::centre(-22)).onTap([this] { stepDifficulty(-1); }).addTo(box);
}

void PopupInfinity::stepDifficulty(int step) {
    const int wanted = player().getInfinityDifficulty() + step;
    // The upper limit is tested just for a step up, so a difficulty above the hero's limit can
    // still be lowered. At level 100 the limit is 2: a step up from 2 is refused, as is a step
    // down from 0.
    if (wanted < 0 || (step > 0 && wanted > topInfinityDifficulty(player().getLevel()))) return;
    // Takes the step, not the wanted difficulty.
    player().setInfinityDifficulty(step);
    difficulty_->setString(difficultyName());
}

void PopupInfinity::addSwitch(const Switch& setting) {
    constexpr float kY = 50.5f;
    // Copies the member pointer, because `setting` refers to a temporary of onInit() that is gone
    // by the time the box is tapped.
    const auto store = [set = setting.set](bool on) { (player().*set)(on, true); };
    ui::checkBox((player().*setting.isOn)(), store).scale(0.85f).at({setting.x, kY}).addTo(board_);
    Label* caption = ui::label(setting.caption, FontSize::Medium)
                         .outlined()
                         .anchor(ui::kLeft)
                         .at({setting.x + 10, kY})
                         .addTo(board_);
    // Placed from the caption's measured right edge, since the width varies with the words.
    ui::button("popup_edit.png")
        .scale(0.75f)
        .at({caption->getBoundingBox().maxX() + 10, kY})
        .onTap(setting.openDetails)
        .addTo(board_);
}

void PopupInfinity::addButtons() {
    const auto openUpgrades = [this] { ui::openPopup(E_POPUPLIST::InfinityUpgrade, this); };
    ui::button(ui::kBlueButton).caption(kReset).at(ui::centre(-60, -58)).onTap([this] { askForReset(); }).addTo(board_);
    // The panel starts no battle itself; it reports kStartInfinity.
    ui::button(ui::kGreenButton)
        .caption(kStart)
        .at(ui::centre(0, -58))
        .onTap([this] { report(kStartInfinity); })
        .addTo(board_);
    ui::button(ui::kGreyButton).caption(kClose).at(ui::centre(60, -58)).onTap([this] { close(); }).addTo(board_);
    C_Button* upgrade = ui::button(ui::kRedButton)
                            .caption(kUpgrade)
                            .scale(0.8f)
                            .at(ui::centre(90, -11))
                            .onTap(openUpgrades)
                            .addTo(board_);
    upgrade->getTitleLabel()->setScaleX(0.9f);
}

void PopupInfinity::openAutoResetSettings() {
    // Judged by the best stage, because that is the upper end of the popup's slider; askForReset()
    // goes by the present stage instead. With a lower best, the slider would have no valid range.
    if (player().getInfinityMax() < kEarliestReset) return ui::toast(this, kTooEarlyForAutoReset, {.stay = 1.2f});
    ui::openPopup(E_POPUPLIST::AutoReset, this);
}

void PopupInfinity::askForReset() {
    if (player().getStageInfinityNum() < kEarliestReset) return ui::toast(this, kTooEarlyToReset, {.stay = 1.2f});
    // The answer is hooked up only if a popup was in fact opened.
    if (Custom_Pop* question = ui::openPopup(E_POPUPLIST::Reset, this)) {
        question->setCallBackFunc2([this](Custom_Pop* reporter, int) { popCallback_Ok(reporter); });
    }
}
