// The guild hub's upper part: the player's guild, with its experience and the master's settings, or the ways to found
// and to find one; and above the pages, the members' count and the button that orders them.
#include "game/screens/guild/guild_panel.h"
#include "game/core/static_class.h"
#include "game/online/server_guild_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/guild/guild_experience.h"
#include "game/screens/guild/guild_list_manager.h"
#include "game/screens/guild/guild_texts.h"
#include "game/screens/hub/doors.h"
#include "game/ui/check_box.h"
#include "game/ui/label_room.h"
#include "game/ui/message.h"

using namespace guild::words;

namespace {

constexpr Color kGuildNameColor{200, 125, 46};
constexpr Color kSettingOn{255, 250, 230};
constexpr Color kSettingOff = ui::kBeige;
constexpr Color kContributionGreen{100, 255, 100};
/// Under the title's divider, and clear of the help and close buttons on its right; its foot stays where it was.
constexpr Size kPanelSize{230, 48};
constexpr Size kPanelHalf{110, 42};
constexpr float kPanelY = 152;
constexpr float kMarkScale = 1.6f;
constexpr float kMarkX = -88;
/// The right edge of the guild's name, master and contribution, in the panel's left half; their left edge keeps this
/// far from the mark.
constexpr float kGuildTextsX = -6;
constexpr float kGuildTextsGap = 2;
/// The notice's box stands 10 into the panel's right half, whose dark box ends 111 from the middle, and above the join
/// settings.
constexpr Size kNoticeBox{101, 20};
/// The price on the button, as the manager takes it.
const std::string kFoundingPrice = std::to_string(C_SERVER_GUILD_MANAGER::kFoundingPrice);

/// The price of a new guild, on its button, for a player who has not enough.
constexpr ui::MessageLook kPriceRefusal{.stay = 1.5f};

void openIfThere(E_POPUPLIST popup, Node* over) {
    if (doors::leadsTo(popup, over)) ui::openPopup(popup, over);
}

}  // namespace

void PopupGuild::setMyGuildInfo() {
    const guild::GuildInfo info = guild::GuildInfo::read(guildServer().getJsonGuildInfoRoot());
    Panel& panel = *panel_;
    panel.guild = ui::shade(kPanelSize).opacity(100).at(ui::centre(0, kPanelY)).addTo(board_);
    for (const float x : {-56.f, 56.f}) ui::shade(kPanelHalf).opacity(200).at(ui::centre(x, 0)).addTo(panel.guild);

    // A little smaller than the 1.75 of old, to stand whole in the box under the title's divider.
    panel.mark = ui::button("main_middle_guild.png")
                     .scale(kMarkScale)
                     .grey()
                     .at(ui::centre(kMarkX, 0))
                     .onTap([this] { openIfThere(E_POPUPLIST::GuildMark, this); })
                     .addTo(panel.guild);
    panel.mark->setTouchEnabled(false);
    panel.level = ui::label(formatText("Lv.%02d", info.level), FontSize::Medium)
                      .outlined()
                      .at(ui::centre(kMarkX, -18.5f))
                      .addTo(panel.guild);
    const auto guildText = [&panel](const std::string& words, Color color, float y) {
        return ui::label(words, FontSize::Medium)
            .color(color)
            .outlined()
            .anchor(ui::kRight)
            .at(ui::centre(kGuildTextsX, y))
            .addTo(panel.guild);
    };
    panel.name = guildText(info.name, kGuildNameColor, 10);
    panel.master = guildText(info.master, kWhite, -2);
    panel.contribution = guildText(formatText("%dp", info.contribution), kContributionGreen, -14);

    auto* caption = ui::label(kNoticeCaption, FontSize::Medium).at(ui::centre(56, 17)).addTo(panel.guild);
    panel.editNotice = ui::button("popup_edit.png")
                           .scale(0.6f)
                           .hidden()
                           .at(ui::right(7))
                           .onTap([this] { openIfThere(E_POPUPLIST::GuildNotice, this); })
                           .addTo(caption);
    panel.editNotice->setPositionX(caption->getContentSize().width + 7 +
                                   panel.editNotice->getContentSize().width * 0.3f);
    // The hub's first refresh, which follows at once, writes the notice and fits the guild's texts.
    panel.notice = ui::linesBox(kNoticeBox, FontSize::Small);
    ui::place(panel.notice.box).anchor(ui::kTopLeft).onTop().at(ui::centre(10, 10)).addTo(panel.guild);
    // Over the hub's own help, in the same place: this one is the one tapped.
    ui::button(ui::kHelpButton)
        .at(ui::topRight(-42, -26))
        .onTap([] { ui::openHelp(NAMEINFO::kHelpGuild); })
        .addTo(board_);
    addJoinSettings();
    setGuildExpGage();
    addNoGuildButtons();
    addMemberControls();
}

void PopupGuild::addJoinSettings() {
    const guild::GuildInfo info = guild::GuildInfo::read(guildServer().getJsonGuildInfoRoot());
    Panel& panel = *panel_;
    const auto setting = [this, &panel](bool on, bool freeJoin, TextId words, float x, Label*& caption) {
        caption = ui::label(words, FontSize::Small)
                      .color(kSettingOff)
                      .outlined()
                      .anchor(ui::kLeft)
                      .fit(38)
                      .at(ui::centre(x + 10, -17))
                      .addTo(panel.guild);
        return ui::button(ui::checkBoxPicture(on))
            .scale(0.75f)
            .at(ui::centre(x, -17))
            .onTap([this, freeJoin] { toggleJoinSetting(freeJoin); })
            .addTo(panel.guild);
    };
    panel.freeJoin = setting(info.joinFree, true, kFreeJoin, 15, panel.freeJoinCaption);
    panel.openJoin = setting(info.joinOpen, false, kOpenJoin, 65, panel.openJoinCaption);
}

void PopupGuild::addNoGuildButtons() {
    Panel& panel = *panel_;
    panel.found = ui::button("main_middle_tower.png")
                      .scale(1.2f)
                      .hidden()
                      .at(ui::centre(-55, 156))
                      .onTap([this] { foundGuild(); })
                      .addTo(board_);
    ui::label(kFound, FontSize::Medium).outlined().fit(60).at(ui::centre(0, 5)).addTo(panel.found);
    auto* price = ui::label(kFoundingPrice, FontSize::Medium)
                      .outlined()
                      .anchor(ui::kLeft)
                      .at(ui::centre(-1, -6))
                      .addTo(panel.found);
    ui::sprite("popup_top_diamond.png").scale(0.5f).anchor(ui::kRight).at(ui::left(-1)).addTo(price);
    panel.search = ui::button("main_middle_pvp.png")
                       .scale(1.2f)
                       .hidden()
                       .at(ui::centre(55, 156))
                       .onTap([this] { openIfThere(E_POPUPLIST::GuildSearchJoin, this); })
                       .addTo(board_);
    ui::label(kSearch, FontSize::Medium).outlined().fit(60).addTo(panel.search);
}

void PopupGuild::addMemberControls() {
    Panel& panel = *panel_;
    panel.memberControls = ui::place(Node::create()).at(ui::top(0, -8)).addTo(base_);
    panel.memberCount = ui::label(text(kMemberCount, 0, guild::kMemberLimit), FontSize::Medium)
                            .color(kGuildNameColor)
                            .outlined()
                            .anchor(ui::kLeft)
                            .at({-108, -1})
                            .addTo(panel.memberControls);
    auto* sort = ui::button(ui::kYesButton)
                     .scale(0.75f)
                     .at({25, 0})
                     .onTap([this] { sortMembers(); })
                     .addTo(panel.memberControls);
    panel.sortCaption = ui::label(kFirstSort, FontSize::Large).outlined().fit(46).addTo(sort);
    // Where the members' count stands, clear of the guild coins on the right.
    constexpr float kNoApplicationsWidth = 136;
    panel.noApplications = ui::label(kNoApplications, FontSize::Medium)
                               .color(kGuildNameColor)
                               .outlined()
                               .anchor(ui::kLeft)
                               .fit(kNoApplicationsWidth)
                               .hidden()
                               .at(ui::top(-108, -7))
                               .addTo(base_);
}

void PopupGuild::setGuildExpGage() {
    Panel& panel = *panel_;
    // Under the box of the guild, above the tabs.
    constexpr float kBarY = -28;
    ui::sprite("main_top_exp_bg.png").at(ui::centre(0, kBarY)).addTo(panel.guild);
    panel.experience = ui::gauge("main_top_exp.png").at(ui::centre(0, kBarY)).addTo(panel.guild);
    panel.experienceWords =
        ui::label("", FontSize::Small).outlined().at(ui::centre(0, kBarY - 0.5f)).addTo(panel.guild);
    showExperience(guild::GuildInfo::read(guildServer().getJsonGuildInfoRoot()));
}

void PopupGuild::showExperience(const guild::GuildInfo& info) {
    const guild::LevelProgress progress = guild::levelProgress(info.level, info.experience);
    panel_->experienceWords->setString(formatText(
        "%s / %s (%.2f%%)", C_STATIC_CLASS::insert_separator(std::to_string(progress.gained)),
        C_STATIC_CLASS::insert_separator(std::to_string(progress.span)), static_cast<double>(progress.percent)));
    panel_->experience->setPercentage(progress.percent);
}

float PopupGuild::experiencePercent() const {
    return panel_->experience->getPercentage();
}

void PopupGuild::showNotice(const std::string& notice) {
    panel_->notice.lines->setString(notice);
    ui::keepWithin(panel_->notice);
}

void PopupGuild::fitGuildTexts() {
    Panel& panel = *panel_;
    const float markRight = kMarkX + panel.mark->getContentSize().width * kMarkScale / 2;
    const float room = kGuildTextsX - markRight - kGuildTextsGap;
    for (Label* words : {panel.name, panel.master, panel.contribution}) ui::keepWithin(words, room);
}

void PopupGuild::showRoles(const guild::GuildInfo& info) {
    Panel& panel = *panel_;
    const bool leads = info.inGuild && info.isLedBy(player().getUserName());
    panel.found->setVisible(!info.inGuild);
    panel.search->setVisible(!info.inGuild);
    panel.guild->setVisible(info.inGuild);
    panel.mark->setGray(!info.inGuild);
    panel.mark->setTouchEnabled(leads);
    if (!info.inGuild) return;

    for (Node* masterOnly : {static_cast<Node*>(panel.editNotice), static_cast<Node*>(panel.freeJoin),
                             static_cast<Node*>(panel.openJoin)}) {
        masterOnly->setVisible(leads);
    }
    // A member reads the settings by their captions' colour alone.
    panel.freeJoinCaption->setColor(!leads && info.joinFree ? kSettingOn : kSettingOff);
    panel.openJoinCaption->setColor(!leads && info.joinOpen ? kSettingOn : kSettingOff);
}

void PopupGuild::foundGuild() {
    // A founding owed holds its diamonds already: the same name asked again is that founding, sent again.
    const double forFounding =
        player().getDia() + battle_in_play::heldOf(Currency::Dia, battle_in_play::Mode::GuildFounding);
    if (forFounding < C_SERVER_GUILD_MANAGER::kFoundingPrice) {
        return ui::toast(player().getMainSceneLayer(), kTooFewDia, kPriceRefusal);
    }
    // The dia are held while the founding is owed, and taken when the server accepts the name.
    openIfThere(E_POPUPLIST::GuildMake, this);
}

void PopupGuild::toggleJoinSetting(bool freeJoin) {
    const guild::GuildInfo info = guild::GuildInfo::read(guildServer().getJsonGuildInfoRoot());
    // From what the server last said, so that two quick taps ask for the same change.
    const bool joinFree = freeJoin ? !info.joinFree : info.joinFree;
    const bool joinOpen = freeJoin ? info.joinOpen : !info.joinOpen;
    (freeJoin ? panel_->freeJoin : panel_->openJoin)->setPicture(ui::checkBoxPicture(freeJoin ? joinFree : joinOpen));
    guildServer().onPost_Guild_Setting_Update(joinFree, joinOpen);
}

void PopupGuild::sortMembers() {
    memberOrder_ = (memberOrder_ + 1) % C_GUILD_MGR::kOrderCount;
    guildLists().sortGuildMemberSlot(memberOrder_);
    guildLists().resetGuildMemberPosition();
    panel_->sortCaption->setString(text(kFirstSort + memberOrder_));
}
