/*
 * Runs a skill's row on two levels held by the player data: the learned one, which the base row
 * sells, and the one in use, which the steppers move between 1 and the learned level. A tap on the
 * picture takes the skill into battle or leaves it out. The row keeps no copy of either level;
 * after a change it calls relabel(), which reads them again.
 */
#include "game/screens/growth/skill_slot.h"

#include "game/core/tables.h"
#include "game/player/data_manager.h"
#include "game/player/table_columns.h"
#include "game/screens/growth/picks.h"

namespace {

constexpr TextId kActiveLevel{"pop_skill", 47};
constexpr TextId kAtLearnedLevel{"pop_skill", 48};
constexpr TextId kAtFirstLevel{"pop_skill", 49};
constexpr TextId kSwitchedOff{"main", 102};
constexpr TextId kSwitchedOn{"main", 103};
constexpr TextId kThreeAreOn{"main", 104};

}  // namespace

int C_Skill_Slot::level() const {
    return player().getSkillLv(index());
}

double C_Skill_Slot::cost() const {
    return player().getSkillUpgradeCost(index());
}

void C_Skill_Slot::raise() {
    player().upgradeSkillLv(index(), 1);
    // The level in use rises along with the learned one, so the gap between them stays: learned 5
    // and in use 3 become 6 and 4.
    player().addSkillNowLv(index(), 1);
}

std::string C_Skill_Slot::valueLine() const {
    const std::string stat = cellText(Table::Skill, index() + 1, SkillColumn::StatCode);
    const double effect = player().getSkillEffectValue(index());
    const double mana = player().getSkillNeedMp(index());
    // An effect of 150 with 20 mana reads "HEAL : 150% / MP : 20". A SEC effect keeps one decimal,
    // and a code other than these three leaves the line empty.
    if (stat == "M_ATK" || stat == "HEAL") return formatText("%s : %.0f%% / MP : %.0f", stat, effect, mana);
    return stat == "SEC" ? formatText("%s : %.1fs / MP : %.0f", stat, effect, mana) : "";
}

std::optional<std::string> C_Skill_Slot::lockReason() const {
    return lockedBelowHeroLevel(cellInt(Table::Skill, index() + 1, SkillColumn::UnlockLevel));
}

void C_Skill_Slot::addControls() {
    constexpr Color kActiveBlue{95, 185, 255};
    const std::string coolTime = formatText("CoolTime : %.0fs", player().getSkillCooltimeValue(index()));
    onPictureTap([this] { toggle(); });
    mark_ = addRibbon(kInUse)->getParent();
    mark_->setVisible(player().getSkillSelectBtn(index()));
    ui::label(coolTime, FontSize::Small).outlined().at(ui::centre(0, -10)).addTo(picture_);
    // Left empty here because build() calls relabel() right after addControls(), and that writes
    // the level. The label has to exist by then.
    activeLevel_ =
        ui::label("", FontSize::Small).color(kActiveBlue).anchor(ui::kLeft).at(ui::centre(-58, -5)).addTo(background_);
    addSteppers([this] { return autoAddLevel(); }, [this] { return autoMinLevel(); }, 0.05f);
    narrowTexts();
}

void C_Skill_Slot::narrowTexts() {
    const int language = player().getLangType();
    if (language == NAMEINFO::kKorean) {
        title_->setScaleX(0.95f);
        description_->setScaleX(0.95f);
    } else if (language == NAMEINFO::kEnglish || language == NAMEINFO::kJapanese) {
        description_->setScaleX(0.8f);
    }
}

void C_Skill_Slot::relabel() {
    UpgradeRow::relabel();
    activeLevel_->setString(text(kActiveLevel, player().getSkillNowLv(index())));
}

void C_Skill_Slot::toggle() {
    // The pick has three outcomes. Only Taken stores true and shows the mark; the other two both
    // store false and hide it, and just the toast tells them apart.
    const Pick pick =
        pickForBattle(index(), NAMEINFO::kSkillCount, [](int skill) { return player().getSkillSelectBtn(skill); });
    player().setSkillSelectBtn(index(), pick == Pick::Taken);
    mark_->setVisible(pick == Pick::Taken);
    const TextId words = pick == Pick::Taken ? kSwitchedOn : pick == Pick::LeftOut ? kSwitchedOff : kThreeAreOn;
    ui::toast(layer(), words, {.stay = 2, .fontSize = 9});
}

bool C_Skill_Slot::autoAddLevel() {
    // With level 5 learned and 5 in use the step is refused. The false that comes back also ends
    // the repeating of a held button.
    if (player().getSkillNowLv(index()) >= level()) return refuseStep(kAtLearnedLevel);
    player().addSkillNowLv(index(), 1);
    relabel();
    return true;
}

bool C_Skill_Slot::autoMinLevel() {
    if (player().getSkillNowLv(index()) <= 1) return refuseStep(kAtFirstLevel);
    player().minSkillNowLv(index(), 1);
    relabel();
    return true;
}
