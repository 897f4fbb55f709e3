// The rows of the five upgrade tracks. Entry i raises the same stat on all of them.
#pragma once

#include "game/core/table_names.h"
#include "game/player/families/tracks.h"
#include "game/screens/growth/upgrade_row.h"

// Describes the upgrade tracks as data. Each slot class passes its TrackTerms to TrackRow, which
// turns them into the base row's terms and keeps them to look up level, cost and effect under the
// right track. The Unlock value selects the test in lockReason(): a count of resets, the hero's
// level, or whether the princess has been freed.
enum class Unlock { Resets, HeroLevel, Freed };

struct TrackTerms {
    Track track;
    // A format that takes one number, the entry's index plus 1: entry 0 of the artifacts shows
    // popup_artifact_icon_01.png.
    const char* picture;
    /// The text group of the names and descriptions.
    const char* texts;
    Currency price;
    Unlock unlock;
    /// Says how many resets or which hero level each entry needs.
    std::optional<Table> needs{};
    // Left empty, an upgrade on the track counts towards no daily quest.
    std::optional<DailyQuest::Kind> quest{};
};

class TrackRow : public UpgradeRow {
protected:
    explicit TrackRow(const TrackTerms& track);

    // Puts the currency's icon on the button. An override has to call this one too, as
    // C_Princess_Slot does, or the icon is not set.
    void addControls() override;

private:
    int level() const override;
    double cost() const override;
    void raise() override;
    std::string valueLine() const override;
    std::optional<std::string> lockReason() const override;

    // A copy, because the slots pass a temporary. The text pointers inside are not copied in
    // depth, so they must outlive the row, as string literals do.
    TrackTerms track_;
};

class C_Artifact_Slot final : public TrackRow {
public:
    /// The track's last two entries are on no list.
    static constexpr int kListed = 20;

    C_Artifact_Slot()
        : TrackRow({.track = Track::Artifact,
                    .picture = "popup_artifact_icon_%02d.png",
                    .texts = "pop_artifact",
                    .price = Currency::SoulStone,
                    .unlock = Unlock::Resets,
                    .needs = Table::ArtifactInfo,
                    .quest = DailyQuest::ArtifactUpgrade}) {}
};

/// Her picture opens her dialogue.
class C_Princess_Slot final : public TrackRow {
public:
    // Names no table of needs, since being freed is her only condition.
    C_Princess_Slot()
        : TrackRow({.track = Track::Princess,
                    .picture = "princess_%03d.png",
                    .texts = "pop_princess",
                    .price = Currency::SoulStone,
                    .unlock = Unlock::Freed,
                    .quest = DailyQuest::PrincessUpgrade}) {}

private:
    void addControls() override;
    void talk();
};

class C_Manage_Slot final : public TrackRow {
public:
    C_Manage_Slot()
        : TrackRow({.track = Track::VareshManage,
                    .picture = "popup_varesh_icon_%02d.png",
                    .texts = "pop_manage",
                    .price = Currency::SoulStone,
                    .unlock = Unlock::HeroLevel,
                    .needs = Table::ManageInfo}) {}
};

class C_Devil_Slot final : public TrackRow {
public:
    C_Devil_Slot()
        : TrackRow({.track = Track::Devil,
                    .picture = "popup_devil_icon_%02d.png",
                    .texts = "pop_devil",
                    .price = Currency::SoulCoin,
                    .unlock = Unlock::HeroLevel,
                    .needs = Table::DevilArtiInfo}) {}
};

class C_Angel_Slot final : public TrackRow {
public:
    C_Angel_Slot()
        : TrackRow({.track = Track::Angel,
                    .picture = "popup_god_icon_%02d.png",
                    .texts = "pop_angel",
                    .price = Currency::SoulCoin,
                    .unlock = Unlock::HeroLevel,
                    .needs = Table::AngelArtiInfo}) {}
};
