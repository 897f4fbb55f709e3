#include "game/screens/guild/popup_guild.h"

#include "game/core/static_class.h"
#include "game/online/server_guild_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/guild/guild_list_manager.h"
#include "game/screens/guild/guild_panel.h"
#include "game/screens/guild/guild_results.h"
#include "game/screens/guild/guild_texts.h"
#include "game/screens/rankings/rank_lines.h"

using namespace guild::words;

namespace {

/// The tabs stand under the guild's box, the pages' base under them.
constexpr float kTabsY = -108;
constexpr float kBaseY = -52;
/// A caption longer than this many bytes is drawn smaller.
constexpr std::size_t kLongTabCaption = 10;
constexpr ui::MessageLook kNoMarkLook{.stay = 1.5f};

}  // namespace

PopupGuild::~PopupGuild() = default;

void PopupGuild::onInit() {
    panel_ = std::make_unique<Panel>();
    // The hub's own help lies under the guild page's, which the panel lays over it.
    const auto frame = ui::addLargeFrame(
        this,
        {.title = kTitle, .help = NAMEINFO::kHelpQuestsAndThanks, .base = ui::centre(0, kBaseY), .overHub = true});
    board_ = frame.board;
    base_ = frame.base;
    ui::animateOpening(board_);

    std::vector<Tab> tabs;
    bool longCaptions = false;
    for (int tab = 0; tab < kTabCount; ++tab) {
        tabs.push_back({.caption = kFirstTab + tab, .tutorial = NAMEINFO::kTutorialQuest});
        longCaptions |= text(kFirstTab + tab).size() > kLongTabCaption;
    }
    longCaptions |= text(kApplicantsTab).size() > kLongTabCaption;
    // Only a guild with a mark of its own fights the guild bosses.
    tabs[kBossTab].gate = {.refusal = kNoBossWithoutMark, .look = kNoMarkLook, .isOpen = [] {
                               return guild::GuildInfo::read(guildServer().getJsonGuildInfoRoot()).markSent != 0;
                           }};
    addTabs(frame, std::move(tabs),
            {.stripY = kTabsY, .captionSize = longCaptions ? FontSize::Medium : FontSize::Large});
    setMyGuildInfo();
    inGuild_ = guild::GuildInfo::read(guildServer().getJsonGuildInfoRoot()).inGuild;
    initList();
    addCoins();
    setUpdate();
    guildServer().onPost_Guild_Ranking_List();
}

void PopupGuild::addCoins() {
    coinPanel_ = ui::sprite("popup_top_diamond_bg.png").scale(0.95f).at(ui::top(80, -8)).addTo(base_);
    ui::sprite("popup_top_guild.png").at(ui::left(8)).addTo(coinPanel_);
    coins_ = ui::label(withCommas(player().getGuildCoin()), FontSize::Medium)
                 .anchor(ui::kRight)
                 .at(ui::centre(20))
                 .addTo(coinPanel_);
}

void PopupGuild::draw() {
    coins_->setString(withCommas(player().getGuildCoin()));
    // The server says that there is no application by the recommended guilds that it lists in their place; the page
    // says so above them, where it hides nothing.
    const bool noApplications = currentTab() == kApplicationsTab && guildLists().getGuildRecommendListSize() > 0;
    panel_->noApplications->setVisible(noApplications);
}

void PopupGuild::setTab(int tab) {
    TabbedPopup::setTab(tab);
    // The ranking's header stands where the guild coins, the members' count and their order do. It covers them but
    // for the order button's foot, which showed beneath it and still took taps.
    const bool ranking = tab == kRankingTab;
    ranking_->setVisible(ranking);
    coinPanel_->setVisible(!ranking);
    panel_->memberControls->setVisible(tab == kMembersTab);
}

void PopupGuild::setUpdate() {
    const guild::GuildInfo info = guild::GuildInfo::read(guildServer().getJsonGuildInfoRoot());
    // One who has just joined, by his own tap or by the master's yes, sees his guild, not the page of the guilds that
    // he could join, which is empty now.
    if (info.inGuild && !inGuild_ && currentTab() == kApplicationsTab) setTab(kMembersTab);
    inGuild_ = info.inGuild;
    Panel& panel = *panel_;
    panel.name->setString(info.name);
    panel.level->setString(formatText("Lv.%02d", info.level));
    panel.master->setString(info.master);
    panel.contribution->setString(formatText("%dp", info.contribution));
    showNotice(info.notice);
    showRoles(info);
    panel.mark->setPicture(guild::markPicture(info.mark));
    fitGuildTexts();
    panel.memberCount->setString(text(kMemberCount, info.members, guild::kMemberLimit));
    // A player without a guild reads why the members' page is empty, and one in a guild why the applications' is.
    const bool leads = info.isLedBy(player().getUserName());
    page(kMembersTab)->sayWhenEmpty(info.inGuild ? ui::Text() : ui::Text(kNotInAGuild));
    page(kApplicationsTab)
        ->sayWhenEmpty(!info.inGuild ? ui::Text() : ui::Text(leads ? kNoApplicants : kAlreadyInAGuild));
    panel.freeJoin->setPicture(ui::checkBoxPicture(info.joinFree));
    panel.openJoin->setPicture(ui::checkBoxPicture(info.joinOpen));
    setTabCaption(kApplicationsTab, leads ? kApplicantsTab : kFirstTab + kApplicationsTab);
    showExperience(info);
}

void PopupGuild::popCallback_Ok(Custom_Pop* box) {
    const int result = box->getResult();
    popups().deletePopup(box);
    guild::carryOut(result);
}

void PopupGuild::closePopup() {
    unscheduleAllCallbacks();
    guildLists().deleteAll();
    popups().setCheckPopup(nullptr);
    guildLists().resetAllGuildScrollView();
    TabbedPopup::closePopup();
}
