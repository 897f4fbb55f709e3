/*
 * Describes the dragon as a kind of boss and gives its ridden variants a hero's poses and sounds.
 * The record built here is handed to BossMonster by the constructor, so table, timing, skill gains
 * and materials are data rather than overrides. Both pose methods branch on looksLikeHero(), which
 * compares the map's number with kDragonsOfTheWild, and a wild dragon goes straight to the base
 * class. Death runs the base handling first and then puts the map's princess on the field.
 */
#include "game/combat/monsters/dragon.h"

#include "engine/scene/layer.h"
#include "game/combat/monsters/monster_columns.h"
#include "game/combat/units/hero_like.h"
#include "game/core/format.h"
#include "game/items/item_manager.h"
#include "game/ui/effects.h"
#include "game/ui/sound_manager.h"

namespace boss_kinds {

BossKind dragon(Table table) {
    using enum MaterialDrop::Kind;
    // "dragon" keeps the rewards of its first material where the stage bosses keep their resistances.
    enum DragonColumn { Fangs = 40, FangChance = 42, Gems, GemChance = 45, MagicPenetration };
    constexpr int kDragonFang = 7;

    // The timing names a cry but no swingSoundAfter, and in Monster such a timing sounds its cry
    // as the attack starts, ahead of the blow at 0.55 seconds.
    return {.table = table,
            .magicPenetration = DragonColumn::MagicPenetration,
            .resistances = Table::InfinityBossStage,
            .taunts = "dragon_text",
            .darkCastStartsOver = false,
            .goldEitherWay = true,
            .timing = {.extraTenths = 12, .blowLandsAfter = 0.55f, .cry = "sounds/breath.mp3"},
            .rise = {.defence = 25, .magicDefence = 20, .critical = 30, .criticalDamage = 30},
            .materials = {MaterialDrop{Fixed, kDragonFang, DragonColumn::Fangs, DragonColumn::FangChance, 0.5f},
                          MaterialDrop{ElementGem, 0, DragonColumn::Gems, DragonColumn::GemChance, 1.5f}},
            .item = &C_ITEM_MGR::createDragonStageItem};
}

}  // namespace boss_kinds

void scatterDragonSoulStones(const DropSite& site, TableRow row) {
    constexpr Column kSoulStones = 19;
    Spoils(site, row).scatter(pickups::Kind::SoulStone, kSoulStones);
}

namespace {

/// The rider of the twenty-first sings as she casts.
constexpr int kSingingRider = 21;

}  // namespace

C_MON_DRAGON::C_MON_DRAGON() : BossMonster(boss_kinds::dragon(Table::Dragon), hit_profiles::dragon()) {}

Pose C_MON_DRAGON::poseFor(State state) const {
    if (!looksLikeHero()) return BossMonster::poseFor(state);
    switch (state) {
        case IDLE: return {"idle", true, 0.5f};
        // A rider has no run of its own.
        case WALK:
        case RUN: return {"walk", true};
        // The last value shrinks as the attack speed grows: 2 at speed 1, 1 at speed 2. The speed
        // must not be zero here.
        case ATTACK: return {drawHeroAttack(), false, 2 / m_fAttackSpeed};
        case SKILL_ATTACK: return {drawHeroCast(), false, 2};
        case HIT: return {"hit", false, 1.5f};
        case STURN: return {"sturn", true, 1.5f};
        case DIE: return {"die", true, 1.5f};
        default: return {};
    }
}

bool C_MON_DRAGON::changeAni(State state) {
    // A rider never reaches the inherited method, so anything that one plays, such as the cry in
    // Monster::changeAni, must be repeated below if riders are to have it.
    if (!looksLikeHero()) return BossMonster::changeAni(state);
    play(poseFor(state));
    if (state == SKILL_ATTACK) playSound(m_nNum == kSingingRider ? "sounds/clear_voice_girl.mp3" : "sounds/skill.mp3");
    showRunning(state);
    return true;
}

void C_MON_DRAGON::onDead() {
    BossMonster::onDead();
    freePrincess();
}

/// She stays beside the dragon's place, facing the hero, for as long as the field lasts.
void C_MON_DRAGON::freePrincess() const {
    // Map 7 attaches "princess_07". The negative horizontal scale mirrors her.
    ui::skeleton("character/princess/skeleton")
        .attach("mon_01", formatText("princess_%02d", m_nNum))
        .loop("idle")
        .scale(-0.15f, 0.15f)
        .at(m_vHome + Vec2{10, -30})
        .z(kBottomZ + 100)
        .addTo(m_pBgLayer);
}
