#include <dlfcn.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "engine/files/file_system.h"
#include "engine/files/writes_in_turn.h"
#include "support/temp_dir.h"

// This program's own forms of the calls that make a file durable stand between the engine and the C library, and note
// what reached the system while a test listens.
namespace {

std::vector<std::string>* heardCalls = nullptr;
bool failFolderSyncs = false;

std::string pathOfDescriptor(int descriptor) {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
    return error ? "?" : path.string();
}

void hear(const std::string& call) {
    if (heardCalls) heardCalls->push_back(call);
}

template <class Function>
Function* systemsOwn(const char* name) {
    static Function* const function = reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
    return function;
}

}  // namespace

extern "C" int fsync(int descriptor) {
    hear("fsync " + pathOfDescriptor(descriptor));
    if (failFolderSyncs && std::filesystem::is_directory(pathOfDescriptor(descriptor))) {
        errno = EIO;
        return -1;
    }
    return systemsOwn<int(int)>("fsync")(descriptor);
}

extern "C" int fdatasync(int descriptor) {
    hear("fdatasync " + pathOfDescriptor(descriptor));
    return systemsOwn<int(int)>("fdatasync")(descriptor);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    hear(std::string("rename to ") + to);
    return systemsOwn<int(const char*, const char*)>("rename")(from, to);
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept {
    hear(std::string(flags & RENAME_EXCHANGE ? "exchange with " : "rename to ") + to);
    return systemsOwn<int(int, const char*, int, const char*, unsigned)>("renameat2")(fromFolder, from, toFolder, to,
                                                                                      flags);
}

namespace {

using testing::ElementsAre;

TEST(Files, AReplacedFileIsSyncedAndThenItsDirectoryAfterTheRename) {
    const TempDir folder(std::filesystem::temp_directory_path());
    const std::string target = folder / "save.json";
    ASSERT_TRUE(engine::files::writeAtomically(target, "old"));

    std::vector<std::string> calls;
    heardCalls = &calls;
    const bool written = engine::files::writeAtomically(target, "new");
    heardCalls = nullptr;

    ASSERT_TRUE(written);
    EXPECT_THAT(calls,
                ElementsAre("fdatasync " + target + ".tmp", "rename to " + target, "fsync " + folder.path().string()));
    EXPECT_EQ(engine::files::read(target), "new");
}

/// A text of pieces that live as long as the test.
engine::files::PiecedText piecesOf(std::initializer_list<std::string_view> pieces) {
    engine::files::PiecedText text;
    for (const std::string_view piece : pieces) text.add(piece);
    return text;
}

TEST(Files, ARewrittenFileIsSyncedThenSwappedIntoPlaceAndThenItsDirectorySynced) {
    const TempDir folder(std::filesystem::temp_directory_path());
    const std::string target = folder / "save.json";
    engine::files::Rewriter rewriter;
    ASSERT_TRUE(rewriter.write(target, piecesOf({"first"})));

    std::vector<std::string> calls;
    heardCalls = &calls;
    const bool written = rewriter.write(target, piecesOf({"sec", "", "ond"}));
    heardCalls = nullptr;

    ASSERT_TRUE(written);
    EXPECT_THAT(calls, ElementsAre("fdatasync " + target + ".tmp", "exchange with " + target,
                                   "fsync " + folder.path().string()));
    EXPECT_EQ(engine::files::read(target), "second");
}

// Each write goes over the pages of the file before last, which may be longer or shorter than the new text.
TEST(Files, EachRewriteLeavesExactlyItsTextWhateverTheFileThatItWritesOver) {
    const TempDir folder(std::filesystem::temp_directory_path());
    const std::string target = folder / "save.json";
    const std::string large(300'000, 'l');
    const std::string small = "small";
    engine::files::Rewriter rewriter;
    for (const std::string& text : {large, small, large, std::string(), large, small, small}) {
        // More pieces than one call of the system takes.
        engine::files::PiecedText pieces;
        for (size_t at = 0; at < text.size(); at += 100) pieces.add(std::string_view(text).substr(at, 100));
        ASSERT_TRUE(rewriter.write(target, std::move(pieces)));
        ASSERT_EQ(engine::files::read(target), text) << text.size();
    }
}

// A link at the temporary name, such as one to the file itself, is replaced: a write through it went over the file in
// place, and the rename left the file a link to itself.
TEST(Files, BothWritesReplaceALinkThatStandsAtTheirTemporaryName) {
    const struct {
        const char* writer;
        std::function<bool(const std::string&, const std::string&)> write;
    } writers[] = {
        {"once",
         [](const std::string& path, const std::string& text) { return engine::files::writeAtomically(path, text); }},
        {"again and again",
         [rewriter = std::make_shared<engine::files::Rewriter>()](const std::string& path, const std::string& text) {
             return rewriter->write(path, engine::files::PiecedText(text));
         }},
    };
    for (const auto& [writer, write] : writers) {
        SCOPED_TRACE(writer);
        const TempDir folder(std::filesystem::temp_directory_path());
        const std::string target = folder / "save.json";
        for (const char* text : {"one", "two", "six"}) ASSERT_TRUE(write(target, text));
        std::filesystem::remove(target + ".tmp");
        std::filesystem::create_symlink("save.json", target + ".tmp");

        EXPECT_TRUE(write(target, "ten"));
        EXPECT_FALSE(std::filesystem::is_symlink(target));
        EXPECT_EQ(engine::files::read(target), "ten");
    }
}

// A save's write hands over the lines of its members, most of them those of the write before. Only lines that the file
// before last does not hold in their place are written again; a file that anything else wrote, or that a copy shares,
// is written whole.
TEST(Files, EveryRewriteLeavesExactlyItsTextWhateverElseBefellTheFiles) {
    const TempDir folder(std::filesystem::temp_directory_path());
    const std::string target = folder / "save.json";
    const std::string copy = folder / "copy.json";
    const auto line = [](std::string text) { return std::make_shared<const std::string>(std::move(text)); };
    std::vector<std::shared_ptr<const std::string>> lines;
    for (int number = 0; number < 10; ++number) lines.push_back(line(std::string(50 + number, 'a' + number)));

    const struct {
        const char* step;
        std::function<void()> make;
    } steps[] = {
        {"a line of the same length", [&] { lines[3] = line(std::string(53, 'x')); }},
        {"another", [&] { lines[5] = line(std::string(55, 'y')); }},
        {"a longer line, which moves those after it", [&] { lines[1] = line(std::string(80, 'z')); }},
        {"none", [] {}},
        {"the last line gone", [&] { lines.pop_back(); }},
        {"a line back in its old place", [&] { lines[1] = line(std::string(51, 'b')); }},
        {"the file replaced by another writer, at its own size",
         [&] {
             ASSERT_TRUE(engine::files::writeAtomically(target, std::string(std::filesystem::file_size(target), '?')));
         }},
        {"the file set aside by a link, and gone",
         [&] {
             std::filesystem::create_hard_link(target, folder / "aside.json");
             std::filesystem::remove(target);
         }},
        {"two writes of another writer, at the same size",
         [&] {
             engine::files::Rewriter other;
             for (const char letter : {'o', 'p'}) {
                 const std::string own(std::filesystem::file_size(target), letter);
                 ASSERT_TRUE(other.write(target, engine::files::PiecedText(own)));
             }
         }},
        {"a copy of the file made by a link, and a line changed",
         [&] {
             std::filesystem::create_hard_link(target, copy);
             lines[2] = line(std::string(52, 'w'));
         }},
    };
    engine::files::Rewriter rewriter;
    const auto write = [&] {
        engine::files::PiecedText text;
        text.add("{");
        for (const auto& held : lines) text.add(held);
        text.add("}");
        const std::string expected = text.joined();
        ASSERT_TRUE(rewriter.write(target, std::move(text)));
        ASSERT_EQ(engine::files::read(target), expected);
    };
    for (int start = 0; start < 3; ++start) write();
    for (const auto& [step, make] : steps) {
        SCOPED_TRACE(step);
        make();
        const std::optional<std::string> copied = engine::files::read(copy);
        const std::optional<std::string> aside = engine::files::read(folder / "aside.json");
        // The file before last is written over two writes after the change.
        for (int after = 0; after < 3; ++after) {
            write();
            EXPECT_EQ(engine::files::read(copy), copied);
            EXPECT_EQ(engine::files::read(folder / "aside.json"), aside);
        }
    }
}

// After a swap that may not have reached the disk, the spare may still be the file there: no write goes over it.
TEST(Files, AfterAFailedSyncOfTheFolderTheSpareIsNeverWrittenOver) {
    const TempDir folder(std::filesystem::temp_directory_path());
    const std::string target = folder / "save.json";
    engine::files::Rewriter rewriter;
    for (const char* text : {"one", "two", "six"}) ASSERT_TRUE(rewriter.write(target, piecesOf({text})));
    failFolderSyncs = true;
    const bool written = rewriter.write(target, piecesOf({"ten"}));
    failFolderSyncs = false;
    ASSERT_FALSE(written);
    const int spare = ::open((target + ".tmp").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(spare, 0);

    for (const char* text : {"new", "end"}) EXPECT_TRUE(rewriter.write(target, piecesOf({text})));
    std::string held(3, '\0');
    EXPECT_EQ(::pread(spare, held.data(), held.size(), 0), 3);
    ::close(spare);
    EXPECT_EQ(held, "six");
    EXPECT_EQ(engine::files::read(target), "end");
}

// A forked game writes the same files as the one it came from: neither may trust what it wrote before the fork.
TEST(Files, WritesInTurnAfterAForkLeaveTheirTextWhateverTheOtherProcessWrote) {
    const TempDir folder(std::filesystem::temp_directory_path());
    const std::string target = folder / "save.json";
    std::vector<std::shared_ptr<const std::string>> lines;
    for (int number = 0; number < 4; ++number) lines.push_back(std::make_shared<const std::string>(20, 'a' + number));
    const auto write = [&](int changed, char letter) {
        lines[changed] = std::make_shared<const std::string>(20, letter);
        engine::files::PiecedText text;
        for (const auto& held : lines) text.add(held);
        const std::string expected = text.joined();
        return engine::files::writeInTurn(target, std::move(text)) && engine::files::read(target) == expected;
    };
    for (const char letter : {'p', 'q', 'r'}) ASSERT_TRUE(write(0, letter));

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(write(1, 's') && write(2, 't') ? 0 : 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (const char letter : {'v', 'w', 'x'}) EXPECT_TRUE(write(3, letter)) << letter;
}

/// The files of the folder that are open here though no name is theirs any more.
std::vector<std::string> openWithoutAName(const std::string& folder) {
    std::vector<std::string> found;
    for (const auto& descriptor : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::string path = std::filesystem::read_symlink(descriptor.path(), error).string();
        if (!error && path.starts_with(folder) && path.ends_with(" (deleted)")) found.push_back(path);
    }
    return found;
}

// A restore removes the spare, which holds the save that it replaced, another player's perhaps: in its turn among the
// writes, so that it removes the spare that the writes before it left, and the file with it, which the writer kept
// open; and no write after it brings that save back.
TEST(Files, ASpareRemovedInTurnGoesWithItsFileAfterTheWritesBeforeItAndComesNotBack) {
    const TempDir folder(std::filesystem::temp_directory_path());
    const std::string target = folder / "save.json";
    const auto spare = [&] { return engine::files::read(target + ".tmp"); };
    for (const char* text : {"theirs", "mine", "restored"}) ASSERT_TRUE(engine::files::writeInTurn(target, text));
    {
        // As within a frame, where the writes wait for their thread.
        const engine::files::FrameWrites inAFrame;
        ASSERT_TRUE(engine::files::writeInTurn(target, std::string("played")));
        engine::files::removeSpareInTurn(target);
    }
    engine::files::awaitWrites();
    EXPECT_EQ(engine::files::read(target), "played");
    EXPECT_EQ(spare(), std::nullopt);
    EXPECT_THAT(openWithoutAName(folder.path().string()), testing::IsEmpty());

    for (const char* text : {"later", "last"}) {
        ASSERT_TRUE(engine::files::writeInTurn(target, std::string(text)));
        EXPECT_EQ(engine::files::read(target), text);
    }
    EXPECT_EQ(spare(), "later");
    EXPECT_THAT(openWithoutAName(folder.path().string()), testing::IsEmpty());
}

// A text made on the writing thread, such as the save with its digest, may fail to be made: the write fails, as one
// that the disk refused does, the file keeps what it held, and the next write is made as ever.
TEST(Files, AWriteWhoseTextCannotBeMadeFailsAndLeavesTheFileAsItWas) {
    const TempDir folder(std::filesystem::temp_directory_path());
    const std::string target = folder / "save.json";
    ASSERT_TRUE(engine::files::writeInTurn(target, std::string("kept")));
    {
        const engine::files::FrameWrites inAFrame;
        engine::files::writeInTurn(
            target, engine::files::TextMaking([]() -> engine::files::PiecedText { throw std::bad_alloc(); }));
    }
    engine::files::awaitWrites();
    EXPECT_TRUE(engine::files::lastWriteFailed(target));
    EXPECT_EQ(engine::files::read(target), "kept");
    ASSERT_TRUE(engine::files::writeInTurn(target, std::string("next")));
    EXPECT_EQ(engine::files::read(target), "next");
    EXPECT_FALSE(engine::files::lastWriteFailed(target));
}

// A read in its turn among the writes, as the save's upload makes, finds what the writes asked before it left and none
// of those asked after, and its answer comes back to the thread that takes it.
TEST(Files, ATaskInItsTurnAnswersWithWhatTheWritesAskedBeforeItLeft) {
    const TempDir folder(std::filesystem::temp_directory_path());
    const std::string target = folder / "save.json";
    auto read = [&] {
        const engine::files::FrameWrites inAFrame;
        for (const char* text : {"played", "uploaded"}) engine::files::writeInTurn(target, std::string(text));
        auto turn = engine::files::inTurn([target] { return engine::files::read(target); });
        engine::files::writeInTurn(target, std::string("played on"));
        return turn;
    }();
    EXPECT_EQ(read.take(), "uploaded");
    // Taken twice, it would hand an upload what the first take left of it: an empty save.
    EXPECT_THROW(read.take(), std::bad_optional_access);
    engine::files::awaitWrites();
    EXPECT_EQ(engine::files::read(target), "played on");
}

// The battle benches add this to the main thread's CPU: writes that it left out would pass for work saved.
TEST(Files, TheWritingThreadCountsTheCpuOfTheWritesThatHaveEnded) {
    const TempDir folder(std::filesystem::temp_directory_path());
    const double before = engine::files::writingCpuMilliseconds();
    constexpr size_t kSaveSize = 4 << 20;
    ASSERT_TRUE(engine::files::writeInTurn(folder / "save.json", std::string(kSaveSize, 'x')));
    EXPECT_GT(engine::files::writingCpuMilliseconds(), before);
}

}  // namespace
