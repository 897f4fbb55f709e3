/*
 * Stands the hero and the chosen pets on a bobbing raft and lets the hero perform from time to
 * time. The raft is laid first, because setSpineChar and setSpinePet hang their skeletons on it;
 * either can be called again and replaces what it put there before. Every 10 seconds a random show
 * takes over the hero's animation track, and a one-shot timer gives it back to the idle loop.
 */
#include "game/screens/hub/character_board.h"

#include <utility>

#include "engine/actions/actions.h"
#include "game/core/chance.h"
#include "game/core/tables.h"
#include "game/player/data_manager.h"
#include "game/player/table_columns.h"
#include "game/ui/builders.h"
#include "game/ui/message.h"

namespace {

constexpr int kHeroTrack = 1;
constexpr int kPetsOnOffer = 16;
/// From the screen's centre.
constexpr Vec2 kPetPlaces[] = {{-40, 80}, {-20, 110}, {5, 100}, {20, 170}, {40, 200}};

// The seconds are screen time, not animation time: attack1 at double speed for 0.5 plays one
// second of its animation. They must stay below the 10 seconds between shows, or the idle loop
// would not return in between.
struct IdleShow {
    const char* animation;
    float timeScale;
    float seconds;
    /// Rows of the text group "robby".
    int firstSaying;
    // Included in the range: 11 to 11 is a single saying.
    int lastSaying;
};

constexpr IdleShow kIdleShows[] = {
    {"attack1", 2, 0.5f, 1, 5},
    {"attack2", 2, 0.5f, 6, 10},
    {"attack4", 1.5f, 0.75f, 11, 11},
    {"skill_attack_01", 1, 1.5f, 12, 16},
};

}  // namespace

CharacterBoard::CharacterBoard() {
    const Action bob = act::repeatForever(act::sequence({act::moveTo(4, {0, -5}), act::moveTo(2, {0, 0})}));
    raft_ = ui::place(Layer::create()).run(bob).addTo(this);
    ui::sprite("ui/main/main_board.png").scale(2).at(ui::centre(0, -104)).addTo(raft_);
    setSpineChar();
    setSpinePet();
    schedule(&CharacterBoard::setSpineCharAni, 10);
}

void CharacterBoard::setSpineChar() {
    if (hero_) hero_->removeFromParent();
    // Costumes count from 0 and table rows from 1, so costume 0 is row 1. Paid costumes have a
    // table of their own with the same numbering.
    const TableRow costume{player().getIsSelectPurchaseCostume() ? Table::PayCostumeInfo : Table::CostumeInfo,
                           player().getCostumeSelectedNum() + 1};
    auto hero = ui::skeleton(costume, CostumeInfoColumn::SkeletonData, CostumeInfoColumn::SkeletonAtlas);
    hero_ = hero.scale(0.2f).at(ui::centre(0, -30)).addTo(raft_);
    setSpineCharAniDefault();
}

void CharacterBoard::setSpinePet() {
    // Empties pets_ while the old skeletons are removed, so the places are filled from the first
    // again.
    for (Skeleton* pet : std::exchange(pets_, {})) pet->removeFromParent();
    // Pets are taken in table order until the five places are full: if 2, 5 and 9 are selected,
    // they get places 0, 1 and 2, and a sixth selected pet is not shown.
    for (int pet = 0; pet < kPetsOnOffer && pets_.size() < std::size(kPetPlaces); ++pet) {
        if (!player().getPetSelectBtn(pet)) continue;
        const size_t place = pets_.size();
        auto shown = ui::skeleton({Table::Pet, pet + 1}, PetColumn::SkeletonData, PetColumn::SkeletonAtlas);
        // From 1.5 for the first place to 1.9 for the fifth, so the pets do not move in step.
        shown.loop("idle").timeScale(1.5f + 0.1f * static_cast<float>(place));
        pets_.push_back(shown.scale(0.13f).at(ui::centre() + kPetPlaces[place]).onTop().addTo(raft_));
    }
}

void CharacterBoard::setSpineCharAni() {
    const IdleShow& show = kIdleShows[chance().below(std::size(kIdleShows))];
    // Uses the idle loop's track, so the show replaces it; played once, not looped.
    hero_->setAnimation(kHeroTrack, show.animation, false);
    hero_->setTimeScale(show.timeScale);
    const TextId saying{"robby", chance().between(show.firstSaying, show.lastSaying)};
    ui::toast(raft_, saying, {.at = ui::centre(0, 60), .box = {100, 20}, .stay = 0.7f, .fontSize = 7});
    scheduleOnce(&CharacterBoard::setSpineCharAniDefault, show.seconds);
}

void CharacterBoard::setSpineCharAniDefault() {
    // A show leaves its own time scale on the skeleton, so the idle pace has to be set again.
    hero_->setTimeScale(0.8f);
    hero_->setAnimation(kHeroTrack, "idle", true);
}
