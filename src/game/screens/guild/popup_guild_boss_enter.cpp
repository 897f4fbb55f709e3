/*
 * Reads the player's current guild boss once, as the box is built, and takes the number, the name
 * and the entries left from it. Both buttons only report an answer code: no entry is spent here,
 * and no battle is started.
 */
#include "game/screens/guild/popup_guild_boss_enter.h"

#include "game/player/data_manager.h"
#include "game/screens/guild/guild_boss_rows.h"
#include "game/ui/frames.h"

using namespace ui;

namespace {

// The name of boss 0; the rows after it name the bosses that follow, so boss 3 reads row 4. An
// index of 10 would already reach the title's row.
constexpr TextId kEntryFirstName{"pop_guild_boss", 1};
constexpr TextId kEntryTitle{"pop_guild_boss", 11};
constexpr TextId kEntryQuestion{"pop_guild_boss", 13};
constexpr TextId kEntryEntriesLeft{"pop_guild_boss", 14};
constexpr TextId kEntryEnterCaption{"pop_guild_boss", 15};
constexpr TextId kEntryStayOutCaption{"pop_guild_boss", 16};

constexpr Color kEntryNameColour{226, 221, 199};
constexpr Color kEntryStandardGrey{166, 166, 166};

}  // namespace

void PopupGuildBossEnter::onInit() {
    // Counts from 0: boss 0 is headed "Guild Boss 01", while its name and its entries are looked
    // up by the bare index.
    const int boss = player().getBossGuildNum();
    auto* board = addSmallFrame(this, {.title = kEntryTitle});
    label(formatText("Guild Boss %02d", boss + 1), FontSize::Large)
        .color(kEntryStandardGrey)
        .outlined()
        .at(centre(0, 30))
        .addTo(board);
    label(formatText("<< %s >>", text(kEntryFirstName + boss)), FontSize::Huge)
        .color(kEntryNameColour)
        .outlined()
        .at(centre(0, 15))
        .addTo(board);
    label(kEntryQuestion, FontSize::Large).color(kBeige).outlined().at(centre(0, -15)).addTo(board);
    label(text(kEntryEntriesLeft, player().getBossGuildCount(boss), C_Boss_Guild_Slot::kDailyEntries), FontSize::Medium)
        .color(kSkyBlue)
        .outlined()
        .at(centre(0, -30))
        .addTo(board);
    button(kAmberButton)
        .caption(kEntryEnterCaption)
        .at(bottom(-30, 26))
        .onPress([this] { report(kEnter); })
        .addTo(board);
    button(kGreyButton)
        .caption(kEntryStayOutCaption)
        .at(bottom(30, 26))
        .onPress([this] { report(kStayOut); })
        .addTo(board);
}
