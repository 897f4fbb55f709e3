/*
 * Draws the box that asks before a boss battle, from one of three constant looks. onInit() reads
 * the chosen boss and his entries left out of the player state through the look's member pointers,
 * then lays out the texts and two buttons. The buttons spend nothing and start nothing: they
 * report a code, and the owner of the box acts on it. The looks are held by reference, so they
 * must outlive the box, as these namespace constants do.
 */
#include "game/screens/bosses/entry_popups.h"

#include "game/combat/monsters/raid_boss.h"
#include "game/player/data_manager.h"
#include "game/ui/check_box.h"
#include "game/ui/frames.h"

using namespace ui;

namespace {

// The restart caption lies in another text group and so needs a full id; the next caption is a
// number in the box's own group and goes through textOf().
constexpr TextId kAutomaticRestart{"infinity_stage", 55};
constexpr int kAutomaticNext = 58;

constexpr Color kNameColor{226, 221, 199};
constexpr Color kNumberColor{166, 166, 166};

using family::Entries;
using family::Selections;

// clang-format off
constexpr EntryLook kBossStageEntry{"boss_stage", kStartBossStage, {54, 55, 47, 56, 52}, "BOSS STAGE %02d",
                                    &Selections::getBossNum, &Entries::getBossCount, 0, true};
constexpr EntryLook kWeeklyEntry{"pop_week", kStartWeeklyBoss, {11, 15, 16, 13, 14}, "Week %02d",
                                 &Selections::getBossWeekNum, &Entries::getBossWeekCount, Entries::kWeeklyEntries};
// The text numbers are those of the weekly box, but textOf() looks them up in the raid group. The
// chosen index counts from 0 and RaidBoss from 1, so index 2 reads ahead raid 3.
constexpr EntryLook kRaidEntry{.group = "pop_raid",
                               .startCode = kStartRaid,
                               .texts = kWeeklyEntry.texts,
                               .numberFormat = "RAID %02d",
                               .chosen = &Selections::getRaidNum,
                               .entriesLeft = &Entries::getRaidCount,
                               .maximum = Entries::kRaidEntries,
                               .readAhead = [](int chosen) { RaidBoss::readAhead(chosen + 1); }};
// clang-format on

}  // namespace

PopupBossEnter::PopupBossEnter() : EntryPopup(kBossStageEntry) {}
PopupWeekEnter::PopupWeekEnter() : EntryPopup(kWeeklyEntry) {}
PopupRaidEnter::PopupRaidEnter() : EntryPopup(kRaidEntry) {}

void EntryPopup::onInit() {
    // An index from 0. The name's text id and the number shown are one higher: index 4 gives text
    // 5 and "BOSS STAGE 05".
    const int chosen = (player().*look_.chosen)();
    if (look_.readAhead) look_.readAhead(chosen);
    const int left = (player().*look_.entriesLeft)(chosen);
    const TextId entriesText = textOf(look_.texts.entries);
    const std::string entries = look_.maximum ? text(entriesText, left, look_.maximum) : text(entriesText, left);

    auto* board = addSmallFrame(this, {.title = textOf(look_.texts.title)});
    button(kAmberButton)
        .caption(textOf(look_.texts.start))
        .at(bottom(-30, 26))
        .onTap([this] { report(look_.startCode); })
        .addTo(board);
    button(kGreyButton)
        .caption(textOf(look_.texts.cancel))
        .at(bottom(30, 26))
        .onTap([this] { report(kCancelEntry); })
        .addTo(board);
    label(formatText("<< %s >>", text(textOf(chosen + 1))), FontSize::Huge)
        .fit(220)
        .color(kNameColor)
        .outlined()
        .at(centre(0, 15))
        .addTo(board);
    label(formatText(look_.numberFormat, chosen + 1), FontSize::Large)
        .color(kNumberColor)
        .outlined()
        .at(centre(0, 30))
        .addTo(board);
    label(textOf(look_.texts.question), FontSize::Large).color(kBeige).outlined().at(centre(0, -15)).addTo(board);
    label(entries, FontSize::Medium).color(kSkyBlue).outlined().at(centre(0, -30)).addTo(board);
    if (look_.automaticOptions) addOptions(board);
}

// A switch is stored as soon as it is changed, so cancelling the box afterwards does not take it
// back.
void EntryPopup::addOptions(Node* board) {
    const auto option = [board](float x, const ui::Text& caption, bool on, std::function<void(bool)> store) {
        checkBox(on, std::move(store)).scale(0.85f).at(centre(x, -32.5f)).addTo(board);
        label(caption, FontSize::Medium).color(kBeige).outlined().anchor(kLeft).at(centre(x + 10, -32.5f)).addTo(board);
    };
    option(-100, kAutomaticRestart, player().getIsAutoRestart_Boss(),
           [](bool on) { player().setIsAutoRestart_Boss(on, true); });
    option(70, textOf(kAutomaticNext), player().getIsAutoNext_Boss(),
           [](bool on) { player().setIsAutoNext_Boss(on, true); });
}
