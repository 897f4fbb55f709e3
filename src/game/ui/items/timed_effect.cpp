/*
 * Plays a skeleton animation with its sounds, and sparks if wanted, over a dimmed screen. onInit()
 * lays the dimming layer and calls setCompose(), which starts everything together and sets the
 * timer that ends in setClosePop().
 */
#include "game/ui/items/timed_effect.h"

#include "engine/actions/actions.h"
#include "game/ui/effects.h"
#include "game/ui/sound_manager.h"

// A popup keeps only a reference to its effect, so the effect must outlive it, as these constants
// do.
const TimedEffect kComposeEffect{.skeleton = "ui/spine/compose/compound",
                                 .animation = "compound",
                                 .sounds = {"sounds/upgrade_01.mp3", "sounds/compose.mp3"}};
// The time scale speeds up the skeleton only: at 1.2 the popup still stays for its full 4 seconds.
const TimedEffect kCraftEffect{.skeleton = "ui/spine/craft/stone_compound",
                               .animation = "compound",
                               .timeScale = 1.2f,
                               .y = -50,
                               .sounds = {"sounds/skill_15_firewall.mp3", "sounds/compose.mp3"},
                               .seconds = 4};
const TimedEffect kEnhanceEffect{.skeleton = "ui/spine/upgrade/upgrade",
                                 .animation = "upgrade",
                                 .sounds = {"sounds/upgrade_01.mp3"},
                                 .dim = 50,
                                 .sparks = false};

void TimedEffectPopup::onInit() {
    lockBackKey();
    addChild(ColorLayer::create(kBlack.withAlpha(effect_.dim)), kBottomZ);
    setCompose();
}

void TimedEffectPopup::setCompose() {
    if (effect_.sparks) {
        ui::particles("images/effects/particle_finish01.plist")
            .duration(1)
            .scale(0.4f)
            .at(ui::centre(0, 50))
            .onTop()
            .addUnlessSavingBattery(this);
    }
    for (const std::string& sound : effect_.sounds) playSound(sound);
    ui::skeleton(effect_.skeleton)
        .timeScale(effect_.timeScale)
        .playOnce(effect_.animation, 1)
        .scale(0.4f)
        .at(ui::centre(0, effect_.y))
        .addTo(this);
    // The timer closes the popup, not the end of the animation, so a longer animation needs more
    // seconds in its effect.
    runAction(act::after(effect_.seconds, [this] { setClosePop(); }));
}
