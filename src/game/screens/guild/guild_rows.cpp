/*
 * Lays out the rows of the hub's lists from entries that are filled beforehand. Each build() turns
 * its entry into a Card, has addCard() draw the picture, the level plate and the texts, and then
 * puts its buttons on the same background. Joining, withdrawing, accepting and declining post to
 * the guild server on the tap. A member row's actions go through askFirst() instead, whose dialog
 * hands the answer to guild::carryOut(); that reads the member to act on from guildLists(), so the
 * row has to be selected before the question opens.
 */
#include "game/screens/guild/guild_rows.h"

#include "game/core/static_class.h"
#include "game/online/server_guild_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/guild/guild_list_manager.h"
#include "game/screens/guild/guild_results.h"
#include "game/screens/guild/guild_texts.h"
#include "game/screens/hub/doors.h"
#include "game/ui/dialog.h"
#include "game/ui/label_room.h"

using namespace guild::words;

namespace {

constexpr Color kPowerColor = ui::kBeige;
constexpr Color kContributionColor{100, 255, 100};
constexpr Color kTimeColor{225, 198, 73};
constexpr Color kJoinFreeColor{255, 210, 0};
/// The middle texts start here, from the card's centre, and stop short of the buttons.
constexpr float kTextX = -58;
// The texts start at -58, so 70 takes them to 12, short of the action buttons centred at 33. The
// full width of 112 would take them to 54, underneath those buttons.
constexpr float kTextWidthBesideActions = 70;
/// The button at the right, and the two smaller ones of the master's actions beside it.
constexpr Vec2 kRightButton{81, 0};
constexpr float kActionX = 33;
constexpr float kActionLift = 13;
constexpr float kActionScale = 0.75f;

std::string separated(int amount) {
    return C_STATIC_CLASS::insert_separator(std::to_string(amount));
}

std::string captioned(TextId caption, const std::string& value) {
    return formatText("%s : %s", text(caption), value);
}

/// What the player's rows show of him: his figure, his power, when he applied.
GuildCard::Card playerCard(const guild::ApplicantEntry& player) {
    // `second` stays empty here because the two callers differ in it: an application names the
    // guild it went to, an applicant's row just says that he applied.
    return {.picture = guild::costumePicture(player.costumeType, player.costume),
            .level = player.level,
            .name = player.name,
            .first = captioned(kPower, separated(player.powerMax)),
            .time = player.joinTime};
}

}  // namespace

void GuildCard::addCard(const Card& card) {
    if (!card.picture.empty()) {
        ui::sprite(card.picture).scale(card.pictureScale).at(ui::left(24)).addTo(background_);
    }
    Sprite* bar = addNameBar();
    ui::label(formatText("Lv.%d", card.level), FontSize::Medium).outlined().at(ui::centre(0, -1)).addTo(bar);
    ui::label(card.name, FontSize::Large)
        .anchor(ui::kLeft)
        .fit(card.textWidth)
        .at(ui::centre(kTextX, 11))
        .addTo(background_);
    // The lines hang from their tops nine units apart: 4, -5, and then the time at -14 in
    // addTime(). The label comes back unattached, so each call has to add it to the background
    // itself.
    const auto line = [this, &card](const std::string& words, FontSize size, Color color, float y) {
        return ui::label(words, size).color(color).anchor(ui::kTopLeft).fit(card.textWidth).at(ui::centre(kTextX, y));
    };
    line(card.first, FontSize::Medium, kPowerColor, 4).addTo(background_);
    line(card.second, FontSize::Medium, kContributionColor, -5).addTo(background_);
    addTime(card.time, card.textWidth);
}

// Cuts the text at its last space: "A B 10:30" puts "A B" under the caption and "10:30" in a label
// of its own. Both labels are made at the same point, so it is keepWithin() that has to set them
// side by side.
void GuildCard::addTime(const std::string& time, float width) {
    constexpr float kTimeY = -14;
    constexpr float kHourGap = 3;
    const auto part = [this](const std::string& words) {
        return ui::label(words, FontSize::Medium)
            .color(kTimeColor)
            .anchor(ui::kTopLeft)
            .at(ui::centre(kTextX, kTimeY))
            .addTo(background_);
    };
    // The day and the hour are two labels a gap apart that no narrowing closes: in one label narrowed to the room
    // beside a row's buttons, the space between them shrank to nothing at some screen sizes.
    const std::size_t space = time.rfind(' ');
    // A text without a space, an empty one included, stays in one label. Without this return, npos
    // + 1 would wrap to 0 below and the whole text would be drawn twice.
    if (space == std::string::npos) return ui::keepWithin(part(captioned(kLastSeen, time)), width);
    ui::keepWithin({part(captioned(kLastSeen, time.substr(0, space))), part(time.substr(space + 1))}, kHourGap, width);
}

C_Button* GuildCard::addCardButton(const std::string& picture, const ui::Text& caption, Vec2 at,
                                   std::function<void()> onTap, float scale) {
    return ui::button(picture)
        .caption(caption)
        .scale(scale)
        .at(ui::centre(at.x, at.y))
        .onTap(std::move(onTap))
        .addTo(background_);
}

void C_Guild_Member_Slot::build() {
    // The last connection is not narrowed to eight tenths, as the other cards' times are not.
    const bool own = member.name == player().getUserName();
    // Has to be settled before the card is laid out and before addActions(), since the texts'
    // width and the choice of buttons both depend on it.
    viewerLeads_ = guild::GuildInfo::read(guildServer().getJsonGuildInfoRoot()).isLedBy(player().getUserName());
    // A leader gets action buttons on each member's row, any other player just on his own, and
    // those rows take the narrow width. The condition has to follow the branches of addActions(),
    // or long texts run beneath the buttons.
    addCard({.picture = guild::costumePicture(member.costumeType, member.costume),
             .level = member.level,
             .name = member.name,
             .first = captioned(kPower, separated(member.powerMax)),
             .second = captioned(kContribution, separated(member.contribution)),
             .time = member.lastConnection,
             .textWidth = viewerLeads_ || own ? kTextWidthBesideActions : GuildCard::kTextWidth});
    if (member.isMaster == 1) addBadge();
    // The caption is chosen by the same comparison of names that onInfo() repeats at the tap. The
    // two have to agree, or the button does something other than it says.
    addCardButton(ui::kRowPlumButton, own ? kCheckIn : kLookUp, kRightButton, [this] { onInfo(); });
    addActions();
}

void C_Guild_Member_Slot::addBadge() {
    auto* badge = ui::sprite("potion_number.png").onTop().at(ui::topLeft(14, -8)).addTo(background_);
    ui::label("M", FontSize::Medium).outlined().at(ui::centre(-3)).addTo(badge);
}

void C_Guild_Member_Slot::addActions() {
    // A tap here just asks; nothing is posted until the question is answered yes. Expelling stands
    // at 13 and handing over at -13, one above the other, while a row with a single action uses
    // the upper place.
    const auto action = [this](const char* picture, TextId caption, float lift, int result) {
        addCardButton(
            picture, caption, {kActionX, lift}, [this, result] { askFirst(result); }, kActionScale);
    };
    // The master's own row is known by its flag, anyone else's by the nickname.
    if (viewerLeads_ && member.isMaster != 0) {
        action(ui::kRedButton, kDisband, kActionLift, guild::kDisbandGuild);
    } else if (viewerLeads_) {
        action(ui::kGreyButton, kExpel, kActionLift, guild::kExpelMember);
        action(ui::kGreyButton, kHandOver, -kActionLift, guild::kHandOverGuild);
    } else if (member.name == player().getUserName()) {
        action(ui::kRedButton, kLeave, kActionLift, guild::kLeaveGuild);
    }
}

// Serves both captions of the right button. On the player's own row it posts the attendance and
// returns; on another's it requests the member's data, provided that doors::leadsTo() answers
// true.
void C_Guild_Member_Slot::onInfo() {
    guildLists().setSelectGuildMemberSlot(this);
    if (member.name == player().getUserName()) return guildServer().onPost_Guild_Attendance();
    // The reply opens the member's sheet.
    if (doors::leadsTo(E_POPUPLIST::GuildMember, player().getMainSceneLayer())) {
        guildServer().onPost_Guild_Member_Info(member.name, member.uuid);
    }
}

void C_Guild_Member_Slot::askFirst(int result) {
    struct Question {
        int result;
        TextId title;
        TextId yes;
    };
    // Each title is the first of three consecutive texts. Disbanding starts at 58, so its dialog
    // reads 58, 59 and 60, and 61 is what carryOut() says afterwards. Handing over starts at 140,
    // which is also its button's caption, and 143 is its yes.
    constexpr Question kQuestions[] = {{guild::kDisbandGuild, kDisbandQuestion, kYes},
                                       {guild::kExpelMember, kExpelQuestion, kYes},
                                       {guild::kLeaveGuild, kLeaveQuestion, kYes},
                                       {guild::kHandOverGuild, kHandOverQuestion, kHandOverYes}};
    // The search has no branch for a miss, so `result` must be in the table. The four that
    // addActions() passes are; a new action needs its question here too.
    const Question* question = std::ranges::find(kQuestions, result, &Question::result);
    // carryOut() learns whom to expel or to hand the guild to from this selection, not from the
    // dialog, whose answer is a bare number. The cancel button's 0 matches no case there and does
    // nothing.
    guildLists().setSelectGuildMemberSlot(this);
    // The message and its warning follow the title.
    ui::showDialog(player().getMainSceneLayer(),
                   {.title = question->title,
                    .message = question->title + 1,
                    .note = question->title + 2,
                    .style = {.titleSize = FontSize::Large, .message = ui::kBeige, .note = ui::kAmber}},
                   {{ui::kYesButton, question->yes, question->result}, {ui::kNoButton, kCancel, 0}},
                   [](int answer) { guild::carryOut(answer); });
}

void C_Guild_Recommend_Slot::build() {
    constexpr float kMarkScale = 1.5f;
    addCard({.picture = guild::markPicture(guild.mark),
             .pictureScale = kMarkScale,
             .level = guild.level,
             .name = guild.name,
             .first = formatText("%s : %d/%d", text(kFirstTab), guild.members, guild::kMemberLimit),
             .second = captioned(kContribution, separated(guild.contribution)),
             .time = guild.lastConnection});
    // The flag changes this label alone; the button below sends the same request with or without
    // it.
    if (guild.joinFree == 1) {
        ui::label(kFreeJoin, FontSize::Medium)
            .color(kJoinFreeColor)
            .anchor(ui::kTopLeft)
            .at(ui::centre(22, 16))
            .addTo(background_);
    }
    // The server decides: a full guild still takes the request, and says no.
    addCardButton(ui::kRowPlumButton, kJoin, kRightButton,
                  [this] { guildServer().onPost_Guild_Join(guild.name, guild.id); });
}

void C_Guild_Join_Slot::build() {
    GuildCard::Card card = playerCard(application);
    card.second = formatText("%s %s", application.guildName, text(kApplied));
    addCard(card);
    // Withdrawing is not confirmed first: the tap posts at once, with the guild's name and id from
    // the row's own entry.
    addCardButton(ui::kRowPlumButton, kCancel, kRightButton,
                  [this] { guildServer().onPost_Guild_Join_Cancel(application.guildName, application.guildId); });
}

void C_Guild_Join_Confirm_Slot::build() {
    // The two decisions stand at 11 and -11 in the right column, one above the other. Nothing
    // takes the place beside them, so this card keeps the full text width.
    constexpr float kDecisionLift = 11;
    GuildCard::Card card = playerCard(applicant);
    card.second = text(kApplied);
    addCard(card);
    // Both answers take the applicant from the row's entry and leave the selected member in
    // guildLists() alone.
    addCardButton(ui::kAmberButton, kAccept, {kRightButton.x, kDecisionLift},
                  [this] { guildServer().onPost_Guild_Join_Ok(applicant.name, applicant.uuid); });
    addCardButton(ui::kGreyButton, kDecline, {kRightButton.x, -kDecisionLift},
                  [this] { guildServer().onPost_Guild_Join_Drop(applicant.name, applicant.uuid); });
}
