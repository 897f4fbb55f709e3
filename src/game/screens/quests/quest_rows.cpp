/*
 * Builds a quest row and runs its claim, leaving to the story and daily rows what differs between
 * them. A row draws from state_, a copy read from the player's data; a claim pays the reward,
 * marks it in that data, reads the copy anew and redraws. Currencies fly to the top of the popup
 * and hold it open meanwhile, whereas VIP potions are added directly with a toast.
 */
#include "game/screens/quests/quest_rows.h"

#include "engine/actions/actions.h"
#include "game/core/quest_names.h"
#include "game/player/data_manager.h"
#include "game/screens/quests/quest_manager.h"
#include "game/ui/effects.h"
#include "game/ui/hub.h"
#include "game/ui/message.h"
#include "game/ui/reward_shower.h"
#include "game/ui/sound_manager.h"

namespace {

constexpr TextId kClaim{"main", 162};
constexpr TextId kInProgress{"main", 163};
constexpr TextId kComplete{"main", 164};
constexpr TextId kDailyBadge{"pop_quest_daily", 69};
constexpr TextId kRewardReceived{"main", 215};
constexpr TextId kRewardCaption{"pop_post", 42};
constexpr TextId kFirstStoryTitle{"pop_quest", 7};
constexpr TextId kFirstStoryTask{"pop_quest", 27};
constexpr TextId kFirstDailyTitle{"pop_quest_daily", 1};
constexpr TextId kFirstDailyTask{"pop_quest_daily", 41};

struct RewardLook {
    const char* picture;
    float scale = 1;
    /// For a reward that flies to the top of the popup: what it pays, and how far to the right it lands.
    std::optional<Currency> currency{};
    float landsAt = 0;
};

// Potions and the default look leave the currency empty, which getRewardEffect takes to mean that
// nothing flies.
RewardLook lookOf(QuestReward reward) {
    switch (reward) {
        case QuestReward::Gold: return {"popup_gold.png", 1, Currency::Gold, 114};
        case QuestReward::Dia: return {"popup_diamond.png", 1, Currency::Dia, 0};
        case QuestReward::SoulStone: return {"stone.png", 1, Currency::SoulStone, 70};
        case QuestReward::EnhanceRoll: return {"upgrade.png", 1, Currency::EnhanceRoll, 170};
        // Shares its picture with the plain roll; the currency paid and the landing point tell
        // them apart.
        case QuestReward::HighEnhanceRoll: return {"upgrade.png", 1, Currency::HighEnhanceRoll, 210};
        case QuestReward::VipPotion: return {"vip_potion_01.png", 0.35f};
        default: return {"main_top_help.png", 0.5f};
    }
}

void payVipPotions(int count) {
    player().addVipPotionValue(count);
    // No flush is needed here, because claim marks the quest right afterwards and that write
    // flushes.
    player().saveVipPotionValue(kNoFlush);
    player().setIsVipPurchase(true);
    ui::toast(ui::hub(), kRewardReceived);
    playSound("sounds/ef_getgold.mp3");
}

/// The popup may be closed again.
void setAllReward() {
    player().setQuestGetRewards(false);
}

}  // namespace

void QuestRow::build() {
    const Heading head = heading();
    addRewardButton();
    badge_ = addBadge(addPicture(head.picture, head.pictureScale));
    ui::label(head.title, FontSize::Large).anchor(ui::kLeft).at(ui::centre(-58, 11)).addTo(background_);
    ui::label(head.description, FontSize::Small)
        .color({0, 255, 0})
        .anchor(ui::kTopLeft)
        .at(ui::centre(-58, 4))
        .addTo(background_);
    addNote(kRewardCaption);
    addGauge();
    // Must come before updateBtn, which shows state_, and after the badge and button parts exist,
    // since updateBtn writes into them.
    updateData();
    updateBtn();
}

void QuestRow::addRewardButton() {
    addClaimButton([this] { claim(); }, -10);
    rewardPicture_ = ui::place(Sprite::create()).at(ui::centre(-14, 4)).onTop().addTo(button_);
    rewardAmount_ = ui::label("", FontSize::Medium).outlined().at(ui::centre(4, 3)).onTop().addTo(button_);
}

void QuestRow::updateBtn() {
    const RewardLook look = lookOf(state_.reward);
    rewardPicture_->setPicture(look.picture);
    rewardPicture_->setScale(look.scale);
    rewardAmount_->setString(formatText("+ %d", state_.amount));
    value_->setString(formatText("%d/%d", state_.counter, state_.target));
    setBarPercent(state_.percent());
    // A claimed daily quest passes true for both achieved and finished; a finished story line
    // passes true just for finished.
    showButton({.open = kInProgress, .reached = kClaim, .claimed = kComplete}, isAchieved(), state_.finished);
    // Goes last so that a row can overwrite what was set above: a finished story line replaces its
    // "0/0" with a word.
    showParticulars();
}

void QuestRow::claim() {
    // Before the row moves on to the next stage, which may pay something else; and before the mark, whose write
    // keeps the reward too.
    getRewardEffect(state_.reward, state_.amount);
    markClaimed();
    // The mark changed the player's data, not this copy. Read again, a story line claimed at stage
    // 3 shows stage 4, and a daily quest turns finished.
    updateData();
    updateBtn();
    // Needs the new state, because the order depends on which rows are achieved.
    sortList();
    ui::gainSparks().addUnlessSavingBattery(picture_);
    player().setIsReward_Quest_Notify(false);
    playSound("sounds/quest_complete_01.mp3");
}

void QuestRow::getRewardEffect(QuestReward reward, int amount) {
    playSound("sounds/getgold.mp3");
    if (reward == QuestReward::VipPotion) return payVipPotions(amount);
    const RewardLook look = lookOf(reward);
    if (!look.currency) return;

    // The target is measured from the middle of the layer: gold at 114 lands at x 0, diamonds at 0
    // land at -114 and enhance rolls at 170 land at 56.
    RewardShower::startPaid(layer(), {.picture = look.picture, .target = ui::centre(look.landsAt - 114, 170)},
                            *look.currency, amount, true);
    // From here PopupQuest::draw locks the back key and the cross, until the timer lowers the flag
    // 1.2 seconds later. Potions return earlier and never raise it.
    player().setQuestGetRewards(true);
    runAction(act::after(1.2f, setAllReward));
}

QuestRow::Heading C_Quest_Story_Slot::heading() const {
    return {.picture = formatText("quest_basic_%02d.jpg", index() + 1),
            .title = kFirstStoryTitle + index(),
            .description = kFirstStoryTask + index()};
}

Label* C_Quest_Story_Slot::addBadge(Node* bar) {
    return ui::label("", FontSize::Medium).outlined().addTo(bar);
}

void C_Quest_Story_Slot::markClaimed() {
    // The level is the stage now being worked on. Claiming the last stage puts it one above
    // kStagesPerLine, which ofStory reads as finished.
    player().setQuest_Story_Level(index(), player().getQuest_Story_Level(index()) + 1);
}

void C_Quest_Story_Slot::showParticulars() {
    // Capped because a finished line's level is one past its last stage.
    const int stage = std::min(player().getQuest_Story_Level(index()), StoryQuest::kStagesPerLine);
    badge_->setString(formatText("Lv.%02d", stage));
    if (state_.finished) value_->setString(text(kComplete));
}

void C_Quest_Story_Slot::sortList() {
    questManager().sortStorySlot();
}

QuestRow::Heading C_Quest_Daily_Slot::heading() const {
    return {.picture = "main_middle_quest.png",
            .pictureScale = 1.35f,
            .title = kFirstDailyTitle + index(),
            .description = kFirstDailyTask + index()};
}

Label* C_Quest_Daily_Slot::addBadge(Node* bar) {
    return ui::label(text(kDailyBadge, index()), FontSize::Small).addTo(bar);
}

void C_Quest_Daily_Slot::markClaimed() {
    player().setQuest_Daily_GetReward_TotalCount(1);
    // The reward flags count quests from 1, as ofDaily does when it reads them back: quest 0 uses
    // flag 1.
    player().setIsReward_Quest_Daily(index() + 1, true);
}

void C_Quest_Daily_Slot::showParticulars() {
    // An unclaimed row keeps the layout it was built with. Once claimed, the reward leaves the
    // button and the caption moves to its middle.
    if (!state_.finished) return;
    rewardPicture_->setVisible(false);
    rewardAmount_->setVisible(false);
    button_->getTitleLabel()->setPosition(ui::centre().in(button_));
}

void C_Quest_Daily_Slot::sortList() {
    questManager().sortDailySlot();
}
