// The guild hub: the player's guild coins, his guild (or the way to found or find one) above five tabs: the members,
// the applications, the guild bosses, the guild ranking and the guild shop. The server's replies refresh it while it is
// the popup manager's check popup, and its rows' questions come back to popCallback_Ok.
#pragma once

#include <memory>

#include "game/screens/guild/guild_documents.h"
#include "game/ui/tabbed_popup.h"

namespace rankings {
class RankLines;
}
class C_Boss_Guild_Slot;

class PopupGuild final : public TabbedPopup {
public:
    enum GuildTab { kMembersTab, kApplicationsTab, kBossTab, kRankingTab, kShopTab, kTabCount };

    ~PopupGuild() override;

    /// Also shows the ranking's header and hides the guild coins on the ranking tab.
    void setTab(int tab) override;
    /// Shows the held guild information.
    void setUpdate() override;
    void closePopup() override;
    /// Keeps the guild coins current, so that a purchase shows at once.
    void draw() override;

    /// The handler of every question that the hub's rows ask, and of the guild's tutorial: it closes the box, then
    /// carries out the answer.
    void popCallback_Ok(Custom_Pop* box);

    /// The page of a tab, for the rows that other screens put on it.
    RowList* page(int tab) const { return list(tab); }
    /// The bar of the guild's experience in its level, for a test.
    float experiencePercent() const;

private:
    struct Panel;

    void onInit() override;
    void addCoins();
    /// The guild at the top, or the ways to found and find one; and the members' count and order.
    void setMyGuildInfo();
    void addJoinSettings();
    void addNoGuildButtons();
    void addMemberControls();
    void setGuildExpGage();
    /// The five pages, and the lists that the list manager fills.
    void initList();
    void addRanking();
    /// Once the server's ranking has come.
    void updateRankListLevel();
    /// The guild bosses' entries left.
    void updateTime();
    void showRoles(const guild::GuildInfo& guild);
    void showNotice(const std::string& notice);
    /// The guild's name, master and contribution, between the mark and their right edge; after either has changed.
    void fitGuildTexts();
    void showExperience(const guild::GuildInfo& guild);

    // What the panel's buttons do
    void foundGuild();
    void toggleJoinSetting(bool freeJoin);
    void sortMembers();

    Sprite* board_ = nullptr;
    Sprite* base_ = nullptr;
    Sprite* coinPanel_ = nullptr;
    Label* coins_ = nullptr;
    std::unique_ptr<Panel> panel_;
    std::unique_ptr<rankings::RankLines> ranking_;
    std::vector<C_Boss_Guild_Slot*> bossRows_;
    int memberOrder_ = 0;
    /// As the guild information last shown said.
    bool inGuild_ = false;
};
