/*
 * Builds one button for each potion kind and keeps its count, buff icon and countdown in step with
 * the party. A press and the automatic mode both end in `showDrunk`, which rewrites the count and
 * sparks the button; only a press shows a message and dismisses the hint. The countdowns move only
 * when `showBuffs` is called.
 */
#include "game/battle/hud/potion_row.h"

#include "game/ui/effects.h"
#include "game/ui/message.h"

namespace {

constexpr TextId kFirstDrunk{"main", 107};
constexpr TextId kNoneLeft{"main", 113};
constexpr int kFirstBuff = NAMEINFO::kPotionAccuracy;
constexpr ui::MessageLook kOverTheRow{.at = ui::bottom(0, 25), .box = {160, 30}, .stay = 0.5f, .fontSize = 9};

}  // namespace

PotionRow::PotionRow(Node* screen, Party& party) : m_pScreen(screen), m_party(party) {
    for (int kind = 0; kind < NAMEINFO::kPotionCount; ++kind) addPlace(kind);
}

void PotionRow::addPlace(int kind) {
    Place& place = m_places[kind];
    const std::string picture = formatText("button_%02d.png", kind);
    const auto column = static_cast<float>(kind);
    // The buttons stand 45 apart: kind 0 at -112, kind 5 at 113.
    auto* back = ui::sprite("main_button_bg.png").anchor(ui::kBottom).at(ui::bottom(45 * column - 112)).addTo(this);
    place.button = ui::button(picture).onTap([this, kind] { press(kind); }).addTo(back);
    ui::sprite("main_button_decor.png").addTo(back);
    place.count = ui::bitmapLabel(std::to_string(m_party.bag().count(kind))).at(ui::centre(-12, 12)).addTo(back);
    // The kinds below `kFirstBuff` keep null buff pointers, so `showBuffs` must start its loop at
    // the same kind.
    if (kind < kFirstBuff) return;
    place.buffIcon =
        ui::sprite(picture).scale(0.5f).at(ui::top(20 * (column - kFirstBuff) - 120, -65)).hidden().addTo(this);
    place.buffShade = ui::shade({40, 12}).opacity(190).hidden().addTo(place.button);
    place.buffTime = ui::bitmapLabel("").addTo(place.buffShade);
}

void PotionRow::autoPotion(bool sparesHp) {
    m_party.autoPotion(sparesHp, [this](int kind) { showDrunk(kind); });
}

void PotionRow::showBuffs() {
    for (int kind = kFirstBuff; kind < NAMEINFO::kPotionCount; ++kind) {
        const PotionBuff buff = PotionBuff::of(kind, *m_party.hero());
        Place& place = m_places[kind];
        place.buffIcon->setVisible(buff.running);
        place.buffShade->setVisible(buff.running);
        if (buff.running) place.buffTimeText.show(*place.buffTime, buff.secondsLeft);
    }
}

void PotionRow::lock() {
    for (Place& place : m_places) place.button->setTouchEnabled(false);
}

void PotionRow::showHints() {
    for (Place& place : m_places) place.mark.pointAt(place.button, this);
}

void PotionRow::press(int kind) {
    if (!drink(kind)) return ui::toast(m_pScreen, kNoneLeft, kOverTheRow);
    // The messages lie in the order of the kinds: kind 5 takes text 112, just before `kNoneLeft`.
    ui::toast(m_pScreen, kFirstDrunk + kind, kOverTheRow);
    m_places[kind].mark.dismiss();
}

bool PotionRow::drink(int kind) {
    // Without a hero the bag is not touched, and `press` answers as it does when the bag refuses.
    if (!m_party.hero() || !m_party.bag().drink(kind, *m_party.hero())) return false;
    showDrunk(kind);
    return true;
}

void PotionRow::showDrunk(int kind) {
    m_places[kind].count->setString(std::to_string(m_party.bag().count(kind)));
    setPotionParticle(m_places[kind].button);
}

void PotionRow::setPotionParticle(C_Button* button) {
    ui::gainSparks().addUnlessSavingBattery(button);
}
