/*
 * Sets up a champion from a HeroSheet and draws its level, name and guild over the body. The sheet
 * is copied first, because labels, potions and the voice read that copy later; become therefore
 * has to run before any of them.
 */
#include "game/combat/units/champion.h"

#include <utility>

#include "engine/render/sprite.h"
#include "engine/render/sprite_frames.h"
#include "engine/text/label.h"
#include "game/combat/skills/skill_manager.h"
#include "game/core/format.h"
#include "game/player/data_manager.h"
#include "game/ui/builders.h"

void Champion::become(const HeroSheet& sheet) {
    sheet_ = sheet;
    for (const HeroSheet::Skill& skill : sheet.skills) C_SKILLMGR::readAhead(skill.index);
    m_bBoss = true;
    takeStats(sheet.stats);
    wearCostume(sheet.costume);
}

void Champion::makeDuelHpBar() {
    makeHpBar({0, -42}, kTopZ - 2);
}

void Champion::makeGuildLabel() {
    // A mark of 0 or less stands for no guild to show, so no label is made.
    if (sheet_.guildMark <= 0) return;
    Label* label = ui::label(sheet_.guildName, FontSize::Medium)
                       .outlined()
                       .raised(ui::Over::Names)
                       .tag(kNameTag)
                       .at(onBody({0, 91}))
                       .addTo(m_pSprite);
    // Another player's snapshot may name a mark that this pack does not have.
    const std::string mark = formatText("guildmark_%03d.png", sheet_.guildMark);
    if (spriteFrames().has(mark)) ui::sprite(mark).at(ui::left(-7, 0)).scale(0.5f).addTo(label);
}

void Champion::makeNameLabel() {
    // In the guild's letters, on either side.
    ui::label(formatText("Lv.%d %s", sheet_.level, sheet_.name), FontSize::Medium)
        .color({0, 240, 255})
        .outlined()
        .raised(ui::Over::Names)
        .tag(kNameTag)
        .at(onBody({0, 80}))
        .addTo(m_pSprite);
}

void Champion::sizeNames(float factor) {
    // Names are scaled relative to the last factor, which keeps each label's own scale. Going from
    // 1 to 0.5 multiplies by 0.5, and going back to 1 multiplies by 2. A factor of 0 would make
    // the next call divide by zero.
    const float change = factor / std::exchange(namesFactor_, factor);
    eachName([change](Node& name) { name.setScale(name.getScaleX() * change, name.getScaleY() * change); });
}

bool Champion::update1(float dt) {
    wearOffPotions(dt);
    return HeroLike::update1(dt);
}

void Champion::setPotion(int kind) {
    const bool known = kind >= 0 && kind < HeroSheet::kPotionKinds;
    // An unknown kind must not index the potions, so it is passed on with an empty potion and an
    // effect value of 0.
    const HeroSheet::Potion potion = known ? sheet_.potions[kind] : HeroSheet::Potion{};
    drinkPotion(kind, known ? player().getPvpPotionEffectValue(kind, potion.level) : 0, potion.bonus);
}

const char* Champion::skillVoice() const {
    return hasFemaleVoice(sheet_.costume) ? "sounds/clear_voice_girl.mp3" : HeroLike::skillVoice();
}
