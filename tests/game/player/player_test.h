// A new player whose calls to the screen, the server and the host are written down.
#pragma once

#include <gmock/gmock.h>

#include <map>

#include "engine/host/device.h"
#include "engine/host/plugins.h"
#include "game/core/format.h"
#include "game/player/player_links.h"
#include "game/player/table_columns.h"
#include "support/player_fixture.h"

using namespace NAMEINFO;
using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

// Stands in for the screen and keeps what the player state asks of it, in the order of the calls.
// Nothing is drawn or played.
struct RecordingUi : PlayerUiLink {
    struct Popup {
        E_POPUPLIST number;
        Layer* layer;
        // The gacha type is copied when the popup opens, as the player may have moved on to
        // another by the time a test looks.
        int drawKind;
    };

    void showMessage(const ShortMessage& message) override { messages.push_back(message); }
    void openPopup(E_POPUPLIST number, Layer* layer) override {
        popups.push_back({number, layer, player().getGachaType()});
        // The popup is already recorded when the callback runs, so the callback can look at it.
        // Without a callback the opening is only noted.
        if (whenOpened) whenOpened();
    }
    void pulse(Sprite& icon) override { pulsed.push_back(&icon); }
    void playSound(const std::string& name) override { sounds.push_back(name); }

    /// The texts shown since the last call.
    Calls takeTexts() {
        Calls texts;
        // The exchange leaves the list empty, so each check sees only what came after the one
        // before. A second call in a row returns nothing.
        for (const ShortMessage& message : std::exchange(messages, {})) texts.push_back(message.text);
        return texts;
    }

    std::vector<ShortMessage> messages;
    std::vector<Popup> popups;
    // The sprites belong to the caller. Compare the pointers, and follow one only while its sprite
    // lives.
    std::vector<Sprite*> pulsed;
    Calls sounds;
    std::function<void()> whenOpened;
};

// Writes down one word for each request, so a test can compare both which requests went out and
// their order. No answer ever comes back.
struct RecordingServer : PlayerServerLink {
    void onHttpPost() override { calls.push_back("time"); }
    void onHttpPostUserDataAutoSave() override {
        calls.push_back("save");
        // The save file is read at the moment of the request, which shows whether the state was
        // written before it was sent.
        uploaded = SaveFolder::savedFile();
    }
    void onPostUserDataUpdate(Layer*) override { calls.push_back("progress"); }
    void onPostCheckVersion(Layer*) override { calls.push_back("version"); }
    void onPostMyPvpInfo(Layer*) override { calls.push_back("snapshot"); }
    void removeJsonRankListLevel() override { calls.push_back("drop level ranking"); }
    void removeJsonRankListPvp() override { calls.push_back("drop pvp ranking"); }

    Calls calls;
    JsonReader uploaded;
};

// Gives the player the sums of worn gear that a test sets by number, without any real items or
// stones.
struct WornGear : PlayerGearLink {
    void reloadItems() override { reloads.push_back("items"); }
    void reloadStones() override { reloads.push_back("stones"); }
    WornSums wornSums() override {
        WornSums worn;
        // `at` throws on a number outside the sums, so a mistaken number in a test fails loudly.
        for (const auto& [number, value] : items) worn.items.at(number) = value;
        for (const auto& [number, value] : stones) worn.stoneBasics.at(number) = value;
        for (const auto& [number, value] : options) worn.stoneOptions.at(number) = value;
        return worn;
    }
    // A stat that was not set reads as 0, because the map creates the entry on demand.
    double stoneOptionStat(E_STONE_OPTION_STAT stat) override { return options[stat]; }

    std::map<int, double> items, stones, options;
    Calls reloads;
};

class PlayerTest : public testing::Test, public PlayerFixture {
protected:
    /// Every text reads as its group and id, such as "main 140".
    PlayerTest() {
        for (const char* group : {"main", "pop_shop", "pop_post", "grocery"}) {
            C_XML_MGR::Rows rows;
            // The ids count from 1, and the text stands in the second cell of its row. Beyond 300
            // there is none.
            for (int id = 1; id <= 300; ++id) rows.push_back({"", formatText("%s %d", group, id)});
            xmlManager().setTextGroup(group, rows);
        }
        // This text is used as a format, so it keeps places for a word and a number.
        xmlManager().setTextGroup("pop_raid", C_XML_MGR::Rows(17, {"", "%s +%d"}));
    }

    static void setCells(Table table, int row, std::initializer_list<std::pair<int, double>> cells) {
        for (const auto& [column, value] : cells) setCell(table, row, column, value);
    }
    /// Keeps quest notices out of a test of other messages.
    static void completeStory() {
        // A line has 40 stages, and 41 means that all are done, so no target is left to reach.
        for (int line = 0; line < StoryQuest::kLineCount; ++line) player().setQuest_Story_Level(line, 41);
    }

    // As members, the three links are in place before the constructor's body runs, and they are
    // gone again before the `PlayerFixture` base is taken down.
    ScopedService<PlayerUiLink, RecordingUi> ui;
    ScopedService<PlayerServerLink, RecordingServer> server;
    ScopedService<PlayerGearLink, WornGear> gear;
};
