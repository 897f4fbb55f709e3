/*
 * Lays out the ways into battle around the stats and gauges, and refills the figures from the
 * player state on refresh. Each way in checks its own condition first, then sends its server
 * requests. Bosses and infinity open a popup routed through the hub, whose results start the
 * battle or reset the run, while a duel opens nothing here and waits for a reply.
 */
#include "game/screens/hub/mode_column.h"

#include "game/core/build_settings.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/hub/doors.h"
#include "game/ui/effects.h"
#include "game/ui/message.h"

namespace {

constexpr TextId kBosses{"main", 11};
constexpr TextId kPvp{"main", 12};
constexpr TextId kTooHeavy{"main", 41};
constexpr TextId kStart{"main", 94};
constexpr TextId kPvpLocked{"main", 171};

}  // namespace

// Both opening the infinity popup and starting its battle call this, so potions packed in between
// are weighed too.
bool checkPotionWeight(Node* hub) {
    const bool carried = player().isBattleOk();
    if (!carried) ui::toast(hub, kTooHeavy);
    return carried;
}

ModeColumn::ModeColumn(Hub* hub) : hub_(hub) {
    addModeButtons();
    stats_ = ui::place(make<StatGrid>(hub, GridStats::ofPlayer())).at(ui::bottom(0, 94)).addTo(this);
    vitals_ = ui::place(make<VitalsBar>()).at(ui::bottom(0, 148)).addTo(this);
    // Must follow the creation of vitals_, since the button and its decoration are added to that
    // bar.
    addStartButton();
    if (buildSettings::isTestMode()) {
        ui::label("TEST_MODE", FontSize::Title).color({255, 0, 0}).outlined().at(ui::bottom(0, 170)).addTo(this);
    }
}

void ModeColumn::addModeButtons() {
    const auto add = [this](const char* picture, TextId caption, float x, std::function<void()> action) {
        return ui::button(picture)
            .caption(caption, FontSize::Large, -2)
            .at(ui::bottom(x, 180))
            .onTap(std::move(action))
            .addTo(this);
    };
    add("main_middle_tower.png", kBosses, -88, [this] { openBosses(); });
    add("main_middle_pvp.png", kPvp, 88, [this] { findOpponent(); })->getTitleLabel()->setOpacity(180);
}

void ModeColumn::addStartButton() {
    ui::sprite("main_start_decor.png").scale(0.6f).opacity(155).addTo(vitals_);
    auto* start = ui::button("main_start_btn.png")
                      .scale(0.5f)
                      .at(ui::centre(0, 6))
                      .onTap([this] { openInfinity(); })
                      .addTo(vitals_);
    ui::particles("images/effects/level_up.plist").endless().speed(0.1f).scale(0.4f).addUnlessSavingBattery(start);
    ui::label(kStart, FontSize::Title).outlined().at(ui::centre(0, -20)).addTo(start);
    stage_ = ui::label("", FontSize::Huge).outlined().at(ui::centre(0, -38)).addTo(start);
}

// Each gauge gets the same value twice, as current and as full, so it shows full in the hub. The
// stage is padded to two digits: 7 reads "- 07 -".
void ModeColumn::refresh() {
    vitals_->showHp(player().getHp(), player().getHp());
    vitals_->showMp(player().getMp(), player().getMp());
    stats_->show(GridStats::ofPlayer());
    stage_->setString(formatText("- %02d -", player().getStageInfinityNum()));
}

void ModeColumn::openBosses() {
    // Comes before the requests, and also ensures that there is a popup whose tab can be set
    // below.
    if (!doors::leadsTo(E_POPUPLIST::Boss, hub_)) return;
    gameServer().onPostWeekInfo();
    gameServer().onPostPvpResetDate(hub_);
    Custom_Pop* bosses = hub_->route(ui::openPopup(E_POPUPLIST::Boss, hub_));
    bosses->setTab(0);
    popups().setCheckPopup(bosses);
}

// The reply that brings the opponent opens the competition.
void ModeColumn::findOpponent() {
    if (player().getLevel() < kPvpLevel) return ui::toast(hub_, kPvpLocked);
    // Nothing is opened here, yet the check comes first so that no opponent is sought for a popup
    // that does not exist.
    if (!doors::leadsTo(E_POPUPLIST::Competition, hub_)) return;
    gameServer().onPostMyPvpInfo(hub_);

    const std::string& last = player().getLatestPvpUserName();
    // Must be worked out before the next line lowers the flag it reads. With the flag down and a
    // real name stored, the Init request goes out; after a duel, or with the name empty or
    // missing, the other one does.
    const bool lastOneWaits = !player().getIsPvpBattle() && !last.empty() && last != C_JSON_MGR::kMissingText;
    player().setIsPvpBattle(false);
    lastOneWaits ? gameServer().onPostPvpUserInfoInit(hub_) : gameServer().onPostPvpUserInfo(hub_);
}

void ModeColumn::openInfinity() {
    // Stops an overloaded hero before the server is called or the popup opens.
    if (!checkPotionWeight(hub_)) return;
    gameServer().onHttpPost();
    hub_->route(doors::open(E_POPUPLIST::Infinity, hub_));
}
