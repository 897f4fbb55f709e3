// The whole game on damaged files, and without its server.
#include <gtest/gtest.h>
#include <json/json.h>

#include "driver/monkey.h"
#include "engine/files/file_system.h"
#include "engine/scene/director.h"
#include "game/player/data_manager.h"

namespace {

using driver::Game;
using driver::Player;
using Damage = std::function<std::string(const std::string& content)>;

std::string halved(const std::string& content) {
    return content.substr(0, content.size() / 2);
}

std::string garbage(const std::string& content) {
    // The fixed seed gives the same bytes on each run. The extra byte keeps the result from being
    // empty even when the content is.
    SeededChance chance(1);
    std::string bytes(content.size() + 1, 0);
    for (char& byte : bytes) byte = static_cast<char>(chance.below(256));
    return bytes;
}

Damage replaced(std::string text) {
    return [text](const std::string&) { return text; };
}

/// The save with one member's value spelt out anew.
Damage withMember(const std::string& key, const std::string& value) {
    return [key, value](const std::string& content) {
        Json::Value save;
        Json::Reader().parse(content, save);
        // A plain 0 first, so that the member has a known spelling to search for in the styled
        // text. The raw value then takes its place as text, which allows numbers that a
        // Json::Value cannot hold, such as 1e400. Were the spelling not found, replace would
        // throw.
        save[key] = 0;
        const std::string field = "\"" + key + "\" : 0";
        std::string text = save.toStyledString();
        return text.replace(text.find(field), field.size(), "\"" + key + "\" : " + value);
    };
}

/// Gives each value another type; `depth` 1 keeps the records, and changes their members.
void retype(Json::Value& value, int depth) {
    if (value.isObject() && depth > 0) {
        for (Json::Value& member : value) retype(member, depth - 1);
    } else {
        // Strings become numbers and everything else becomes a string, including arrays, and
        // objects once the depth is used up.
        value = value.isString() ? Json::Value(7) : Json::Value("seven");
    }
}

/// All members but those that lead past the first run and the terms.
Damage retyped(int depth) {
    return [depth](const std::string& content) {
        Json::Value save;
        Json::Reader().parse(content, save);
        // The save itself is an object and uses up one level. Depth 0 thus turns whole records
        // into "seven", while depth 1 goes into them and changes their members.
        retype(save, depth + 1);
        save["first"] = save["is_name"] = true;
        return save.toStyledString();
    };
}

constexpr const char* kSave = C_JSON_MGR::kUserFile;
constexpr const char* kDatabase = "server.sqlite";

struct Case {
    const char* name;
    const char* file;
    Damage damage;
    // Whether the damaged content is expected, byte for byte, in a file of the same name with
    // ".broken" added.
    bool isSetAside;
    // Whether the hero's name and a level of at least 60 survive. This is independent of the
    // setting aside: wrongly typed members still parse, so the save stays in place, yet the
    // progress is gone.
    bool keepsProgress;
};

// Also names the tests through PrintToStringParamName, so each name must be unique and made of
// letters, digits or underscores. It has to stay in the namespace of Case for the lookup to find
// it.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class DamagedFile : public testing::TestWithParam<Case> {};

TEST_P(DamagedFile, StillLeadsToABattle) {
    const Case& c = GetParam();
    const TempDir folder;
    driver::Options options{.player = Player::Mid, .host = {.saveDir = folder.path().string()}};
    std::string name;
    {
        // Lives only in this block, so that the game has closed before its files are damaged and
        // the next one opens them.
        const Game first(options);
        name = player().getUserName();
    }
    const std::string path = folder / c.file;
    // A file that does not exist is damaged as if it were empty.
    const std::string damaged = c.damage(engine::files::read(path).value_or(""));
    ASSERT_TRUE(engine::files::writeAtomically(path, damaged));

    options.player = Player::None;
    ++options.seed;
    Game game(options);
    game.until("Start", 5);
    const bool isTold = game.sees("Your save could not be read");
    // The player is told only about the save itself; a broken time file or database is replaced
    // silently. The std::string makes this a comparison of text and not of pointers.
    EXPECT_EQ(isTold, c.isSetAside && c.file == std::string(kSave));
    if (isTold) game.tap("OK");
    game.tap("Start");
    driver::Monkey(game).findHub();

    // The read gives an optional, so a missing copy differs from an empty one; the EmptySave case
    // depends on that.
    EXPECT_EQ(engine::files::read(path + ".broken") == damaged, c.isSetAside);
    EXPECT_EQ(player().getLevel() >= 60 && player().getUserName() == name, c.keepsProgress);
    game.tap("main_start_btn.png");
    game.wait(0.5);
    game.tap("Start");
    // Through the tutorials, where they count as unseen.
    game.tapUntil({135, 300}, "WAVE 2", 60);
}

// 1e400 lies beyond the largest double, about 1.8e308, so that save counts as unreadable although
// its syntax is sound.
INSTANTIATE_TEST_SUITE_P(, DamagedFile,
                         testing::ValuesIn(std::vector<Case>{
                             {"TruncatedSave", kSave, halved, true, false},
                             {"GarbageSave", kSave, garbage, true, false},
                             {"EmptySave", kSave, replaced(""), true, false},
                             {"ArrayShapedSave", kSave, replaced("[{}]"), true, false},
                             {"TooDeeplyNestedSave", kSave, replaced(std::string(10000, '[')), true, false},
                             {"OverflowingGold", kSave, withMember("gold", "1e400"), true, false},
                             {"WronglyTypedMembers", kSave, retyped(0), false, false},
                             {"WronglyTypedRecords", kSave, retyped(1), false, false},
                             {"GarbageTimes", C_JSON_MGR::kTimeFile, garbage, true, true},
                             {"TruncatedDatabase", kDatabase, halved, true, true},
                             {"GarbageDatabase", kDatabase, garbage, true, true},
                         }),
                         testing::PrintToStringParamName());

TEST(StoppedServer, ABattleGoesOnAndTheNoticeQuitsWithNothingLost) {
    Game game({.player = Player::Mid});
    const double goldBefore = player().getGold();
    game.tap("main_start_btn.png");
    game.wait(0.5);
    game.tap("Start");
    game.until("WAVE 2", 30);
    game.stopServer();
    game.until("WAVE 3", 30);
    game.back();
    game.tap("To Camp");

    game.until("No connection", 65);
    // Noted before the game quits, to be compared after the restart. The gold must exceed the
    // amount at the start, or the test would not show that anything earned was kept.
    const double gold = player().getGold();
    const double experience = player().getTotalExp();
    EXPECT_GT(gold, goldBefore);
    game.tap("button_long_on.png");
    ASSERT_TRUE(engine::director().hasEnded());

    game.restart();
    game.until("Start", 5);
    game.tap("Start");
    game.until("main_start_btn.png", 5);
    EXPECT_DOUBLE_EQ(player().getGold(), gold);
    EXPECT_DOUBLE_EQ(player().getTotalExp(), experience);
}

TEST(LostAccount, AHeroWithoutHisNameOrIdentifierIsRegisteredAnewAndKeepsHisProgress) {
    for (const char* key : {"user_name", "user_uuid"}) {
        SCOPED_TRACE(key);
        const TempDir folder;
        driver::Options options{.player = Player::Mid, .host = {.saveDir = folder.path().string()}};
        std::string name;
        {
            const Game first(options);
            name = player().getUserName();
        }
        const std::string path = folder / kSave;
        // Only the one member is set to null and the rest of the save stays whole, so the game can
        // tell a lost account from a new player.
        ASSERT_TRUE(engine::files::writeAtomically(path, withMember(key, "null")(engine::files::read(path).value())));

        options.player = Player::None;
        Game game(options);
        game.until("Start", 5);
        game.tap("Start");
        game.until("Terms of Use", 3);
        EXPECT_FALSE(game.sees("Skip")) << "the story is not told again";
        game.wait(1.5);
        game.tap("main_check_off.png");
        game.tap("Accept");
        game.until("Loading..", 3);
        // Either loss brings a new name, also when only the identifier was missing. The level of
        // 60 shows that the progress was carried over to the new account.
        EXPECT_NE(game.saved("user_name").asString(), name);
        EXPECT_FALSE(game.saved("user_uuid").asString().empty());
        EXPECT_EQ(game.saved("character_01_level").asInt(), 60);
        driver::Monkey(game).findHub();
    }
}

}  // namespace
