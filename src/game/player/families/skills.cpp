/*
 * Turns skill levels and table cells into costs and battle numbers, and moves the learned and used
 * levels. The formulas take a level as argument, so the player's own getters and those for anybody
 * else share them. Raising a learned level also reports to the story quests.
 */
#include "game/player/families/skills.h"

#include <climits>

#include "game/core/numbers.h"
#include "game/core/tables.h"
#include "game/player/families/quests.h"
#include "game/player/table_columns.h"

namespace family {
namespace {

double cell(int skill, SkillColumn column) {
    // Skills count from 0 and table rows from 1, so skill 0 reads row 1.
    return cellReal(Table::Skill, skill + 1, column);
}

bool dealsDamage(int skill) {
    return skill != NAMEINFO::kSkillHeal && skill != NAMEINFO::kSkillCopy && skill != NAMEINFO::kSkillDefenceBuff;
}

}  // namespace

void Skills::upgradeSkillLv(int skill, int levels) {
    // The level is read after the raise, so the quest gets the new one; a raise that fails reports
    // nothing.
    if (raiseLevel(learned_[skill], levels)) quests_.followLevelInStory(StoryQuest::SkillLevel, getSkillLv(skill));
}

double Skills::getSkillUpgradeCost(int skill) const {
    const int level = getSkillLv(skill);
    return cell(skill, SkillColumn::Cost) * growth(cell(skill, SkillColumn::CostGrowth), level) * level;
}

void Skills::addSkillNowLv(int skill, int levels) {
    // Only the ceiling is checked here. A step past it is refused whole, not cut short: learned
    // 10, used 8, adding 3 leaves 8.
    addOrRefuse(used_[skill], levels, INT_MIN, getSkillLv(skill));
}

void Skills::minSkillNowLv(int skill, int levels) {
    // Only the floor is checked, so lowering works whatever the learned level is.
    addOrRefuse(used_[skill], -levels, 1, INT_MAX);
}

double Skills::getPvpSkillEffectValue(int skill, int level) {
    const double linear = cell(skill, SkillColumn::Effect) + cell(skill, SkillColumn::EffectStep) * level;
    // With effect 100 and step 5, level 10 gives 150; a damaging skill adds its growth term on
    // top, while heal, copy and defence buff stay linear.
    return dealsDamage(skill) ? linear + growth(cell(skill, SkillColumn::EffectGrowth), level) : linear;
}

double Skills::getPvpSkillNeedMp(int skill, int level) {
    return cell(skill, SkillColumn::Mp) * growth(cell(skill, SkillColumn::MpGrowth), level) * level;
}

double Skills::getPvpSkillOptionValue(int skill, int level) {
    return cell(skill, SkillColumn::Option) + cell(skill, SkillColumn::OptionStep) * level;
}

double Skills::getPvpSkillCooltimeValue(int skill) {
    return cell(skill, SkillColumn::Cooltime);
}

}  // namespace family
