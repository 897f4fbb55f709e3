/*
 * Runs three typing boards with one class, GuildTextPopup, which differ by the Terms they are
 * given. onInit() builds the frame and the text form from them, confirm() sends the typed text,
 * and checkServer() then polls isDone() until it may close the board. Founding waits for the
 * player's flag, while the notice and the search close at the first poll.
 */
#include "game/screens/guild/guild_text_popups.h"

#include "game/online/server_guild_manager.h"
#include "game/online/server_text.h"
#include "game/player/data_manager.h"
#include "game/screens/guild/guild_documents.h"
#include "game/ui/frames.h"

namespace {

constexpr TextId kFormMakeTitle{"pop_guild", 7};
constexpr TextId kFormNoticeTitle{"pop_guild", 38};
constexpr TextId kFormSearchTitle{"pop_guild", 133};
constexpr TextId kFormNoticePrompt{"pop_guild", 131};
constexpr TextId kFormNoticeHint{"pop_guild", 132};
constexpr TextId kFormSearchPrompt{"pop_guild", 134};
constexpr TextId kFormNamePrompt{"pop_guild", 135};
constexpr TextId kFormSaveNotice{"pop_guild", 20};
constexpr TextId kFormChooseWell{"main", 50};
constexpr TextId kFormWholeName{"pop_guild", 146};
constexpr TextId kFormOk{"main", 51};
constexpr TextId kFormTooShort{"main", 52};
constexpr TextId kFormNameRules{"main", 139};

/// In bytes, so that two syllables of Korean pass and one does not.
constexpr std::size_t kFormShortest = 5;
/// What the server passes on to other players is read within the same lengths.
constexpr std::size_t kFormLongestName = server_text::kName.characters;
constexpr std::size_t kFormLongestNotice = server_text::kNotice.characters;

// The upper limit counts characters and the lower one bytes. In UTF-8 a Korean syllable takes
// three bytes, so two make 6 and pass, while a name in plain Latin letters needs five of them.
constexpr TextEntry::Rules kFormNameRulesOfGuilds{
    .maxCharacters = kFormLongestName, .minBytes = kFormShortest, .refusal = kFormTooShort};

const TextForm kFormGuildNameForm{.hints = {{kFormChooseWell, -34}, {kFormNameRules, -25}},
                                  .caption = kFormOk,
                                  .look = {.picture = "guild_make.png"},
                                  .rules = kFormNameRulesOfGuilds,
                                  .sendsWhatIsShown = true};

// Takes the form by value, so the shared guild name form stays as it is for the next board that
// starts from it.
TextForm asksFor(TextForm form, TextId prompt) {
    form.prompt = prompt;
    return form;
}

// The popups keep a reference to their Terms, not a copy, so these have to be objects that live as
// long as the program.
const GuildTextPopup::Terms kFormMake{
    .title = kFormMakeTitle,
    .form = asksFor(kFormGuildNameForm, kFormNamePrompt),
    .send = [](const std::string& name) { guildServer().onPost_Guild_Make(name); },
    // Once set, the flag stays; a later founding closes the board at the first tick, whatever the server says.
    .isDone = [] { return player().getIsGuildMake(); },
};

TextForm searchForm() {
    TextForm form = asksFor(kFormGuildNameForm, kFormSearchPrompt);
    // Replaces the first hint, the one at -34, and keeps the naming rules at -25. Reordering the
    // hints of the shared form would change which one is lost.
    form.hints.front().words = kFormWholeName;
    return form;
}

const GuildTextPopup::Terms kFormSearch{
    .title = kFormSearchTitle,
    .form = searchForm(),
    .send = [](const std::string& name) { guildServer().onPost_Guild_Search_Join(name); },
    .isDone = [] { return true; },
};

const GuildTextPopup::Terms kFormNotice{
    .title = kFormNoticeTitle,
    .form = {.prompt = kFormNoticePrompt,
             .promptY = 37,
             .hints = {{kFormNoticeHint, -30}},
             .caption = kFormSaveNotice,
             .look = {.picture = "guild_make.png",
                      .size = {140, 50},
                      .color = kWhite,
                      .align = TextAlign::Left,
                      .multiline = true},
             .rules = {.maxCharacters = kFormLongestNotice, .minBytes = kFormShortest, .refusal = kFormTooShort},
             .sendsWhatIsShown = true},
    .showsNotice = true,
    .send = [](const std::string& notice) { guildServer().onPost_Guild_Notice_Update(notice); },
    .isDone = [] { return true; },
};

}  // namespace

PopupGuildMake::PopupGuildMake() : GuildTextPopup(kFormMake) {}
PopupGuildNotice::PopupGuildNotice() : GuildTextPopup(kFormNotice) {}
PopupGuildSearchJoin::PopupGuildSearchJoin() : GuildTextPopup(kFormSearch) {}

void GuildTextPopup::onInit() {
    auto* board = ui::addSmallFrame(this, {.title = terms_.title, .at = ui::centre(), .cross = ui::topRight(-24, -16)});
    // A copy, because the Terms are constant and shared by each opening of the board, while the
    // notice shown in the box is read anew every time.
    TextForm form = terms_.form;
    if (terms_.showsNotice) form.look.placeholder = guild::GuildInfo::read(guildServer().getJsonGuildInfoRoot()).notice;
    addTextForm(board, form, [this](const std::string& text) { confirm(text); })->openKeyboardAfter(0.3f);
}

// Sends first and then starts the polling. While isDone() answers false the board stays open and
// the checks go on.
void GuildTextPopup::confirm(const std::string& text) {
    terms_.send(text);
    schedule(&GuildTextPopup::checkServer, 0.1f);
}

void GuildTextPopup::checkServer() {
    if (!terms_.isDone()) return;
    // The polling is stopped before the board closes, so that no later tick calls close() a second
    // time.
    unschedule(&GuildTextPopup::checkServer);
    close();
}
