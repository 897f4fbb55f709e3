/*
 * Checks reading files whole, decoding binary numbers from them and keeping small values on the
 * device. The binary getters share one read position inside FileManager, so their calls must
 * follow the layout of the data.
 */
#include "game/core/file_manager.h"

#include <gtest/gtest.h>

#include "game/core/user_store.h"
#include "support/save_folder.h"

namespace {

class Files : public testing::Test, public SaveFolder {};

TEST_F(Files, AnEmptyFileIsNotAMissingOne) {
    const std::string path = files::writablePath() + "empty";
    // A missing file gives no value, while an empty one gives an empty text.
    EXPECT_FALSE(FileManager::getBinaryData(path));
    ASSERT_TRUE(files::writeAtomically(path, ""));
    EXPECT_EQ(FileManager::getBinaryData(path), "");
    EXPECT_EQ(FileManager::getTextureFromZip("picture.png", path), nullptr);
}

TEST_F(Files, NumbersAreSignedLittleEndianAndStopAtTheEnd) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero bytes inside the text. Offset 1 skips the question mark; the
    // last getInt finds a single byte, 7, and takes the absent ones as zero.
    constexpr auto kData = "?\xff\xfe\xff\x01\x02\x03\x04\x01\0\x02\0\x03\0\x04\0\x07"sv;
    FileManager::setOffset(1);
    EXPECT_EQ(FileManager::getChar(kData), -1);
    EXPECT_EQ(FileManager::getShort(kData), -2);
    EXPECT_EQ(FileManager::getInt(kData), 0x04030201);
    EXPECT_EQ(FileManager::getRect(kData), Rect(1, 2, 3, 4));
    EXPECT_EQ(FileManager::getInt(kData), 7);
}

TEST_F(Files, TheDevicesStoreKeepsValuesByKeyAndKind) {
    CustomUserStore::instance().setIntegerForKey("launches", 3);
    CustomUserStore::instance().setStringForKey("theme", "dusk");
    // Dropping the instance makes the next one find the values in what was stored.
    CustomUserStore::release();

    const auto& store = CustomUserStore::instance();
    EXPECT_EQ(store.getIntegerForKey("launches"), 3);
    EXPECT_EQ(store.getStringForKey("theme"), "dusk");
    EXPECT_EQ(store.getIntegerForKey("theme", -1), -1);
    EXPECT_TRUE(store.getBoolForKey("absent", true));
}

}  // namespace
