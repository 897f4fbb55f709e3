/*
 * Puts a battle's passing words and pictures on the screen. Start words, boss warnings and
 * verdicts are built with their whole life as one action sequence that ends by removing them, so
 * callers keep no pointer. The wave label and floor caption are the exception: they are made
 * invisible, stay with the HUD, and are refilled and faded in for each new text.
 */
#include "game/battle/hud/banners.h"

#include "engine/actions/actions.h"
#include "engine/scene/layer.h"
#include "game/ui/builders.h"
#include "game/ui/sound_manager.h"

namespace banners {
namespace {

constexpr float kWaveLabelY = -88;
constexpr float kFloorCaptionY = -90;
constexpr float kBannerY = 80;
/// Marks the verdict among the HUD's children.
constexpr int kVerdictTag = 7001;
constexpr int kCurtainOpacity = 150;

Action slide(float seconds, Vec2 to) {
    return act::easeIn(act::moveTo(seconds, to), 2.5f);
}

/// Into the middle of the HUD, a rest, and out beyond its left edge.
Action flyThrough(const Node* hud, float slideTime, float rest, float exitX) {
    const Vec2 middle = ui::centre(0, kBannerY).in(hud);
    return act::sequence({act::spawn({act::fadeIn(0.3f), slide(slideTime, middle)}), act::delay(rest),
                          act::spawn({act::fadeOut(0.3f), slide(slideTime, {exitX, middle.y})}), act::removeSelf()});
}

void addStartWord(Node* hud, const std::string& picture, float delay) {
    const Action flight = act::sequence({act::delay(delay), flyThrough(hud, 0.2f, 0.4f, -100)});
    ui::sprite(picture).scale(2.5f).opacity(0).at(ui::centre(100, kBannerY)).onTop().run(flight).addTo(hud);
}

void addWarningStripe(Node* screen, float y, float drift) {
    const Action life = act::sequence({act::delay(0.5f), act::moveBy(1.5f, {drift, 0}), act::removeSelf()});
    ui::sprite("warning_01.png").scale(5).at(ui::centre(0, y)).run(life).addTo(screen)->setSampling(Sampling::Nearest);
}

}  // namespace

void setStart(Node* hud, float delay) {
    addStartWord(hud, "ready.png", delay);
    // The first word takes 0.3 s in, 0.4 s of rest and 0.3 s out, so the second enters during the
    // last 0.1 s of its fade.
    addStartWord(hud, "start.png", delay + 0.9f);
}

Label* addWaveLabel(Node* hud) {
    return ui::label("", FontSize::Large).outlined().opacity(0).at(ui::top(30, kWaveLabelY)).onTop().addTo(hud);
}

Label* addFloorCaption(Node* hud) {
    return ui::label("", FontSize::Large).outlined().opacity(0).at(ui::top(0, kFloorCaptionY)).onTop().addTo(hud);
}

void fadeInCaption(Label* label, const std::string& words) {
    // A fade still running from the last text would otherwise go on changing the opacity beside
    // the new one.
    label->stopAllActions();
    label->setString(words);
    label->setOpacity(0);
    label->runAction(act::sequence({act::delay(0.2f), act::easeIn(act::fadeIn(0.3f), 2.5f)}));
}

void setWaveLabel(Label* waveLabel, const std::string& words) {
    // Worked out afresh from the parent, not from where the label stands, so a call that
    // interrupts a slide does not shift its resting place. The label must already have a parent.
    const Vec2 home = ui::top(0, kWaveLabelY).in(waveLabel->getParent());
    waveLabel->stopAllActions();
    waveLabel->setString(words);
    waveLabel->setPosition(home + Vec2{20, 0});
    waveLabel->setOpacity(0);
    waveLabel->runAction(act::sequence({act::delay(0.2f), act::spawn({act::fadeIn(0.3f), slide(0.4f, home)})}));
}

void announceBoss(Node* screen, Node* hud) {
    addWarningStripe(screen, kBannerY + 50, -50);
    addWarningStripe(screen, kBannerY - 50, 50);
    setWaveBossText(hud);
    playSound("sounds/boss1.mp3");
}

void warnOfBoss(Node* scene) {
    auto* curtain = ui::place(ColorLayer::create(kBlack.withAlpha(kCurtainOpacity), ui::windowSize()))
                        .at({0, 0})
                        .onTop()
                        .run(act::sequence({act::delay(kCurtainSeconds), act::removeSelf()}))
                        .addTo(scene);
    // As children of the curtain, the stripes and the boss's words go when it goes, even if their
    // own sequences have time left.
    announceBoss(curtain, curtain);
}

void setWaveBossText(Node* hud) {
    ui::sprite("text_boss.png").scale(4).at(ui::right(200, kBannerY)).run(flyThrough(hud, 0.4f, 1.5f, -200)).addTo(hud);
}

void showVerdict(Node* hud, const Verdict& verdict) {
    playSound(verdict.sound);
    // Rises from 40 to 90 above the centre in 1 s, rests for 1 s and fades: gone after 2.3 s
    // unless dismissed sooner.
    const Action life =
        act::sequence({act::easeOut(act::moveBy(1, {0, 50}), 3), act::delay(1), act::fadeOut(0.3f), act::removeSelf()});
    ui::sprite(verdict.picture).scale(2.5f).at(ui::centre(0, 40)).tag(kVerdictTag).run(life).addTo(hud);
}

// Takes down every verdict still showing, and does nothing where there is none.
void dismissVerdict(Node* hud) {
    while (Node* verdict = hud->getChildByTag(kVerdictTag)) verdict->removeFromParent();
}

}  // namespace banners
