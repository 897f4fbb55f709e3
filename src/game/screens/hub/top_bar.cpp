#include "game/screens/hub/top_bar.h"

#include "game/core/build_settings.h"
#include "game/core/static_class.h"
#include "game/player/data_manager.h"
#include "game/screens/hub/doors.h"

namespace {

constexpr TextId kTicketDaysLeft{"pop_ticket", 10};
constexpr Color kLevelColor{0, 240, 255};

ui::ButtonBuilder plusButton(float x) {
    return ui::button("main_top_plus.png").at(ui::centre(x, 8));
}

ui::LabelBuilder amount(float endX) {
    return ui::label("", FontSize::Medium).anchor(ui::kRight).at(ui::centre(endX, 7.5f));
}

}  // namespace

HubTopBar::HubTopBar(Hub* hub) : hub_(hub) {
    bar_ = ui::sprite("main_top_bg.png").anchor(ui::kTop).at(ui::top()).addTo(this);
    ui::sprite("main_top_character_decor.png").at(ui::centre(-106, 10)).addTo(bar_);
    vip_ = BoostCountdown::addTo(bar_, BoostCountdown::Kind::Vip, hub, {});
    exp_ = BoostCountdown::addTo(bar_, BoostCountdown::Kind::Exp, hub, {});
    addPurse();
    const auto openOptions = [hub] { doors::open(E_POPUPLIST::Option, hub); };
    ui::button("main_top_option.png").anchor(ui::kRight).at(ui::right(-11, 4)).onTap(openOptions).addTo(bar_);
    addExperience();
    enhanceRolls_ = addCounter(Currency::EnhanceRoll, "upgrade.png", -20);
    soulStones_ = addCounter(Currency::SoulStone, "stone.png", 40);
    nameTag_ = ui::place(make<NameTag>(hub)).at(ui::bottom(0, -25)).addTo(bar_);
    addGoldTicket();

    updateText();
    schedule(&HubTopBar::updateText, 1);
}

void HubTopBar::addPurse() {
    gold_ = amount(5).scaleX(0.95f).addTo(bar_);
    player().setGoldSprite(ui::sprite("popup_top_gold.png").at(ui::centre(-70, 8)).addTo(bar_));
    plusButton(16).onTap([] { ui::openShop(kShopGold); }).addTo(bar_);
    if (buildSettings::isTestMode()) plusButton(30).onTap([this] { hub_->onKeyReleased(Key::Back); }).addTo(bar_);

    diamonds_ = amount(73).addTo(bar_);
    player().setDiaSprite(ui::sprite("popup_top_diamond.png").at(ui::centre(35, 8)).addTo(bar_));
    plusButton(84).onTap([] { ui::openShop(kShopDiamonds); }).addTo(bar_);
}

void HubTopBar::addExperience() {
    level_ = ui::label("", FontSize::Medium)
                 .scaleX(1)
                 .color(kLevelColor)
                 .anchor(ui::kLeft)
                 .at(ui::centre(-118, 5))
                 .addTo(bar_);
    ui::sprite("main_top_exp_bg.png").at(ui::centre(31, -4.4f)).addTo(bar_);
    experienceBar_ = ui::gauge("main_top_exp.png").at(ui::centre(31, -4.4f)).addTo(bar_);
    experience_ = ui::label("", FontSize::Tiny).at(ui::centre(31, -4.8f)).addTo(bar_);
}

Label* HubTopBar::addCounter(Currency currency, const std::string& icon, float x) {
    Sprite* sprite = ui::sprite(icon).at(ui::bottom(x, 5)).addTo(bar_);
    player().setCurrencyIcon(currency, sprite);
    return ui::label("", FontSize::Medium).outlined().anchor(ui::kLeft).at(ui::right(3)).addTo(sprite);
}

void HubTopBar::addGoldTicket() {
    const auto openTicket = [this] { doors::open(E_POPUPLIST::Ticket, hub_); };
    ticket_ = ui::button("vip_02.png")
                  .caption("", FontSize::Small, -5)
                  .at(ui::bottom(-50, -26))
                  .onTap(openTicket)
                  .addTo(bar_);
}

void HubTopBar::updateText() {
    const auto& hero = player();
    gold_->setString(withCommas(hero.getGold1()));
    diamonds_->setString(withCommas(hero.getDia()));
    soulStones_->setString("x " + withCommas(hero.getSoulStone()));
    enhanceRolls_->setString("x " + withCommas(hero.getEnhanceRoll()));
    level_->setString(formatText("Lv.%d", hero.getLevel()));
    experience_->setString(formatText("%s / %s (%.2f%%)", withCommas(hero.getNowExp1()), withCommas(hero.getMaxExp()),
                                      hero.getExpPercent()));
    experienceBar_->setPercentage(hero.getExpPercent());
    nameTag_->showName();
    showGoldTicket();
}

void HubTopBar::showGoldTicket() {
    const int days = player().getGoldticketRemainingDays();
    ticket_->setVisible(days > 0);
    if (days > 0) ticket_->getTitleLabel()->setString(text(kTicketDaysLeft, days));
}
