/*
 * Builds the top bar once and afterwards only refreshes its texts. addTo creates the children,
 * fills them through updateText and then hangs the bar on its parent. updateText reads every
 * figure from the player into one Readings, compares it with shown_, and lets show rewrite the
 * labels whose figures differ. onEnter hands the four currency icons to the player, and
 * releaseIcons replaces them with null.
 */
#include "game/ui/status_bar.h"

#include "game/core/static_class.h"
#include "game/player/data_manager.h"
#include "game/ui/band.h"
#include "game/ui/label_room.h"

namespace {

constexpr Color kLevelColor{0, 240, 255};

// Starts empty, as updateText supplies the words.
ui::LabelBuilder amount() {
    return ui::label("", FontSize::Medium);
}

/// Long amounts are narrowed, so that they stay clear of the icons.
void showAmount(Label* label, const std::string& words, float room) {
    label->setString(words);
    ui::keepWithin(label, room);
}

}  // namespace

StatusBar* StatusBar::addTo(Node* parent, Node* screen, BoostCountdown::Warnings expWarnings) {
    auto* bar = make<StatusBar>();
    bar->setPicture("main_top_bg.png");
    ui::addBand(bar, "main_top_band.png");
    ui::sprite("main_top_character_decor.png").at(ui::centre(-106, 10)).addTo(bar);
    bar->vip_ = BoostCountdown::addTo(bar, BoostKind::Vip, screen, {});
    bar->exp_ = BoostCountdown::addTo(bar, BoostKind::Exp, screen, expWarnings);
    bar->addCurrencies();
    bar->addExperience();
    // Writes through the label pointers, so it must follow addCurrencies and addExperience.
    bar->updateText();
    // The bar joins its parent last, because onEnter hands over icons that must exist by then.
    return ui::place(bar).anchor(ui::kTop).at(ui::top()).addTo(parent);
}

void StatusBar::addCurrencies() {
    // The amount ends at 5 and its icon is centred at -70, 75 apart; the room of 66 that show
    // grants leaves 9 for the icon's half. For the diamonds it is 73 - 35 = 38, less 30, which
    // leaves 8.
    gold_ = amount().anchor(ui::kRight).at(ui::centre(5, 7.5f)).addTo(this);
    diamonds_ = amount().anchor(ui::kRight).at(ui::centre(73, 7.5f)).addTo(this);
    goldIcon_ = ui::sprite("popup_top_gold.png").at(ui::centre(-70, 8)).addTo(this);
    diamondIcon_ = ui::sprite("popup_top_diamond.png").at(ui::centre(35, 8)).addTo(this);
    enhanceRollIcon_ = ui::sprite("upgrade.png").at(ui::bottom(-20, 5)).addTo(this);
    soulStoneIcon_ = ui::sprite("stone.png").at(ui::bottom(40, 5)).addTo(this);
    // These two amounts are children of their icons, so the icons have to be made first, and the
    // amounts move and scale with them.
    enhanceRolls_ = amount().outlined().anchor(ui::kLeft).at(ui::right(3)).addTo(enhanceRollIcon_);
    soulStones_ = amount().outlined().anchor(ui::kLeft).at(ui::right(3)).addTo(soulStoneIcon_);
}

void StatusBar::addExperience() {
    // The scale of 1 undoes the language's narrowing for the level.
    level_ = amount().scaleX(1).color(kLevelColor).anchor(ui::kLeft).at(ui::centre(-118, 5)).addTo(this);
    ui::sprite("main_top_exp_bg.png").at(ui::centre(31, -4.4f)).addTo(this);
    experienceBar_ = ui::gauge("main_top_exp.png").at(ui::centre(31, -4.4f)).addTo(this);
    experience_ = ui::label("", FontSize::Tiny).at(ui::centre(31, -4.8f)).addTo(this);
}

// Each call adds another button at the same spot; an earlier one is not replaced.
C_Button* StatusBar::addCornerButton(const std::string& picture, std::function<void()> onTap) {
    return ui::button(picture).anchor(ui::kRight).at(ui::right(-11, 4)).onTap(std::move(onTap)).addTo(this);
}

void StatusBar::updateText() {
    const C_DATA_MANAGER& state = player();
    const Readings readings{.gold = state.shown(Currency::Gold),
                            .diamonds = state.shown(Currency::Dia),
                            .enhanceRolls = state.shown(Currency::EnhanceRoll),
                            .soulStones = state.shown(Currency::SoulStone),
                            .level = state.shownLevel(),
                            .experience = state.shownNowExp(),
                            .nextLevelAt = state.shownMaxExp(),
                            .percent = state.shownExpPercent()};
    // An empty shown_ equals no readings, so the first call always writes the labels.
    if (shown_ == readings) return;
    // show compares against shown_, so the new readings may be stored only afterwards; stored
    // earlier, they would make every label seem unchanged.
    show(readings);
    shown_ = readings;
}

/// Each label is made again only when what it shows has changed: a kill changes the gold and the experience alone.
void StatusBar::show(const Readings& readings) {
    // Takes a pointer to any field of Readings, whatever its type, and reports all of them as
    // changed while nothing has been shown yet.
    const auto changed = [&](auto Readings::*reading) { return !shown_ || (*shown_).*reading != readings.*reading; };
    if (changed(&Readings::gold)) showAmount(gold_, withCommas(readings.gold), 66);
    if (changed(&Readings::diamonds)) showAmount(diamonds_, withCommas(readings.diamonds), 30);
    if (changed(&Readings::enhanceRolls)) showAmount(enhanceRolls_, "x " + withCommas(readings.enhanceRolls), 45);
    if (changed(&Readings::soulStones)) showAmount(soulStones_, "x " + withCommas(readings.soulStones), 82);
    if (changed(&Readings::level)) level_->setString(formatText("Lv.%d", readings.level));
    // Three figures share one label, as in "50 / 200 (25.00%)", so a change in one of them
    // rewrites the whole text.
    if (changed(&Readings::experience) || changed(&Readings::nextLevelAt) || changed(&Readings::percent)) {
        experience_->setString(formatText("%s / %s (%.2f%%)", withCommas(readings.experience),
                                          withCommas(readings.nextLevelAt), readings.percent));
        experienceBar_->setPercentage(readings.percent);
    }
}

void StatusBar::onEnter() {
    player().setGoldSprite(goldIcon_);
    player().setDiaSprite(diamondIcon_);
    player().setEnhanceRollSprite(enhanceRollIcon_);
    player().setSoulStoneSprite(soulStoneIcon_);
}

void StatusBar::releaseIcons() {
    for (const Currency currency : {Currency::Gold, Currency::Dia, Currency::EnhanceRoll, Currency::SoulStone}) {
        player().setCurrencyIcon(currency, nullptr);
    }
}
