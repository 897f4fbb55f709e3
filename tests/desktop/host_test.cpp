#include "desktop/host.h"

#include <gmock/gmock.h>

#include <fstream>
#include <stdexcept>

#include "engine/files/file_system.h"
#include "engine/render/texture_cache.h"
#include "game/app/application.h"
#include "support/temp_dir.h"

namespace desktop {
namespace {

using testing::HasSubstr;

/// The start screen's largest picture takes longer to decode than the window takes to open, so a host that draws
/// begins decoding before it checks the pack; the check still refuses a broken pack before there is a window.
class HostTest : public testing::Test {
protected:
    HostTest() { EXPECT_TRUE(engine::files::writeAtomically(pack / "pack.json", R"({"pixelsPerPoint": 2})")); }
    ~HostTest() override { engine::textures().cancelLoads(); }

    /// The check's words, which name the first file that the pack lacks.
    std::string refusal(bool decodesStartPicturesAhead) {
        try {
            Host host({.assets = pack.path().string(),
                       .saveDir = saves.path().string(),
                       .decodesStartPicturesAhead = decodesStartPicturesAhead});
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "no refusal";
    }

    TempDir pack;
    TempDir saves;
};

TEST_F(HostTest, AHostThatDrawsDecodesTheStartPicturesBeforeTheCheckRefusesItsPack) {
    EXPECT_THAT(refusal(true), HasSubstr("lacks"));
    EXPECT_TRUE(engine::textures().hasLoadsUnderway());
}

TEST_F(HostTest, AHostWithoutAWindowDecodesNothingAhead) {
    EXPECT_THAT(refusal(false), HasSubstr("lacks"));
    EXPECT_FALSE(engine::textures().hasLoadsUnderway());
}

/// A picture whose header was overwritten may declare more pixels than there is memory for: the check refuses it
/// before anything decodes it, as it did when nothing was decoded before the check.
TEST_F(HostTest, APictureThatTheCheckRefusesIsNotDecodedAhead) {
    // A whole picture, signature to end, whose header declares a side over the largest that the game has.
    constexpr char kOversized[] =
        "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x23\x28\0\0\x23\x28\x08\x06\0\0\0\0\0\0\0"
        "\0\0\0\0IEND\xae\x42\x60\x82";
    for (const std::string& picture : picturesShownAtStart()) {
        const std::filesystem::path file = pack.path() / picture;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary).write(kOversized, sizeof kOversized - 1);
    }
    EXPECT_THAT(refusal(true), HasSubstr("lacks"));
    EXPECT_FALSE(engine::textures().hasLoadsUnderway());
}

}  // namespace
}  // namespace desktop
