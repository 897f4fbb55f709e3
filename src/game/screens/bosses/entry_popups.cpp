#include "game/screens/bosses/entry_popups.h"

#include "game/player/data_manager.h"
#include "game/ui/check_box.h"
#include "game/ui/frames.h"

using namespace ui;

namespace {

constexpr TextId kAutomaticRestart{"infinity_stage", 55};
constexpr int kAutomaticNext = 58;

constexpr Color kNameColor{226, 221, 199};
constexpr Color kNumberColor{166, 166, 166};

const EntryLook kBossStageEntry{
    .group = "boss_stage",
    .startCode = kStartBossStage,
    .title = 54,
    .start = 55,
    .cancel = 47,
    .question = 56,
    .entries = 52,
    .numberFormat = "BOSS STAGE %02d",
    .chosen = [] { return player().getBossNum(); },
    .entriesLeft = [](int boss) { return player().getBossCount(boss); },
    .automaticOptions = true,
};

const EntryLook kWeeklyEntry{
    .group = "pop_week",
    .startCode = kStartWeeklyBoss,
    .title = 11,
    .start = 15,
    .cancel = 16,
    .question = 13,
    .entries = 14,
    .numberFormat = "Week %02d",
    .chosen = [] { return player().getBossWeekNum(); },
    .entriesLeft = [](int boss) { return player().getBossWeekCount(boss); },
    .maximum = family::Entries::kWeeklyEntries,
};

EntryLook raidEntry() {
    EntryLook look = kWeeklyEntry;
    look.group = "pop_raid";
    look.startCode = kStartRaid;
    look.numberFormat = "RAID %02d";
    look.chosen = [] { return player().getRaidNum(); };
    look.entriesLeft = [](int raid) { return player().getRaidCount(raid); };
    look.maximum = family::Entries::kRaidEntries;
    return look;
}
const EntryLook kRaidEntry = raidEntry();

}  // namespace

PopupBossEnter::PopupBossEnter() : EntryPopup(kBossStageEntry) {}
PopupWeekEnter::PopupWeekEnter() : EntryPopup(kWeeklyEntry) {}
PopupRaidEnter::PopupRaidEnter() : EntryPopup(kRaidEntry) {}

void EntryPopup::onInit() {
    const int chosen = look_.chosen();
    const int left = look_.entriesLeft(chosen);
    const std::string entries =
        look_.maximum ? text(textOf(look_.entries), left, look_.maximum) : text(textOf(look_.entries), left);

    auto* board = addSmallFrame(this, {.title = textOf(look_.title)});
    button(kAmberButton)
        .caption(textOf(look_.start))
        .at(bottom(-30, 26))
        .onTap([this] { report(look_.startCode); })
        .addTo(board);
    button(kGreyButton)
        .caption(textOf(look_.cancel))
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
    label(textOf(look_.question), FontSize::Large).color(kBeige).outlined().at(centre(0, -15)).addTo(board);
    label(entries, FontSize::Medium).color(kSkyBlue).outlined().at(centre(0, -30)).addTo(board);
    if (look_.automaticOptions) addOptions(board);
}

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
