#include "desktop/pack_check.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

#include "support/temp_dir.h"

namespace desktop {
namespace {

/// What the launch says of a pack, and of every file of it read whole.
std::pair<std::string, std::string> refusals(const std::filesystem::path& pack) {
    const auto said = [&](const auto& check) -> std::string {
        try {
            check();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "";
    };
    return {said([&] { checkPack(pack, {}); }), said([&] { checkEveryFile(pack); })};
}

/// A file cut short since the bake is read, and named in its own words, and so is one whose end is not what the bake
/// listed; a file as baked is not read again.
TEST(PackCheck, TheLaunchReadsWhatDiffersFromTheBakesList) {
    const std::string wholeSkeleton = R"({"bones": []})";
    const struct {
        const char* what;
        std::string skeleton;
        const char* list;
        const char* refusedAtLaunch;
    } cases[] = {
        {"as baked", wholeSkeleton, "13 55838728 rig/skeleton.json\n", nullptr},
        {"cut short", "{\"bones\": [", "13 55838728 rig/skeleton.json\n", "is cut short"},
        {"left off the list", "{\"bones\": [", "", "is cut short"},
        {"without a list", "{\"bones\": [", nullptr, "is cut short"},
        {"its line cut short", "{\"bones\": [", "11 55838728 rig/skeleton.json", "is cut short"},
        {"a line that is not a size", "{\"bones\": [",
         "eleven 55838728 rig/skeleton.json\n11rig/skeleton.json\n11 5583872 rig/skeleton.json\n"
         "11 5583872x rig/skeleton.json\n11 rig/skeleton.json\n",
         "is cut short"},
        {"damaged at the size listed", "{\"bones\": ]]", "12 065359e2 rig/skeleton.json\n", "does not parse (byte 10)"},
        {"replaced at the size listed", R"({"bones": {}})", "13 55838728 rig/skeleton.json\n",
         "is damaged: its last bytes are not those that were baked"},
    };
    for (const auto& test : cases) {
        const TempDir pack;
        std::filesystem::create_directory(pack / "rig");
        std::ofstream(pack / "rig/skeleton.json") << test.skeleton;
        std::ofstream(pack / "rig/atlas.atlas") << "atlas.png\nregion\n  index: -1\n";
        if (test.list) std::ofstream(pack / "pack_sizes.txt") << "29 7778c1cb rig/atlas.atlas\n" << test.list;
        const auto [atLaunch, whole] = refusals(pack.path());
        if (test.refusedAtLaunch) {
            EXPECT_THAT(atLaunch, testing::HasSubstr(std::string("rig/skeleton.json ") + test.refusedAtLaunch))
                << test.what;
        } else {
            EXPECT_EQ(atLaunch, "") << test.what;
        }
        EXPECT_EQ(whole.empty(), test.skeleton == wholeSkeleton || test.skeleton == R"({"bones": {}})") << test.what;
    }
}

/// A file that the bake listed and that is gone, such as a sound that only plays when a switch is turned on, is named
/// at launch, once however often it is wanted, before any file that is there is read.
TEST(PackCheck, TheLaunchNamesAFileThatTheBakeListedAndThatIsGone) {
    const TempDir pack;
    std::filesystem::create_directory(pack / "sounds");
    std::ofstream(pack / "a.txt") << "a";
    std::ofstream(pack / "pack_sizes.txt") << "1 00000000 a.txt\n9 00000000 sounds/z.mp3\n2968 f254b547 fail.mp3\n";
    const auto lacks = [&](const std::vector<std::string>& needed) {
        try {
            checkPack(pack.path(), needed);
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_THAT(lacks({}), testing::HasSubstr("lacks fail.mp3 and 1 other file;"));
    EXPECT_THAT(lacks({"data/armor.xml", "fail.mp3"}), testing::HasSubstr("lacks data/armor.xml and 2 other files;"));
}

/// FNV-1a of a file's last 4 KB, as the bake lists it.
std::string endFingerprint(const std::string& bytes) {
    std::uint32_t hash = 2166136261U;
    for (const char byte : bytes.substr(bytes.size() - std::min<std::size_t>(bytes.size(), 4096))) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619U;
    }
    return fmt::format("{:08x}", hash);
}

std::string bigEndian(unsigned value, int bytes) {
    std::string text;
    while (bytes-- > 0) text += static_cast<char>(value >> (8 * bytes) & 0xff);
    return text;
}

/// A picture is measured from its header, which lies in its first bytes or, in a JPEG file behind a long leading
/// segment, further on, and told when it is not whole or declares too large a size; listed by the bake or not.
TEST(PackCheck, APictureIsMeasuredWhereverItsHeaderLies) {
    const auto png = [](unsigned width, unsigned height, std::size_t body, std::string end) {
        return "\x89PNG\r\n\x1a\n" + bigEndian(13, 4) + "IHDR" + bigEndian(width, 4) + bigEndian(height, 4) +
               std::string(body, 'p') + end;
    };
    const auto jpeg = [](std::size_t leading, unsigned width, unsigned height) {
        return "\xff\xd8" +
               ("\xff\xe1" + bigEndian(static_cast<unsigned>(leading + 2), 2) + std::string(leading, 'j')) +
               ("\xff\xc0" + bigEndian(17, 2) + "\x08" + bigEndian(height, 2) + bigEndian(width, 2)) +
               std::string(6000, 'q') + "\xff\xd9";
    };
    const std::string pngEnd = "IEND\xae\x42\x60\x82";
    const struct {
        const char* what;
        const char* file;
        std::string bytes;
        const char* refused;
    } cases[] = {
        {"a small PNG", "a.png", png(64, 32, 100, pngEnd), nullptr},
        {"a large PNG", "a.png", png(64, 32, 9000, pngEnd), nullptr},
        {"a PNG without its end", "a.png", png(64, 32, 9000, "IEND\0\0\0\0"), "is not a whole picture"},
        {"a PNG of no width", "a.png", png(0, 32, 9000, pngEnd), "is not a whole picture"},
        {"a PNG too wide", "a.png", png(9000, 32, 9000, pngEnd), "declares 9000 by 32 pixels"},
        {"a JPEG", "b.jpg", jpeg(100, 640, 480), nullptr},
        {"a JPEG behind a long segment", "b.jpg", jpeg(6000, 640, 480), nullptr},
        {"a JPEG too tall behind a long segment", "b.jpg", jpeg(6000, 640, 9000), "declares 640 by 9000 pixels"},
        {"a JPEG whose segments run past its end", "b.jpg", jpeg(6000, 640, 480).substr(0, 5000) + "\xff\xd9",
         "is not a whole picture"},
    };
    for (const auto& test : cases) {
        for (const bool listed : {false, true}) {
            const TempDir pack;
            std::ofstream(pack / test.file, std::ios::binary) << test.bytes;
            if (listed) {
                std::ofstream(pack / "pack_sizes.txt")
                    << test.bytes.size() << ' ' << endFingerprint(test.bytes) << ' ' << test.file << '\n';
            }
            const auto [atLaunch, whole] = refusals(pack.path());
            if (test.refused) {
                EXPECT_THAT(atLaunch, testing::HasSubstr(std::string(test.file) + " " + test.refused))
                    << test.what << (listed ? ", listed" : "");
            } else {
                EXPECT_EQ(atLaunch, "") << test.what << (listed ? ", listed" : "");
            }
            EXPECT_EQ(whole, atLaunch) << test.what << (listed ? ", listed" : "");
        }
    }
}

/// What the bake is to pass, and the launch takes on trust.
TEST(PackCheck, TheDefaultPackIsWholeFileByFile) {
    EXPECT_NO_THROW(checkEveryFile(ZARVOLUN_ASSETS_DIR));
    EXPECT_NO_THROW(checkPack(ZARVOLUN_ASSETS_DIR, {}));
    EXPECT_TRUE(std::filesystem::is_regular_file(ZARVOLUN_ASSETS_DIR "/pack_sizes.txt"));
}

/// A file of the default pack whose tail was left zeroed at its own size, as a write lost in a crash leaves it, is
/// named at launch: a picture, a sound, and a font, which is also named when it is overwritten within, where the game
/// would open it and draw no letter.
TEST(PackCheck, TheLaunchNamesAFileOfTheDefaultPackZeroedAtItsEndOrAFontZeroedWithin) {
    namespace fs = std::filesystem;
    const TempDir pack;
    // The pack's folders, and a link to each of its files.
    const fs::path whole = fs::absolute(ZARVOLUN_ASSETS_DIR);
    for (const auto& entry : fs::recursive_directory_iterator(whole)) {
        const fs::path copy = pack / entry.path().lexically_relative(whole);
        if (entry.is_directory()) {
            fs::create_directory(copy);
        } else {
            fs::create_symlink(entry.path(), copy);
        }
    }
    const struct {
        const char* file;
        bool atItsEnd;
        std::size_t zeroed;
        const char* words;
    } cases[] = {
        {"bg/bg_001.jpg", true, 2000, "is not a whole picture"},
        {"fail.mp3", true, 2000, "is not a whole sound"},
        {"fonts/NanumBarunGothicBold.ttf", true, 100000, "is damaged: its bytes do not add up"},
        {"fonts/NanumBarunGothicBold.ttf", false, 64, "is damaged: its bytes do not add up"},
    };
    for (const auto& test : cases) {
        std::string bytes(fs::file_size(pack / test.file), '\0');
        std::ifstream(pack / test.file, std::ios::binary)
            .read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ASSERT_GT(bytes.size(), test.zeroed) << test.file;
        std::string zeroed = bytes;
        zeroed.replace(test.atItsEnd ? bytes.size() - test.zeroed : bytes.size() / 2, test.zeroed, test.zeroed, '\0');
        fs::remove(pack / test.file);
        std::ofstream(pack / test.file, std::ios::binary) << zeroed;
        try {
            checkPack(pack.path(), {});
            ADD_FAILURE() << test.file << " passed";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(std::string(test.file) + " " + test.words));
        }
        std::ofstream(pack / test.file, std::ios::binary) << bytes;
    }
}

}  // namespace
}  // namespace desktop
