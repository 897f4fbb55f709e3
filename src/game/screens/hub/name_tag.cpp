/*
 * Fills the hub's name tag from the player state. The constructor makes the labels empty and then
 * has the show methods fill them, so the same methods serve to refresh one part later. Play time
 * has no such method: draw() writes it anew on each pass.
 */
#include "game/screens/hub/name_tag.h"

#include "game/core/static_class.h"
#include "game/player/data_manager.h"
#include "game/screens/hub/doors.h"

namespace {

constexpr TextId kRename{"main", 333};
constexpr TextId kFirstChapter{"episode", 1};
constexpr Color kNameColor{255, 188, 62};

ui::LabelBuilder line(FontSize size, float height) {
    return ui::label("", size).scaleX(1).outlined().at(ui::centre(0, height));
}

}  // namespace

NameTag::NameTag(Node* hub) {
    setPicture("main_tag.png");
    const auto rename = [hub] { doors::open(E_POPUPLIST::ChangeNickName, hub); };
    name_ = line(FontSize::Large, 3.5f).color(kNameColor).addTo(this);
    rename_ =
        ui::button(ui::kRedButton).caption(kRename).scale(0.7f).at(ui::centre(40, 4)).onTop().onTap(rename).addTo(this);
    guild_ = line(FontSize::Medium, 14).addTo(this);
    guildMark_ = ui::sprite("guildmark_001.png").scale(0.5f).addTo(guild_);
    chapter_ = line(FontSize::Small, -8).addTo(this);
    playTime_ = line(FontSize::Small, -18).addTo(this);
    showName();
    showGuild();
    showChapter();
}

void NameTag::showName() {
    constexpr float kRoomBesideButton = 43;
    name_->setString(player().getUserName());
    rename_->setVisible(player().getIsExchangePossibleUserName());
    // The floor of 43 keeps short names from being stretched. Beside the button, a name 86 wide is
    // scaled to 43 / 86 = 0.5, while one 30 wide counts as 43 and stays at 1.
    const float width = std::max(name_->getContentSize().width, kRoomBesideButton);
    name_->setScaleX(rename_->isVisible() ? kRoomBesideButton / width : 1);
}

void NameTag::showGuild() {
    guild_->setString(player().getGuildName());
    guild_->setVisible(!player().getGuildName().empty());
    const int mark = player().getGuildMarkNum();
    // Mark 7 gives guildmark_007.png; at 0 the old picture stays, hidden.
    if (mark > 0) guildMark_->setPicture(formatText("guildmark_%03d.png", mark));
    guildMark_->setVisible(mark > 0);
    // Placed after the text is set, because the mark hangs off the label's left edge.
    guildMark_->setPosition(ui::left(-7).in(guild_));
}

void NameTag::showChapter() {
    chapter_->setString(text(kFirstChapter + player().getEpisodeNum()));
}

void NameTag::draw() {
    playTime_->setString("PlayTime:" + C_STATIC_CLASS::intToTimeFormat1(player().getPlayTime()));
}
