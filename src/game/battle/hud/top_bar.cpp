/*
 * Builds the battle's top bar and fills it from the player state. The currency icons are handed to
 * the player state, through which other code such as the stage reward finds them, while the labels
 * stay private to the bar. updateText() rewrites every label and the experience gauge at once, so
 * it has to be called after a change for the bar to show it. releaseIcons() takes the icons back
 * out of the player state.
 */
#include "game/battle/hud/top_bar.h"

#include "game/core/static_class.h"
#include "game/player/data_manager.h"

namespace {

constexpr BoostCountdown::Warnings kExpWarnings{.offline = {"main", 306}, .expired = {"main", 305}};
constexpr Color kLevelColor{0, 240, 255};

Label* addCountBeside(Sprite* icon) {
    // A child of the icon, so the count moves and scales with it.
    return ui::label("", FontSize::Medium).outlined().anchor(ui::kLeft).at(ui::right(3)).addTo(icon);
}

}  // namespace

BattleTopBar::BattleTopBar(Node* screen, std::function<void()> onPause) {
    setPicture("main_top_bg.png");
    ui::sprite("main_top_character_decor.png").at(ui::centre(-106, 10)).addTo(this);
    // The VIP boost is given no warnings of its own; only the experience boost has messages for
    // being offline and for running out.
    m_pVipBoost = BoostCountdown::addTo(this, BoostCountdown::Kind::Vip, screen, {});
    m_pExpBoost = BoostCountdown::addTo(this, BoostCountdown::Kind::Exp, screen, kExpWarnings);
    addCurrencies();
    addExperience();
    m_pPauseBtn =
        ui::button("main_top_pause.png").anchor(ui::kRight).at(ui::right(-11, 4)).onTap(std::move(onPause)).addTo(this);
    // Needs every label and the gauge to exist, so it follows both add methods.
    updateText();
}

void BattleTopBar::addCurrencies() {
    // Anchored at the right, so a longer number grows to the left, toward its icon.
    m_pGoldLabel = ui::label("", FontSize::Medium).anchor(ui::kRight).at(ui::centre(5, 7.5f)).addTo(this);
    m_pDiaLabel = ui::label("", FontSize::Medium).anchor(ui::kRight).at(ui::centre(73, 7.5f)).addTo(this);
    player().setGoldSprite(ui::sprite("popup_top_gold.png").at(ui::centre(-70, 8)).addTo(this));
    player().setDiaSprite(ui::sprite("popup_top_diamond.png").at(ui::centre(35, 8)).addTo(this));
    player().setEnhanceRollSprite(ui::sprite("upgrade.png").at(ui::bottom(-20, 5)).addTo(this));
    player().setSoulStoneSprite(ui::sprite("stone.png").at(ui::bottom(40, 5)).addTo(this));
    // Reads back the icon registered just above, so the setters must run first.
    m_pEnhanceRollLabel = addCountBeside(player().getEnhanceRollSprite());
    m_pSoulStoneLabel = addCountBeside(player().getSoulStoneSprite());
}

void BattleTopBar::addExperience() {
    m_pLevelLabel =
        ui::label("", FontSize::Medium).scaleX(1).color(kLevelColor).anchor(ui::kLeft).at(ui::centre(-118, 5)).addTo(this);
    // Background, gauge and text overlap around one point and are added from back to front.
    ui::sprite("main_top_exp_bg.png").at(ui::centre(31, -4.4f)).addTo(this);
    m_pExpBar = ui::gauge("main_top_exp.png").at(ui::centre(31, -4.4f)).addTo(this);
    m_pExpLabel = ui::label("", FontSize::Tiny).at(ui::centre(31, -4.8f)).addTo(this);
}

void BattleTopBar::updateText() {
    const C_DATA_MANAGER& state = player();
    m_pGoldLabel->setString(withCommas(state.getGold()));
    m_pDiaLabel->setString(withCommas(state.getDia()));
    m_pEnhanceRollLabel->setString("x " + withCommas(state.getEnhanceRoll()));
    m_pSoulStoneLabel->setString("x " + withCommas(state.getSoulStone()));
    m_pLevelLabel->setString(formatText("Lv.%d", state.getLevel()));
    m_pExpLabel->setString(formatText("%s / %s (%.2f%%)", withCommas(state.getNowExp()), withCommas(state.getMaxExp()),
                                      state.getExpPercent()));
    // The gauge takes the same 0 to 100 percentage that the label prints.
    m_pExpBar->setPercentage(state.getExpPercent());
}

void BattleTopBar::releaseIcons() {
    // Being static, this clears whichever icons the player state holds at the time, so it must not
    // run after another bar has registered its own. A currency added to addCurrencies() belongs in
    // this list too.
    for (const Currency currency : {Currency::Gold, Currency::Dia, Currency::EnhanceRoll, Currency::SoulStone}) {
        player().setCurrencyIcon(currency, nullptr);
    }
}
