// The five upgrade tracks, each of 22 entries that raise one stat apiece.
#pragma once

#include <array>

#include "game/core/name_info.h"
#include "game/player/stored.h"

// Declared without its values, which is enough to hold one here; code that names a table needs
// game/core/tables.h.
enum class Table;

/// In the order in which the stat sums add them.
enum class Track { Artifact, Princess, VareshManage, Devil, Angel };

/// 22 levels, and the table that gives each level's cost and effects. `entry` is a NAMEINFO::E_TRACK_ENTRY.
struct LevelledEntries {
    // One table serves all the entries: they share the cost column and have an effect column each.
    Table table;
    StoredArray<int> levels;

    // The effect at the entry's present level, read from the table at each call, so it follows a
    // raise at once.
    double effect(int entry) const;
    // The price stands in the row of the present level, not of the one it buys: at level 4, row 4
    // tells the cost.
    double nextCost(int entry) const;
};

namespace family {

class Quests;

// Holds the levels of all five tracks and gives each the same set of calls. The named methods only
// pass their track on to the general ones, so a rule about raising, reading or pricing belongs in
// those and then holds for all five.
class Tracks {
public:
    // Keeps a reference to the quests, which must therefore outlive the tracks.
    explicit Tracks(Quests& quests);

    // Any track
    int trackLevel(Track track, int entry) const { return entries(track).levels.get(entry); }
    double trackEffect(Track track, int entry) const { return entries(track).effect(entry); }
    double trackCost(Track track, int entry) const { return entries(track).nextCost(entry); }
    /// A step past the top level gives the top level, in memory only.
    void raiseTrack(Track track, int entry, int levels, bool flush);

    void initArtifactAll() { levelsOf(Track::Artifact).load(); }
    // Replaces the entry's level in memory with the saved one, also a top level that was only held
    // there.
    void initArtifact(int entry) { levelsOf(Track::Artifact)[entry].load(); }
    void saveArtifactAll() { levelsOf(Track::Artifact).save(); }
    // Writes the level as memory has it. This is how a top level that raiseTrack only held reaches
    // the save.
    void saveArtifact(int entry, bool flush) { levelsOf(Track::Artifact)[entry].save(flush); }
    // The one track whose raises also move a story quest, with the new level as its progress.
    void upgradeArtiLevel(int entry, int by, bool flush) { raiseTrack(Track::Artifact, entry, by, flush); }
    int getArtifactLevel(int entry) const { return trackLevel(Track::Artifact, entry); }
    double getArtifactValue(int entry) const { return trackEffect(Track::Artifact, entry); }
    double getArtifactUpgradeCost(int entry) const { return trackCost(Track::Artifact, entry); }

    void initPrincessAll() { levelsOf(Track::Princess).load(); }
    void initPrincess(int entry) { levelsOf(Track::Princess)[entry].load(); }
    void savePrincessAll() { levelsOf(Track::Princess).save(); }
    void savePrincess(int entry, bool flush) { levelsOf(Track::Princess)[entry].save(flush); }
    // Raises the level and nothing else; no quest follows this track.
    void upgradePrincessLevel(int entry, int by, bool flush) { raiseTrack(Track::Princess, entry, by, flush); }
    int getPrincessLevel(int entry) const { return trackLevel(Track::Princess, entry); }
    double getPrincessValue(int entry) const { return trackEffect(Track::Princess, entry); }
    double getPrincessUpgradeCost(int entry) const { return trackCost(Track::Princess, entry); }

    // Kept in the save under the v_manage_level keys, with costs and effects from Table::Manage.
    void initVareshManageAll() { levelsOf(Track::VareshManage).load(); }
    void initVareshManage(int entry) { levelsOf(Track::VareshManage)[entry].load(); }
    void saveVareshManageAll() { levelsOf(Track::VareshManage).save(); }
    void saveVareshManage(int entry, bool flush) { levelsOf(Track::VareshManage)[entry].save(flush); }
    void upgradeVareshManageLevel(int entry, int by, bool flush) { raiseTrack(Track::VareshManage, entry, by, flush); }
    int getVareshManageLevel(int entry) const { return trackLevel(Track::VareshManage, entry); }
    double getVareshManageValue(int entry) const { return trackEffect(Track::VareshManage, entry); }
    double getVareshManageUpgradeCost(int entry) const { return trackCost(Track::VareshManage, entry); }

    // Has its own table and keys, apart from those of the ordinary artifacts, so the same entry
    // number has a separate level here.
    void initDevilArtiAll() { levelsOf(Track::Devil).load(); }
    void initDevilArti(int entry) { levelsOf(Track::Devil)[entry].load(); }
    void saveDevilArtiAll() { levelsOf(Track::Devil).save(); }
    void saveDevilArti(int entry, bool flush) { levelsOf(Track::Devil)[entry].save(flush); }
    void upgradeDevilArtiLevel(int entry, int by, bool flush) { raiseTrack(Track::Devil, entry, by, flush); }
    int getDevilArtiLevel(int entry) const { return trackLevel(Track::Devil, entry); }
    double getDevilArtiValue(int entry) const { return trackEffect(Track::Devil, entry); }
    double getDevilArtiUpgradeCost(int entry) const { return trackCost(Track::Devil, entry); }

    void initAngelArtiAll() { levelsOf(Track::Angel).load(); }
    void initAngelArti(int entry) { levelsOf(Track::Angel)[entry].load(); }
    void saveAngelArtiAll() { levelsOf(Track::Angel).save(); }
    void saveAngelArti(int entry, bool flush) { levelsOf(Track::Angel)[entry].save(flush); }
    void upgradeAngelArtiLevel(int entry, int by, bool flush) { raiseTrack(Track::Angel, entry, by, flush); }
    int getAngelArtiLevel(int entry) const { return trackLevel(Track::Angel, entry); }
    double getAngelArtiValue(int entry) const { return trackEffect(Track::Angel, entry); }
    double getAngelArtiUpgradeCost(int entry) const { return trackCost(Track::Angel, entry); }

    // Which artifacts count as obtained, and whether all of them have been handed over once
    void setIsArtifactGet(bool obtained, int entry) { obtainedKey(entry).set(obtained, kNoFlush); }
    // Asks the save each time, as no copy is kept in memory; that is why these flags have no init
    // or save methods.
    bool getIsArtifactGet(int entry) const { return obtainedKey(entry).get(); }
    // Sets the flag of all 22 entries to the same value, then flushes once.
    void setIsAllArtifactGet(bool obtained);
    // Flushed at once, unlike the flags of the single artifacts.
    void setIsArtifactGetUpdate(bool done) { allHandedOver_.set(done, kFlush); }
    bool getIsArtifactGetUpdate() const { return allHandedOver_.get(); }

private:
    // The enumerator is the index, so the order of Track must match the order in which the
    // constructor lists the tracks. Swapping two in one place only would give each the other's
    // table and saved levels.
    const LevelledEntries& entries(Track track) const { return tracks_[static_cast<std::size_t>(track)]; }
    StoredArray<int>& levelsOf(Track track) { return tracks_[static_cast<std::size_t>(track)].levels; }
    // Builds the key from the entry's number: entry 4 is "artifact_get_04".
    static SaveKey<bool> obtainedKey(int entry) { return {"artifact_get_%02d", entry}; }

    Quests& quests_;
    // One element for each Track. A new track needs a larger size here, an enumerator and a line
    // in the constructor.
    std::array<LevelledEntries, 5> tracks_;
    // The spelling is part of the save: under another one, a flag already stored would not be
    // found.
    SaveKey<bool> allHandedOver_{"is_artiface_open_all"};
};

}  // namespace family
