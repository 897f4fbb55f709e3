#include "server/log_read_ahead.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "server/database.h"
#include "server/log_file.h"

namespace {

constexpr int kPageBytes = server::kDatabasePageBytes;
using server::kLogFrameBytes;
using server::kLogHeaderBytes;
constexpr int kFramesAhead = 64;
constexpr int kFrames = 1024;

/// A log's file of frames whose pages the system has let go, as it does with pages that no one has read for a while.
class LogReadAheadTest : public testing::Test {
protected:
    void SetUp() override {
        file = std::filesystem::temp_directory_path() / ("zarvolun-log-ahead-" + std::to_string(::getpid()));
        descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(descriptor, 0);
        const std::string bytes(kLogHeaderBytes + kFrames * kLogFrameBytes, 'f');
        ASSERT_EQ(::pwrite(descriptor, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
        ::fdatasync(descriptor);
    }
    void TearDown() override {
        ::close(descriptor);
        std::filesystem::remove(file);
    }

    void letGo() {
        ::fdatasync(descriptor);
        ASSERT_EQ(::posix_fadvise(descriptor, 0, 0, POSIX_FADV_DONTNEED), 0);
    }
    /// Which of the file's pages are in memory.
    std::vector<bool> inMemory() const {
        const auto bytes = static_cast<std::size_t>(std::filesystem::file_size(file));
        void* mapped = ::mmap(nullptr, bytes, PROT_READ, MAP_SHARED, descriptor, 0);
        std::vector<unsigned char> pages((bytes + kPageBytes - 1) / kPageBytes);
        const bool found = mapped != MAP_FAILED && ::mincore(mapped, bytes, pages.data()) == 0;
        if (mapped != MAP_FAILED) ::munmap(mapped, bytes);
        EXPECT_TRUE(found);
        std::vector<bool> resident;
        for (const unsigned char page : pages) resident.push_back((page & 1) != 0);
        return resident;
    }
    /// Whether every page that holds a byte of frames [from, to) is in memory.
    bool framesInMemory(int from, int to) const {
        const std::vector<bool> resident = inMemory();
        for (std::int64_t page = (kLogHeaderBytes + from * kLogFrameBytes) / kPageBytes;
             page <= (kLogHeaderBytes - 1 + to * kLogFrameBytes) / kPageBytes; ++page) {
            if (!resident[static_cast<std::size_t>(page)]) return false;
        }
        return true;
    }

    std::filesystem::path file;
    int descriptor = -1;
};

// Ahead of the log's end, and at its start once it may begin anew, every page that a frame's writes reach is in
// memory again, the first and the last that a frame straddles among them; and each part is read once, not at every
// write-back.
TEST_F(LogReadAheadTest, ThePagesThatTheNextWritesReachAreInMemory) {
    server::LogReadAhead ahead(file, kFramesAhead);
    letGo();
    if (framesInMemory(100, 101)) GTEST_SKIP() << "this file system keeps the pages that it is asked to let go";

    ahead.follow(100, {1}, false);
    EXPECT_TRUE(framesInMemory(100, 100 + kFramesAhead));
    EXPECT_FALSE(framesInMemory(0, kFramesAhead));
    EXPECT_FALSE(framesInMemory(600, 601));
    EXPECT_EQ(ahead.bytesRead(), kFramesAhead * kLogFrameBytes);

    ahead.follow(100, {1}, false);
    EXPECT_EQ(ahead.bytesRead(), kFramesAhead * kLogFrameBytes);
    ahead.follow(104, {1}, false);
    EXPECT_EQ(ahead.bytesRead(), (kFramesAhead + 4) * kLogFrameBytes);

    ahead.follow(110, {1}, true);
    EXPECT_TRUE(framesInMemory(0, kFramesAhead));
    EXPECT_TRUE(framesInMemory(110, 110 + kFramesAhead));
    const std::int64_t read = ahead.bytesRead();

    // Begun anew: its start was read just before, so only what lies after it is read as the log grows.
    ahead.follow(3, {2}, false);
    EXPECT_EQ(ahead.bytesRead(), read + kLogHeaderBytes + 3 * kLogFrameBytes);
    EXPECT_TRUE(framesInMemory(3, 3 + kFramesAhead));

    // Near the file's end: a write beyond it takes new blocks and reads nothing.
    letGo();
    ahead.follow(kFrames - 2, {2}, false);
    EXPECT_TRUE(framesInMemory(kFrames - 2, kFrames));
}

// Its start is read again while the log grows, and not while it stays as it is, as a quiet server's does.
TEST_F(LogReadAheadTest, TheStartIsReadAgainOnlyWhileTheLogGrows) {
    server::LogReadAhead ahead(file, kFramesAhead, std::chrono::seconds(0));
    ahead.follow(100, {1}, true);
    const std::int64_t read = ahead.bytesRead();
    EXPECT_EQ(read, 2 * kFramesAhead * kLogFrameBytes);
    ahead.follow(100, {1}, true);
    EXPECT_EQ(ahead.bytesRead(), read);
    ahead.follow(101, {1}, true);
    EXPECT_EQ(ahead.bytesRead(), read + kLogFrameBytes + kFramesAhead * kLogFrameBytes);
}

// Ahead of a log that grows slowly, only what it grew in the time given is read, and more as it grows on: a page read
// further ahead would be let go again before the commits reach it. A log that grows fast is read as far as the most.
TEST_F(LogReadAheadTest, WhatIsReadAheadIsWhatTheLogGrewInTheTimeGiven) {
    using namespace std::chrono_literals;
    constexpr int kMost = 512, kFewest = 8;
    server::LogReadAhead ahead(file, kMost, 1s, 10s, kFewest);
    letGo();
    if (framesInMemory(100, 101)) GTEST_SKIP() << "this file system keeps the pages that it is asked to let go";
    const server::LogReadAhead::Clock::time_point start;
    struct Step {
        int logged;
        /// The log's number of beginnings that the write-back found.
        std::uint32_t beginning;
        server::LogReadAhead::Clock::duration at;
        int readTo, framesRead;
    };
    // The growth is counted since the last follow that is ten seconds or more before, or since the first.
    const Step steps[] = {
        {100, 1, 0s, 100 + kFewest, kFewest},   // nothing known of its growth yet
        {104, 1, 1s, 104 + kFewest, 4},         // 4 frames grown, fewer than the fewest
        {130, 1, 2s, 130 + 30, 30},             // 30 since the first, read from the log's end
        {150, 1, 11s, 150 + 46, 36},            // 46 since the follow at 1 s
        {160, 1, 30s, 160 + 10, 0},             // 10 since the follow at 11 s: read already
        {900, 1, 31s, kFrames, kFrames - 900},  // 750 in a second: the most, up to the file's end
        {905, 1, 32s, kFrames, 0},              // 5 frames grown, read already
        // The log begun anew: its 10 frames since the follow at 32 s, read from its end.
        {10, 2, 45s, 10 + 10, 10},
    };
    std::int64_t read = 0;
    for (const Step& step : steps) {
        ahead.follow(step.logged, {step.beginning}, false, start + step.at);
        read += step.framesRead * kLogFrameBytes;
        EXPECT_EQ(ahead.bytesRead(), read) << step.logged;
        EXPECT_TRUE(framesInMemory(step.logged, step.readTo)) << step.logged;
    }
    EXPECT_FALSE(framesInMemory(1, 100));
}

// A log that is not there yet, as before a new database's first write, is read once it is.
TEST_F(LogReadAheadTest, ALogNotYetWrittenIsReadOnceItIs) {
    server::LogReadAhead missing(file.string() + "-none", kFramesAhead);
    missing.follow(0, {1}, true);
    EXPECT_EQ(missing.bytesRead(), 0);
    std::filesystem::copy_file(file, file.string() + "-none");
    missing.follow(0, {1}, true);
    EXPECT_GT(missing.bytesRead(), 0);
    std::filesystem::remove(file.string() + "-none");
}

// The frames that the read-ahead counts are where the server's database writes them: its log, begun empty, is as long
// as the log's header and the frames that a checkpoint finds in it, each of a page of the database's size.
TEST(LogLayout, TheServersDatabaseWritesItsLogAsTheReadAheadCountsIt) {
    const auto folder = std::filesystem::temp_directory_path() / ("zarvolun-log-layout-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        server::Database writer(folder / "server.db");
        writer.leaveCheckpoints();
        server::Database checkpointer = server::Database::checkpointer(folder / "server.db");
        checkpointer.checkpoint();
        ASSERT_TRUE(checkpointer.checkpointForAnew(0, true));
        ASSERT_EQ(std::filesystem::file_size(folder / "server.db-wal"), 0);
        for (int id = 1; id <= 3; ++id) {
            writer.change("INSERT INTO account (id, name, uuid, last_seen) VALUES (?, ?, ?, 0)", id,
                          "P" + std::to_string(id), std::to_string(id));
        }
        const int logged = checkpointer.checkpoint().logged;
        ASSERT_GT(logged, 0);
        EXPECT_EQ(std::filesystem::file_size(folder / "server.db-wal"), kLogHeaderBytes + logged * kLogFrameBytes);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
