// A new player on the default pack, with a save directory, a clock and a generator of the test's own.
#pragma once

#include <cstdint>

#include "game/core/chance.h"
#include "game/core/clock.h"
#include "game/core/xml_manager.h"
#include "game/player/data_manager.h"
#include "game/player/first_run.h"
#include "support/save_folder.h"

/// Inherit from it beside testing::Test (and Stage, for nodes). The pack is loaded anew for each test, so a test may
/// replace tables with `xmlManager().setTable` or `setCell`.
class PlayerFixture : public SaveFolder {
public:
    PlayerFixture() {
        engine::files::setAssetRoot(ZARVOLUN_ASSETS_DIR);
        xmlManager().loadXmlDataAll();
        deviceClock::setSource([this] { return now; });
        setChance(&draws);

        C_DATA_MANAGER::release();
        saveStore().readJson(false);
        writeFirstRunDefaults();
        markFirstRunDone();
        player().initDataAll();
        draws = {};
    }
    ~PlayerFixture() {
        C_DATA_MANAGER::release();
        setChance(nullptr);
        deviceClock::setSource({});
    }

    /// Ends the process without a flush and starts it again. Managers above the player state are the caller's to
    /// release.
    static void restart() {
        C_DATA_MANAGER::release();
        C_JSON_MGR::release();
        saveStore().readJson(false);
        saveStore().readTimeJson();
        player().initDataAll();
    }

    /// Writes a member of the save and reloads the player state: `givenSaved("character_01_level", 60)`.
    template <class T>
    static void givenSaved(const std::string& key, const T& value) {
        SaveKey<T>(key).set(value, kFlush);
        player().initDataAll();
    }

    /// Replaces one cell of the loaded pack, growing the table if need be.
    static void setCell(Table table, std::size_t row, std::size_t column, double value) {
        C_XML_MGR::Rows rows = xmlManager().rows(table);
        if (rows.size() < row) rows.resize(row);
        if (rows[row - 1].size() <= column) rows[row - 1].resize(column + 1);
        rows[row - 1][column] = std::to_string(value);
        xmlManager().setTable(table, std::move(rows));
    }

    /// What the device clock reads.
    std::int64_t now = 1'700'000'000;
    /// What chance() draws: `draws.add({0, 999})`.
    ScriptedChance draws;
};
