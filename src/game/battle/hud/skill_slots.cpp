/*
 * Takes each skill slot through a cycle of ready, cast and cooling. Presses and the automatic mode
 * both go through `skillBtn`, which refuses a cooling slot or a skill that the hero cannot cast,
 * then starts the cool-down and has the hero attack. `draw` only shows the state, choosing between
 * the button and its dim icon. Time passes in `coolDown` alone, so without its calls a spent slot
 * never becomes ready again.
 */
#include "game/battle/hud/skill_slots.h"

#include "game/combat/units/hero_sheet.h"
#include "game/combat/units/unit.h"
#include "game/core/chance.h"
#include "game/player/data_manager.h"
#include "game/ui/message.h"

namespace {

constexpr float kIconScale = 0.75f;
constexpr TextId kSkillsLocked{"pop_pvp", 10};
constexpr TextId kSkillsFree{"pop_pvp", 11};
constexpr ui::MessageLook kLockNotice{.stay = 2};

}  // namespace

// The party must already hold its hero, whose sheet and cool times are read here.
SkillSlots::SkillSlots(const Party& party, Layer* skillLayer) : m_party(party), m_pSkillLayer(skillLayer) {
    // The hero's own sheet, made of the player as the party entered: the player's hero is always a champion.
    const HeroSheet& sheet = *party.hero()->heroSheet();
    for (int index = 0; index < kSkillSlotCount; ++index) addSlot(index, sheet.skills[index].index);
}

void SkillSlots::addSlot(int index, int skill) {
    Slot& slot = m_slots[index];
    slot.skill = skill;
    // Read once: a cool time that changes later has no effect on the slot.
    slot.coolTime = m_party.hero()->getCoolTime(skill);

    // The pictures count from 1, the skills from 0: skill 0 shows skill_001.png.
    const std::string icon = formatText("skill_%03d.png", skill + 1);
    slot.dimIcon = ui::sprite(icon).scale(kIconScale).opacity(80).addTo(this);
    // With an icon 40 wide the slots stand at 35, 70 and 105.
    const float x = slot.dimIcon->getContentSize().width / 2 + 15 + 35 * static_cast<float>(index);
    const Vec2 spot = ui::bottom(x, 180).in(this);
    slot.dimIcon->setPosition(spot);
    const auto press = [this, index] {
        skillBtn(index);
        m_slots[index].mark.dismiss();
    };
    slot.button = ui::button(icon).scale(kIconScale).at(spot).hidden().onPress(press).addTo(this);
    slot.padlock = ui::sprite("btn_lock.png").hidden().addTo(slot.button);
    slot.sweep = ui::gauge(icon, ProgressTimer::Fill::Radial).scale(kIconScale).at(spot).hidden().addTo(this);
    slot.countdown = ui::bitmapLabel("").at(spot).onTop().hidden().addTo(this);
    slot.countdown->setSampling(Sampling::Nearest);
}

void SkillSlots::skillBtn(int index) {
    if (index < 0 || index >= kSkillSlotCount) return;
    Slot& slot = m_slots[index];
    if (slot.cooling || !canCast(slot)) return;
    // A stunned hero casts nothing, and the cool-down is spent all the same.
    slot.setCooling(true);
    m_party.hero()->setSkillAttack(m_pSkillLayer, slot.skill, 1, 0);
}

void SkillSlots::autoSkill(float elapsed) {
    const C_UNIT& hero = *m_party.hero();
    AutoCaster::Situation situation{
        .attacking = hero.isAttack(),
        .missingHp = hero.getMaxHp() - hero.getHp(),
        .heal = player().getSkillEffectValue(SkillIndex::Heal) * kPercent * hero.getAtkMagic()};
    // The order is kept, so the index that the caster chooses is also the index into `m_slots`.
    std::ranges::transform(m_slots, situation.slots.begin(), [](const Slot& slot) {
        return AutoCaster::Slot{.skill = slot.skill, .ready = !slot.cooling};
    });
    // The caster is told nothing of mana; `skillBtn` still refuses a skill that the hero cannot
    // pay for.
    if (const auto index = m_autoCaster.choose(elapsed, situation, chance())) skillBtn(*index);
}

void SkillSlots::coolDown(float elapsed) {
    for (Slot& slot : m_slots) {
        // Only a cooling slot loses time, as the subtraction comes after the check. With 0.3
        // seconds left and 0.5 elapsed, the remainder of -0.2 ends the cool-down and is not
        // carried over.
        if (slot.cooling && (slot.secondsLeft -= elapsed) <= 0) slot.setCooling(false);
    }
}

bool SkillSlots::isHealReady() const {
    return std::ranges::any_of(m_slots,
                               [](const Slot& slot) { return slot.skill == SkillIndex::Heal && !slot.cooling; });
}

void SkillSlots::setSkillLock(bool locked) {
    // A repeated call with the same state must end here, or the notice would be shown again each
    // time.
    if (locked == m_bLocked) return;
    m_bLocked = locked;
    for (Slot& slot : m_slots) {
        slot.button->setTouchEnabled(!locked);
        slot.padlock->setVisible(locked);
    }
    ui::toast(getParent(), locked ? kSkillsLocked : kSkillsFree, kLockNotice);
}

void SkillSlots::lock() {
    // Unlike `setSkillLock`, this shows neither padlock nor notice.
    for (Slot& slot : m_slots) slot.button->setTouchEnabled(false);
}

void SkillSlots::showHints() {
    for (Slot& slot : m_slots) slot.mark.pointAt(slot.button, this);
}

void SkillSlots::draw() {
    if (!m_party.hero()) return;
    for (Slot& slot : m_slots) {
        const bool offered = m_bBattleRun && canCast(slot);
        slot.button->setVisible(offered);
        // Outside the fight each dim icon stays as it was: once the battle is won, a skill that was on offer is gone.
        if (m_bBattleRun) slot.dimIcon->setVisible(!offered);
        if (!slot.cooling) continue;
        // The sweep fills as the time runs out: with 3 of 12 seconds left it stands at 75.
        slot.sweep->setPercentage(100 - 100 * slot.secondsLeft / slot.coolTime);
        slot.countdownText.show(*slot.countdown, slot.secondsLeft);
    }
}

bool SkillSlots::canCast(const Slot& slot) const {
    const C_UNIT* hero = m_party.hero();
    return hero && !hero->isDie() && hero->isEnoughMp(slot.skill);
}

void SkillSlots::Slot::setCooling(bool on) {
    cooling = on;
    // Refilled on ending as well as on starting; the value is read only while the slot cools.
    secondsLeft = coolTime;
    button->setOpacity(on ? 50 : 255);
    sweep->setVisible(on);
    countdown->setVisible(on);
}
