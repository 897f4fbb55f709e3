#include "desktop/painter.h"

#include <gtest/gtest.h>

#include <vector>

namespace desktop {
namespace {

using namespace engine;

/// A window of no display, drawn by SDL's own renderer.
class PainterTest : public testing::Test {
protected:
    PainterTest() {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        window = SDL_CreateWindow("painter", 0, 0, 100, 100, 0);
    }
    ~PainterTest() override {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    /// The window after a frame that shows the whole of the texture, or nothing.
    std::vector<Uint32> shown(Painter& painter, Texture* texture) const {
        DrawList list;
        list.begin({{}, {100, 100}});
        if (texture) list.addQuad({.texture = texture}, {}, {{}, {100, 100}}, {0, 0, 1, 1}, kWhite);
        painter.present(list);
        const SDL_Surface* surface = SDL_GetWindowSurface(window);
        const auto* pixels = static_cast<const Uint32*>(surface->pixels);
        return {pixels, pixels + surface->pitch / 4 * surface->h};
    }

    SDL_Window* window = nullptr;
};

/// Rows that differ from each other all the way down, so that a band in the wrong place shows: 10 MB, more than one
/// frame uploads.
Image striped() {
    Image picture(256, 10000, kBlack);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) picture.at(x, y) = Color(y % 256, y / 40, x);
    }
    return picture;
}

TEST_F(PainterTest, APictureUploadedABandAFrameDrawsAsOneUploadedWhole) {
    ASSERT_NE(window, nullptr) << SDL_GetError();
    Painter painter(window);
    const TextureRef whole = Texture::of(striped());
    const std::vector<Uint32> expected = shown(painter, whole.get());

    // Drawn before any band, after some, and once it holds them all.
    for (const int framesBefore : {0, 1, 100}) {
        SCOPED_TRACE(framesBefore);
        const TextureRef banded = Texture::of(striped());
        painter.prepare(*banded);
        int frames = 0;
        for (; frames < framesBefore && !painter.holds(*banded); ++frames) shown(painter, nullptr);
        if (framesBefore == 100) {
            EXPECT_GT(frames, 1) << "a band a frame";
        }
        EXPECT_EQ(painter.holds(*banded), framesBefore == 100);
        EXPECT_EQ(shown(painter, banded.get()), expected);
        EXPECT_TRUE(painter.holds(*banded));
    }
}

TEST_F(PainterTest, APreloadedPictureGoesUpInBandsInTurnWithThosePrepared) {
    ASSERT_NE(window, nullptr) << SDL_GetError();
    Painter painter(window);
    const TextureRef prepared = Texture::of(striped());
    const TextureRef preloaded = Texture::of(striped());
    painter.prepare(*prepared);
    painter.preload(*preloaded);
    int frames = 0;
    for (; frames < 100 && !painter.holds(*prepared); ++frames) {
        shown(painter, nullptr);
        EXPECT_FALSE(painter.holds(*preloaded)) << "after the one prepared first, on frame " << frames;
    }
    EXPECT_GT(frames, 1);
    const int whole = frames;
    for (; frames < 100 && !painter.holds(*preloaded); ++frames) shown(painter, nullptr);
    EXPECT_GT(frames, whole + 1) << "a band a frame";
    EXPECT_FALSE(painter.hasUploadsUnderway());
    EXPECT_EQ(shown(painter, preloaded.get()), shown(painter, Texture::of(striped()).get()));
}

}  // namespace
}  // namespace desktop
