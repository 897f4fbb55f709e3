#include "desktop/pack_check.h"

#include <gmock/gmock.h>

#include <fstream>
#include <stdexcept>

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

/// A file cut short since the bake is read, and named in its own words; one of the size that the bake listed is not
/// read again.
TEST(PackCheck, TheLaunchReadsOnlyWhatDiffersFromTheBakesList) {
    const std::string wholeSkeleton = R"({"bones": []})";
    const struct {
        const char* what;
        std::string skeleton;
        const char* list;
        bool refusedAtLaunch;
    } cases[] = {
        {"as baked", wholeSkeleton, "13 rig/skeleton.json\n", false},
        {"cut short", "{\"bones\": [", "13 rig/skeleton.json\n", true},
        {"listed as another file", "{\"bones\": [", "11 rig/other.json\n", true},
        {"without a list", "{\"bones\": [", nullptr, true},
        {"its line cut short", "{\"bones\": [", "11 rig/skeleton.json", true},
        {"a line that is not a size", "{\"bones\": [", "eleven rig/skeleton.json\n11rig/skeleton.json\n", true},
        {"damaged at the size listed", "{\"bones\": ]]", "12 rig/skeleton.json\n", false},
    };
    for (const auto& test : cases) {
        const TempDir pack;
        std::filesystem::create_directory(pack / "rig");
        std::ofstream(pack / "rig/skeleton.json") << test.skeleton;
        std::ofstream(pack / "rig/atlas.atlas") << "atlas.png\nregion\n  index: -1\n";
        if (test.list) std::ofstream(pack / "pack_sizes.txt") << "29 rig/atlas.atlas\n" << test.list;
        const auto [atLaunch, whole] = refusals(pack.path());
        if (test.refusedAtLaunch) {
            EXPECT_THAT(atLaunch, testing::HasSubstr("rig/skeleton.json is cut short")) << test.what;
        } else {
            EXPECT_EQ(atLaunch, "") << test.what;
        }
        EXPECT_EQ(whole.empty(), test.skeleton == wholeSkeleton) << test.what;
    }
}

/// What the bake is to pass, and the launch takes on trust.
TEST(PackCheck, TheDefaultPackIsWholeFileByFile) {
    EXPECT_NO_THROW(checkEveryFile(ZARVOLUN_ASSETS_DIR));
    EXPECT_TRUE(std::filesystem::is_regular_file(ZARVOLUN_ASSETS_DIR "/pack_sizes.txt"));
}

}  // namespace
}  // namespace desktop
