// The small boxes that ask before a boss battle: they name the boss that a row chose, show its entries left and report
// start or cancel to the boss hub, which checks and spends. The three are one box configured three ways.
#pragma once

#include "game/core/text.h"
#include "game/ui/custom_pop.h"

/// The results that the entry boxes report.
enum EntryResult {
    kStartBossStage = 10,
    kCancelEntry = 11,
    kStartRaid = 31,
    kStartWeeklyBoss = 41,
};

namespace family {
class Selections;
class Entries;
}  // namespace family

/// The ids of a box's texts in its group.
struct EntryTexts {
    int title, start, cancel, question, entries;
};

struct EntryLook {
    std::string_view group;
    int startCode;
    EntryTexts texts;
    /// Above the name, with the number from 1.
    const char* numberFormat;
    /// Where the player state keeps the boss that a row chose, and his entries left.
    int (family::Selections::*chosen)() const;
    int (family::Entries::*entriesLeft)(int chosen) const;
    /// Passed to the entries text after the count; 0 for a text that takes the count alone.
    int maximum = 0;
    /// The boss stages' two switches: restart by itself, and go on to the next boss.
    bool automaticOptions = false;
    /// Starts reading what the battle of the chosen boss shows first, while the player makes up his mind.
    void (*readAhead)(int chosen) = nullptr;
};

class EntryPopup : public Custom_Pop {
protected:
    explicit EntryPopup(const EntryLook& look) : look_(look) {}

private:
    void onInit() override;
    void addOptions(Node* board);
    TextId textOf(int id) const { return {look_.group, id}; }

    const EntryLook& look_;
};

class PopupBossEnter final : public EntryPopup {
public:
    PopupBossEnter();
};

class PopupWeekEnter final : public EntryPopup {
public:
    PopupWeekEnter();
};

class PopupRaidEnter final : public EntryPopup {
public:
    PopupRaidEnter();
};
