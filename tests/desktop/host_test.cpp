#include "desktop/host.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/files/file_system.h"
#include "engine/render/texture_cache.h"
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

}  // namespace
}  // namespace desktop
