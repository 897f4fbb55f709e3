/*
 * Checks how the save store keeps progress and times in their two files through restarts, failed
 * writes, damaged files, imports and a killed process. Setters change memory, kFlush or flush asks
 * for a write, and readJson goes back to what the file holds. A restart is played by releasing the
 * store and reading both files anew, while digest mismatches are counted. Within a FrameWrites
 * scope the write is left to another thread, so a test waits for it, or goes through the store,
 * before it relies on the file.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <json/value.h>
#include <openssl/evp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>

#include "engine/files/writes_in_turn.h"
#include "game/core/build_settings.h"
#include "support/save_folder.h"

namespace {

std::string md5(const std::string& text) {
    std::array<unsigned char, 16> bytes{};
    EVP_Digest(text.data(), text.size(), bytes.data(), nullptr, EVP_md5(), nullptr);
    // The format applies to each joined byte, so 7 becomes "07" and the digest always has 32
    // characters.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

class SaveStore : public testing::Test, public SaveFolder {
protected:
    // SaveFolder is a base class and so is ready before this body runs, which lets the first read
    // use the test's own folder.
    SaveStore() { launch(); }

    static C_JSON_MGR& store() { return saveStore(); }

    // Plays a restart. The handler has to be in place before readJson, or a mismatch found by that
    // read would go uncounted. Whatever was in memory only is gone afterwards, so later checks see
    // what the files held.
    void launch() {
        C_JSON_MGR::release();
        mismatches = 0;
        store().onDigestMismatch([this] { ++mismatches; });
        store().readJson(false);
        store().readTimeJson();
    }
    void writeFile(const std::string& name, const std::string& text) const {
        ASSERT_TRUE(engine::files::writeAtomically(saveDir / name, text));
    }
    bool hasFile(const std::string& name) const { return std::filesystem::exists(saveDir / name); }
    /// Every write makes a new file, which replaces the old one.
    ino_t fileNumber(const std::string& name) const {
        struct stat status {};
        // A file that cannot be looked up counts as 0.
        return ::stat((saveDir / name).c_str(), &status) == 0 ? status.st_ino : 0;
    }

    /// A directory in the place of the temporary file, which the last write left, fails a write even for the superuser.
    void blockWrites(const std::string& name) const {
        // A file left at this path would keep create_directory from making the directory.
        std::filesystem::remove(saveDir / (name + ".tmp"));
        std::filesystem::create_directory(saveDir / (name + ".tmp"));
    }
    void allowWrites(const std::string& name) const { std::filesystem::remove(saveDir / (name + ".tmp")); }

    int mismatches = 0;
};

TEST_F(SaveStore, WritesTheStyledFormatWithADigestOverTheSaltedText) {
    Json::Value record;
    record["level"] = 3;
    record["stats"].append(1.5);
    record["stats"].append(2);
    // Storing takes the contents out of record, which is why it is checked to be empty at the end.
    store().setArrayForKey("item_1", record, kNoFlush);
    store().setDoubleForKey("gold", 100, kNoFlush);
    store().setDoubleForKey("third", 1.0 / 3, kNoFlush);
    // The float nearest to 1e16 is 10000000272564224, which the file shows with 16 significant
    // digits as 1.000000027256422e+16.
    store().setDoubleForKey("huge", 1e16f, kNoFlush);
    store().setBoolForKey("first", true, kNoFlush);
    store().getArrayForKey("absent");
    store().setStringForKey("user_name", "용사 \"A\"", kFlush);
    store().flush();

    // Members come in the order of their keys, not of the calls. A double keeps its point, so 100
    // is written as 100.0, while the integer 2 stays 2. Merely asking for the record "absent" has
    // added it as null.
    const std::string members = R"(
   "absent" : null,
   "first" : true,
   "gold" : 100.0,
   "huge" : 1.000000027256422e+16,
   "item_1" : {
      "level" : 3,
      "stats" : [ 1.5, 2 ]
   },
   "third" : 0.3333333333333333,
   "user_name" : "용사 \"A\""
}
)";
    // A digest cannot cover itself. It is taken over the same text with a PASSWORD line, holding
    // the salt, where the file has its MD5 line.
    const std::string salted = fmt::format("{{\n   \"PASSWORD\" : \"{}\",{}", buildSettings::saveSalt(), members);
    EXPECT_EQ(savedText(), fmt::format("{{\n   \"MD5\" : \"{}\",{}", md5(salted), members));
    EXPECT_TRUE(record.empty()) << "storing a record empties the caller's";
}

TEST_F(SaveStore, AFlushLeavesMemoryAsARestartWouldFindIt) {
    // The sum is 0.30000000000000004, which needs 17 digits. The file keeps 16, so it holds 0.3,
    // and after the flush memory must say the same, or the value would change at the next start.
    const double seventeenDigits = 0.1 + 0.2;
    store().setDoubleForKey("share", seventeenDigits, kNoFlush);
    EXPECT_EQ(store().getDoubleForKey("share"), seventeenDigits);
    store().flush();
    EXPECT_EQ(store().getDoubleForKey("share"), 0.3);

    store().setDoubleForKey("share", 2, kFlush);
    launch();
    EXPECT_EQ(store().getDoubleForKey("share"), 2);
    EXPECT_EQ(mismatches, 0);
}

TEST_F(SaveStore, ABareReadDiscardsWhatWasNotFlushed) {
    store().setIntegerForKey("level", 1, kFlush);
    // The 2 is in memory only, so the read below brings back the 1 from the file.
    store().setIntegerForKey("level", 2, kNoFlush);
    store().readJson(false);
    EXPECT_EQ(store().getIntegerForKey("level"), 1);

    store().saveJson();
    // A removal that was not flushed is undone by a read in the same way as a changed value.
    store().setRemoveForKey("level", kNoFlush);
    store().readJson(false);
    EXPECT_EQ(store().getIntegerForKey("level"), 1);
}

TEST_F(SaveStore, AbsentAndWronglyTypedMembersReadAsDefaults) {
    writeFile("user_data.json", R"({"text": "x", "list": [1], "object": {}, "null": null, "number": 1e300})");
    launch();
    for (const char* key : {"absent", "text", "list", "object", "null"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(store().getBoolForKey(key));
        EXPECT_EQ(store().getIntegerForKey(key), 0);
        EXPECT_EQ(store().getDoubleForKey(key), 0);
    }
    // "text" is left out here because it does hold a string. A number is not turned into one and
    // reads as the default.
    for (const char* key : {"absent", "list", "number"}) EXPECT_EQ(store().getStringForKey(key), "Default") << key;
    // 1e300 is far beyond int and stops at the largest value.
    EXPECT_EQ(store().getIntegerForKey("number"), INT_MAX);
}

TEST_F(SaveStore, ANullRecordIsRefused) {
    Json::Value record, none;
    record["level"] = 3;
    store().setArrayForKey("item_1", record, kNoFlush);
    // Had the null been stored, the level below would read as 0.
    store().setArrayForKey("item_1", none, kNoFlush);
    EXPECT_EQ(store().getArrayForKey("item_1")["level"], 3);
}

TEST_F(SaveStore, OnlyTheFirstFlushAndAnEditedFileMismatch) {
    store().setIntegerForKey("dia", 10, kFlush);
    // The first flush of a new save reports one mismatch, and the flush after it adds none.
    EXPECT_EQ(mismatches, 1);
    store().flush();
    EXPECT_EQ(mismatches, 1);

    std::string edited = savedText();
    // "dia" is the last member, so its value is followed by a line break, not a comma. Four
    // characters replace four, and only the value changes, which leaves the digest of the old text
    // in the file.
    edited.replace(edited.find(": 10\n"), 4, ": 99");
    writeFile("user_data.json", edited);
    launch();
    EXPECT_EQ(mismatches, 1);
    EXPECT_EQ(store().getIntegerForKey("dia"), 99) << "an edited save still loads";
}

TEST_F(SaveStore, AFailedWriteKeepsMemoryAndTheNextFlushRetries) {
    constexpr int kLatest = 1'000'000;
    store().setIntegerForKey("dia", 10, kFlush);
    store().setTimeForTimeKey("data_save_time", 1, kLatest, kFlush);
    // Both files are blocked, as each is written by itself and has to keep its own values after a
    // failure.
    for (const char* file : {"user_data.json", "user_time_data.json"}) blockWrites(file);
    store().setIntegerForKey("gold", 5, kNoFlush);
    store().setIntegerForKey("dia", 3, kFlush);
    store().setTimeForTimeKey("data_save_time", 2, kLatest, kFlush);
    // A read normally discards what was not flushed. After a failed write it must not, because the
    // file still holds the older 10 and the player would lose the newer 3.
    store().readJson(false);
    store().readTimeJson();
    EXPECT_EQ(savedFile()["dia"].asInt(), 10);
    EXPECT_EQ(store().getIntegerForKey("dia"), 3);

    for (const char* file : {"user_data.json", "user_time_data.json"}) allowWrites(file);
    // No setter has run since the failure, so these calls must remember by themselves that a write
    // is still owed.
    store().flush();
    store().saveTimeJson();
    launch();
    // The launch above emptied memory, so the values can only come from files written by the
    // retry.
    EXPECT_EQ(store().getIntegerForKey("dia"), 3);
    EXPECT_EQ(store().getIntegerForKey("gold"), 5);
    EXPECT_EQ(store().getTimeForTimeKey("data_save_time", kLatest), 2);
    EXPECT_EQ(mismatches, 0);
}

/// A write asked for within a frame is left to its thread: its failure is found by the next look at the file or flush.
TEST_F(SaveStore, AWriteThatFailsAfterItsFrameKeepsMemoryAndTheNextFlushRetries) {
    store().setIntegerForKey("dia", 10, kFlush);
    blockWrites("user_data.json");
    {
        // While this object lives, the flush hands its write over and returns without knowing how
        // it ended.
        const engine::files::FrameWrites frame;
        store().setIntegerForKey("dia", 3, kFlush);
    }
    // This is the first look at the file after the frame. It has to notice the failed write and
    // keep the 3 in memory.
    store().readJson(false);
    EXPECT_EQ(savedFile()["dia"].asInt(), 10);
    EXPECT_EQ(store().getIntegerForKey("dia"), 3);

    allowWrites("user_data.json");
    store().flush();
    launch();
    EXPECT_EQ(store().getIntegerForKey("dia"), 3);
    EXPECT_EQ(mismatches, 0);

    // Found by the flush itself, once the write has ended, though nothing has changed since.
    blockWrites("user_data.json");
    {
        const engine::files::FrameWrites frame;
        store().setIntegerForKey("dia", 4, kFlush);
    }
    // The write must have failed before the way is cleared. Otherwise it might still succeed, and
    // the flush below would have nothing to retry.
    engine::files::awaitWrites();
    allowWrites("user_data.json");
    store().flush();
    EXPECT_EQ(savedFile()["dia"].asInt(), 4);
}

// The writing thread makes the digest as it writes, from the state it kept along the text of its last write.
TEST_F(SaveStore, AWriteLeftToItsThreadHoldsTheDigestOfTheTextThatItLeaves) {
    // Long enough for the digest to keep its state along it; "a" stands before it and "z" after it.
    store().setStringForKey("padding", std::string(100'000, 'x'), kFlush);
    // The first write of a new save has a digest that does not match, and this second flush mends
    // it before the rounds begin.
    store().flush();
    const std::string saltLine = fmt::format(R"("PASSWORD" : "{}",)", buildSettings::saveSalt());
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        {
            const engine::files::FrameWrites frame;
            // Rounds 0 and 3 change both keys, 1 and 4 only "z", 2 and 5 only "a". A change of "a"
            // alters the text before the long padding, while a change of "z" leaves all that comes
            // before it as it was, so that kept state can serve.
            if (round % 3 != 1) store().setIntegerForKey("a", round, kFlush);
            if (round % 3 != 2) store().setIntegerForKey("z", round, kFlush);
        }
        engine::files::awaitWrites();
        std::string salted = savedText();
        const std::string digest = savedFile()["MD5"].asString();
        const std::string digestLine = fmt::format(R"("MD5" : "{}",)", digest);
        ASSERT_NE(salted.find(digestLine), std::string::npos) << salted.substr(0, 200);
        // Puts the salt's line where the digest's line stands, which gives back the text the
        // digest was taken over.
        salted.replace(salted.find(digestLine), digestLine.size(), saltLine);
        EXPECT_EQ(md5(salted), digest);
        for (const char* key : {"a", "z"}) EXPECT_EQ(savedFile()[key].asInt(), store().getIntegerForKey(key)) << key;
    }
    launch();
    EXPECT_EQ(mismatches, 0);
}

TEST_F(SaveStore, EveryDamagedFileIsKeptWholeUnderANameOfItsOwn) {
    // An object cut short, a root that is not an object, bytes that are no JSON, nesting 5000
    // deep, an empty file and a number too large for a double.
    const std::vector<std::string> damages{R"({"first": true, "gold": 1)", "[1]", "\xff\x01",
                                           std::string(5000, '['),         "",    R"({"first": true, "gold": 1e400})"};
    for (const std::string& damaged : damages) {
        writeFile("user_data.json", damaged);
        writeFile("user_time_data.json", damaged);
        launch();
        // Nothing is salvaged from a damaged file, though "first" can be read in two of them.
        EXPECT_FALSE(store().getBoolForKey("first"));
        // Writes a new save under the usual name, which must leave the damaged copies alone.
        store().flush();
        store().saveTimeJson();
    }
    for (std::size_t i = 0; i < damages.size(); ++i) {
        // The first copy ends in .broken, the second in .2.broken, and so on to .6.broken, so a
        // later one never replaces an earlier one.
        const std::string suffix = i == 0 ? ".broken" : fmt::format(".{}.broken", i + 1);
        for (const std::string file : {"user_data.json", "user_time_data.json"}) {
            ASSERT_TRUE(hasFile(file + suffix)) << file + suffix;
            EXPECT_EQ(savedText(file + suffix), damages[i]) << file + suffix;
        }
    }
}

TEST_F(SaveStore, TellsOnceWhereTheDamagedSaveIsKept) {
    writeFile("user_time_data.json", "[]");
    launch();
    EXPECT_EQ(store().takeDamagedSave(), "") << "the times hold no progress";
    writeFile("user_data.json", "[]");
    launch();
    // Asking takes the path away, so the second call gets an empty text.
    EXPECT_EQ(store().takeDamagedSave(), saveDir / "user_data.json.broken");
    EXPECT_EQ(store().takeDamagedSave(), "");
}

TEST_F(SaveStore, AnImportReplacesTheSaveAndTheNextFlushRepairsItsDigest) {
    store().setIntegerForKey("old", 1, kFlush);
    // The flush above was the first of a new save and has been counted, so the count starts again
    // for the import.
    mismatches = 0;
    // The digest in the backup is wrong on purpose. An import takes it without a report, and the
    // wrong digest is met at the next launch.
    EXPECT_TRUE(store().backupJson(R"({"MD5": "0", "gold": 7.0})"));
    EXPECT_EQ(mismatches, 0);
    EXPECT_FALSE(hasFile("user_data1.json"));
    // Nor the file before last, which held the save replaced.
    EXPECT_FALSE(hasFile("user_data.json.tmp"));
    EXPECT_FALSE(savedFile().has("old"));

    launch();
    EXPECT_EQ(mismatches, 1);
    // This flush writes a digest that fits, which the launch after it confirms.
    store().flush();
    launch();
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(store().getDoubleForKey("gold"), 7);
}

TEST_F(SaveStore, AFlushThatChangesNothingLeavesTheFileAsItIs) {
    store().setIntegerForKey("gold", 1, kFlush);
    store().flush();
    // The first write came before the salt, and the flush after it mended its digest.
    launch();
    EXPECT_EQ(mismatches, 0);
    // What a read finds is written again by the next flush.
    store().flush();
    // An unchanged file number proves that no write took place, which equal contents could not
    // show.
    const ino_t written = fileNumber("user_data.json");
    store().setIntegerForKey("gold", 1, kFlush);
    store().flush();
    EXPECT_EQ(fileNumber("user_data.json"), written);
    // Nor does one whose change was taken back before it.
    store().setIntegerForKey("gold", 3, kNoFlush);
    // The 3 never reached the file, so at the time of this flush memory and file agree again.
    store().setIntegerForKey("gold", 1, kFlush);
    EXPECT_EQ(fileNumber("user_data.json"), written);

    store().setIntegerForKey("gold", 2, kFlush);
    // Counterpart to the checks above: a value that does differ must lead to a new file.
    EXPECT_NE(fileNumber("user_data.json"), written);
    launch();
    EXPECT_EQ(store().getIntegerForKey("gold"), 2);
    EXPECT_EQ(mismatches, 0);
}

TEST_F(SaveStore, WithinOneWriteEveryFlushWaitsForTheLastToEndAndThenWritesOnce) {
    store().setIntegerForKey("entries", 3, kFlush);
    const ino_t before = fileNumber("user_data.json");
    // Reads the file through a manager of its own, so it sees what was written and not the memory
    // of the shared store.
    const auto onDisk = [](const char* key) {
        C_JSON_MGR file;
        file.readJson(false);
        return file.getIntegerForKey(key);
    };
    {
        // Scopes of this type nest. A flush inside is only noted, and the single write happens
        // when the outermost one ends.
        const C_JSON_MGR::OneWrite outer;
        store().setIntegerForKey("entries", 2, kFlush);
        {
            const C_JSON_MGR::OneWrite inner;
            store().setIntegerForKey("in_play", 1, kNoFlush);
            // Neither this flush nor the end of the inner scope may write, since the outer scope
            // is still open.
            store().flush();
        }
        EXPECT_EQ(fileNumber("user_data.json"), before) << "the outer write is still open";
        EXPECT_EQ(store().getIntegerForKey("in_play"), 1) << "nothing was read back over memory";
    }
    EXPECT_NE(fileNumber("user_data.json"), before);
    EXPECT_EQ(onDisk("entries"), 2);
    EXPECT_EQ(onDisk("in_play"), 1);

    // One without a flush asked for writes nothing.
    const ino_t written = fileNumber("user_data.json");
    { const C_JSON_MGR::OneWrite idle; }
    EXPECT_EQ(fileNumber("user_data.json"), written);
}

TEST_F(SaveStore, AFailedImportChangesNothing) {
    store().setIntegerForKey("gold", 1, kFlush);
    // This value exists in memory only, so an import that cleared memory before it was sure of
    // success would lose it.
    store().setIntegerForKey("unflushed", 1, kNoFlush);
    const std::string before = savedText();
    const auto expectRefused = [&](const char* backup) {
        SCOPED_TRACE(backup);
        EXPECT_FALSE(store().backupJson(backup));
        EXPECT_EQ(savedText(), before);
        EXPECT_EQ(store().getIntegerForKey("gold"), 1);
        EXPECT_EQ(store().getIntegerForKey("unflushed"), 1);
    };
    // A text cut short, nothing at all, three valid documents whose root is not an object, and a
    // bare word.
    for (const char* backup : {R"({"gold": 9, "dia")", "", "12", "[]", "null", "post_no_data"}) expectRefused(backup);
    blockWrites("user_data.json");
    // This backup is sound and fails only when it is written, so memory must not take it over
    // before the write has succeeded.
    expectRefused(R"({"gold": 9})");
}

TEST_F(SaveStore, AProcessKilledWhileSavingLeavesAWholeSave) {
    // Large enough that most kills fall inside a write; "a" and "z" lie at the two ends of the file.
    store().setStringForKey("padding", std::string(400'000, 'x'), kFlush);
    store().flush();
    for (int round = 0; round < 40; ++round) {
        // The pipe tells the parent when the child has finished its first save.
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // In the child this condition stays true, so it saves without end until it is killed. The
        // parent skips the loop.
        while (child == 0) {
            const int next = store().getIntegerForKey("a") + 1;
            store().setIntegerForKey("a", next, kNoFlush);
            store().setIntegerForKey("z", next, kFlush);
            // Closes the writing end after the first save. From then on the variable holds -1, so
            // later rounds do not close some other descriptor.
            close(std::exchange(started[1], -1));
        }
        const int before = store().getIntegerForKey("a");
        // The parent has to give up its own copy of the writing end, or the read below would never
        // see the end of the pipe.
        close(started[1]);
        char none = 0;
        EXPECT_EQ(read(started[0], &none, 1), 0);
        close(started[0]);
        // The delay grows by 137 microseconds a round, from 0 to 5343, so the kills are spread
        // over different moments of a write.
        usleep(round * 137);
        kill(child, SIGKILL);
        // Waits until the child is gone, so that nothing else is writing when the save is read.
        waitpid(child, nullptr, 0);

        launch();
        // At least one save was complete before the kill, so the number must have grown.
        ASSERT_GT(store().getIntegerForKey("a"), before) << "round " << round;
        // Both keys change in the same write. Different values would mean a file made of two
        // saves.
        ASSERT_EQ(store().getIntegerForKey("a"), store().getIntegerForKey("z"));
        ASSERT_EQ(mismatches, 0);
    }
}

}  // namespace
