/*
 * Builds the panel of potions, skills, pets and both costume lists, with a bar below that compares
 * the carried potion weight with the hero's limit. Tabs come first, then their rows, then the
 * weight bar. Costume rows are created through costumeManager(), which has to know them to move
 * the worn mark between the two lists. The weight is polled, so potion rows need no link back to
 * the panel.
 */
#include "game/screens/growth/popup_preparation.h"

#include "game/player/data_manager.h"
#include "game/screens/growth/costume_manager.h"
#include "game/screens/growth/pet_slot.h"
#include "game/screens/growth/potion_slot.h"
#include "game/screens/growth/skill_slot.h"
#include "game/ui/currency_bar.h"
#include "game/ui/hub.h"

namespace {

constexpr TextId kTitle{"pop_potion", 1};
constexpr TextId kTabs{"pop_potion", 2};
constexpr TextId kAboutWeight{"pop_potion", 25};

ui::TextSize tabCaptionSize() {
    using namespace NAMEINFO;
    const int language = player().getLangType();
    ui::TextSize size = FontSize::Large;
    // size is a copy, so the shared Large size keeps its value.
    if (language == kEnglish || language == kJapanese || language == kSpanish) size.points -= 0.5f;
    return size;
}

}  // namespace

void PopupPreparation::onInit() {
    const auto frame = ui::addHubPanelFrame(this, {.title = kTitle, .help = NAMEINFO::kHelpPreparation});
    ui::currencyBar(ui::kGoldBar).at(ui::top(-64, -50)).plus([] { ui::openShop(kShopGold); }).addTo(frame.board);
    ui::currencyBar(ui::kDiamondBar).at(ui::top(32, -50)).plus([] { ui::openShop(kShopDiamonds); }).addTo(frame.board);
    addTabs(frame,
            {{.caption = kTabs + kPotions, .tutorial = NAMEINFO::kTutorialPreparation},
             {.caption = kTabs + kSkills, .tutorial = NAMEINFO::kTutorialSkills},
             {.caption = kTabs + kPets, .tutorial = NAMEINFO::kTutorialPets},
             {.caption = kTabs + kCostumes, .tutorial = NAMEINFO::kTutorialCostumes},
             {.caption = kTabs + kPaidCostumePage}},
            {.captionSize = tabCaptionSize()});
    initList();
    addWeightBar(frame.board);
}

void PopupPreparation::initList() {
    list(kPotions)->setInnerHeight(300);
    list(kPotions)->fill<C_Potion_Slot>(this, NAMEINFO::kPotionCount);
    list(kSkills)->fill<C_Skill_Slot>(this, NAMEINFO::kSkillCount);
    list(kPets)->fill<C_Pet_Slot>(this, C_Pet_Slot::kListed);

    // Those of an earlier hub.
    costumeManager().deleteAll();
    costumeManager().setScrollView(list(kCostumes));
    costumeManager().setScrollViewPurchase(list(kPaidCostumePage));
    for (int costume = 0; costume < kFreeCostumes.count; ++costume) {
        // The manager makes the row and the list adopts it under its number, which is later
        // compared with the worn costume's.
        list(kCostumes)->adopt(costumeManager().createSlot(), this, costume);
    }
    for (int costume = 0; costume < kPaidCostumes.count; ++costume) {
        list(kPaidCostumePage)->adopt(costumeManager().createSlotPurchase(), this, costume);
    }
}

void PopupPreparation::addWeightBar(Node* board) {
    const auto explain = [this] { ui::toast(this, kAboutWeight, {.at = ui::bottom(0, 80), .fontSize = 9}); };
    auto* bar = ui::sprite("potion_bg.png").at(ui::bottom(0, 30)).addTo(board);
    ui::button("potion_weight.png").at(ui::left(12)).onTap(explain).addTo(bar);
    ui::button("potion_reset.png").at(ui::right(-15)).onTap([this] { unpackPotions(); }).addTo(bar);
    ui::sprite("potion_gage_bg.png").addTo(bar);
    weightGauge_ = ui::gauge("potion_gage.png").addTo(bar);
    weight_ = ui::label("", FontSize::Medium).outlined().addTo(bar);
    // Fills the bar at once, as the first scheduled call comes only after 0.1 seconds. The gauge
    // and the label must exist by now.
    updateText();
    schedule(&PopupPreparation::updateText, 0.1f);
}

void PopupPreparation::updateText() {
    const double carried = player().getPotionTotalWeight();
    const double limit = player().getWeight();
    weight_->setString(formatText("%.0f/%.0f", carried, limit));
    // A weight of 30 with a limit of 120 gives 25 percent. A limit of 0 gives an empty gauge in
    // place of a division by zero.
    weightGauge_->setPercentage(limit > 0 ? static_cast<float>(carried / limit * 100) : 0);
}

void PopupPreparation::unpackPotions() {
    player().resetPotionEa();
    updateText();
    // The weight is polled but the counts on the rows are not, so the rows have to reread them
    // here.
    for (C_Potion_Slot* row : list(kPotions)->rows<C_Potion_Slot>()) row->setStringPotionEa();
}

void PopupPreparation::setUpdate() {
    // Pets and paid costumes are left out: a purchase opens them, not the hero's level.
    for (const Page page : {kSkills, kCostumes}) {
        for (UpgradeRow* row : list(page)->rows<UpgradeRow>()) row->setBtn();
    }
}
