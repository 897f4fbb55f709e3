#include "game/screens/guild/guild_boss_rows.h"

#include "engine/scene/director.h"
#include "game/battle/modes/boss_guild_scene.h"
#include "game/player/data_manager.h"
#include "game/screens/arena/mode_banner.h"
#include "game/screens/guild/guild_results.h"
#include "game/screens/guild/popup_guild_boss_enter.h"
#include "game/ui/message.h"
#include "game/ui/popup_manager.h"

using namespace ui;

namespace {

constexpr TextId kBossRowFirstName{"pop_guild_boss", 1};
constexpr TextId kBossRowFirstDescription{"pop_guild_boss", 6};
constexpr TextId kBossRowEnterCaption{"pop_guild_boss", 15};
constexpr TextId kBossRowRewardsCaption{"pop_guild_boss", 25};
constexpr TextId kBossRowDifficultyCaption{"infinity_stage", 94};
constexpr TextId kBossRowNoEntriesLeft{"main", 115};

constexpr int kBossRowEnterTag = 10;
static_assert(PopupGuildBossEnter::kEnter == guild::kEnterBoss, "the hub enters the battle on the question's yes");
/// The battle pays out one consumable of its own, the boss's, among these.
constexpr int kBossRowFirstBossMaterial = 18;
constexpr int kBossRowCommonMaterial = 8;

}  // namespace

void C_Boss_Guild_Slot::build() {
    const int boss = index();
    picture_ = addModeBanner(background_, {.picture = formatText("ui/boss/guild_%03d.jpg", boss + 1),
                                           .number = boss + 1,
                                           .title = kBossRowFirstName + boss,
                                           .description = kBossRowFirstDescription + boss,
                                           .note = kBossRowRewardsCaption});
    addEnterButton();
    addDifficulty();
    addRewards();
}

void C_Boss_Guild_Slot::addEnterButton() {
    auto* enter = button(kRowBlueButton)
                      .caption(kBossRowEnterCaption, FontSize::Large, 1)
                      .tag(kBossRowEnterTag)
                      .at(centre(77, 22))
                      .onTap([this] { this->enter(); })
                      .addTo(background_);
    count_ = label("", FontSize::Medium).outlined().at(centre(0, -11)).addTo(enter);
    setEnterCountText();
}

void C_Boss_Guild_Slot::addDifficulty() {
    // Only the buttons on it answer.
    auto* plate = button(kRowBlueButton).color(kBlack).noZoom().at(centre(77, -22)).addTo(background_);
    label(text(kBossRowDifficultyCaption, player().getCumulativeResetCount()), FontSize::Large)
        .at(centre(0, 8))
        .addTo(plate);
    auto* box = sprite("popup_top_diamond_bg.png").scale(1.1f).at(centre(0, -6)).addTo(plate);
    box->setScaleX(0.85f);
    difficulty_ = label("", FontSize::Large).at(centre(0, -1)).addTo(box);
    button("skip_reverse.png").scale(0.75f).at(centre(-22, 0)).onTap([this] { lowerDifficulty(); }).addTo(box);
    button("skip.png").scale(0.75f).at(centre(22, 0)).onTap([this] { raiseDifficulty(); }).addTo(box);
    showDifficulty();
}

void C_Boss_Guild_Slot::addRewards() {
    const int materials[] = {kBossRowCommonMaterial, kBossRowFirstBossMaterial + index()};
    for (int place = 0; const int material : materials) {
        auto* square = sprite("item_bg.png").scale(0.5f).at(centre(10 + 22.0f * place++, -27)).addTo(background_);
        sprite("item_line_e.png").addTo(square);
        sprite(formatText("grocery_%03d.png", material)).scale(1.5f).addTo(square);
    }
}

void C_Boss_Guild_Slot::setEnterCountText() {
    count_->setString(formatText("( %d / %d )", player().getBossGuildCount(index()), kDailyEntries));
}

void C_Boss_Guild_Slot::raiseDifficulty() {
    // From the highest it comes round to the first.
    player().setBossGuildDifficulty(index(), +1);
    showDifficulty();
}

void C_Boss_Guild_Slot::lowerDifficulty() {
    if (player().getBossGuildDifficulty(index()) <= 1) return;
    player().setBossGuildDifficulty(index(), -1);
    showDifficulty();
}

void C_Boss_Guild_Slot::showDifficulty() {
    difficulty_->setString(formatText("%d", player().getBossGuildDifficulty(index())));
}

void C_Boss_Guild_Slot::enter() {
    player().setBossGuildNum(index());
    // The question reads the chosen boss as it is built.
    openPopup(E_POPUPLIST::GuildBossEnter, player().getBgLayer(), [](int result) { guild::carryOut(result); });
}

void enterGuildBoss() {
    // Like a tap, an answer given again once the first has asked for the battle begins no second one.
    if (director().isChangingScene()) return;
    const int boss = player().getBossGuildNum();
    // A boss that a tampered save names has no entries either.
    if (const auto words = refusalWords(guildBossRefusal(boss), kBossRowNoEntriesLeft, kBossRowNoEntriesLeft)) {
        return toast(player().getMainSceneLayer(), *words);
    }
    // The guild hub stays until the guild server has recorded the entry: a refusal is told over it.
    startGuildBoss(boss, [] {
        if (Custom_Pop* guild = popups().getCheckPopup()) guild->close();
    });
}
