#include "desktop/painter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/files/file_system.h"
#include "engine/render/pictures_shown.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "support/temp_dir.h"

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

    /// The window after a frame that shows the whole of the texture, in colour or in grey, or nothing.
    std::vector<Uint32> shown(Painter& painter, Texture* texture, bool grey = false) const {
        DrawList list;
        list.begin({{}, {100, 100}});
        if (texture) list.addQuad({.texture = texture, .grey = grey}, {}, {{}, {100, 100}}, {0, 0, 1, 1}, kWhite);
        painter.present(list);
        return windowPixels();
    }

    /// The window after a frame that shows a picture over all of it, in colour or in grey, as a sprite draws it.
    std::vector<Uint32> shown(Painter& painter, const SpriteFrame& frame, bool grey) const {
        DrawList list;
        list.begin({{}, {100, 100}});
        frame.paint(list, {.grey = grey}, Transform::of({}, 0, {100 / frame.size.width, 100 / frame.size.height}),
                    kWhite, {{}, frame.size});
        painter.present(list);
        return windowPixels();
    }

    std::vector<Uint32> windowPixels() const {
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
        painter.prepare(*banded, {}, banded->takeImage());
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
    painter.prepare(*prepared, {}, prepared->takeImage());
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

/// A texture made in memory and edited in place, as a page of letters is, shows as one made whole of the same pixels,
/// in its colours and in grey, after edits of rows far apart: white letters with their ink in their alpha, as a page
/// holds them, and colours after them; of what the window had, only the rows that the edits name are sent again. The
/// software renderer that these tests draw with does not premultiply, so a white page's copy drawn straight where
/// others are premultiplied is not played here: every copy is drawn straight.
TEST_F(PainterTest, ATextureEditedInPlaceShowsAsOneMadeWholeWithOnlyItsChangedRowsSent) {
    ASSERT_NE(window, nullptr) << SDL_GetError();
    Painter painter(window);
    const auto paint = [](Image& image, int firstRow, int rows, int shade) {
        for (int y = firstRow; y < firstRow + rows; ++y) {
            for (int x = 0; x < image.width; ++x) image.at(x, y) = Color(shade, x * 2, y * 2, 60 + x);
        }
    };
    const auto ink = [](Image& image, int firstRow, int rows) {
        for (int y = firstRow; y < firstRow + rows; ++y) {
            for (int x = 0; x < image.width; ++x) image.at(x, y).a = static_cast<std::uint8_t>(x * y);
        }
    };
    for (const bool grey : {false, true}) {
        SCOPED_TRACE(grey ? "in grey" : "in its colours");
        const TextureRef page = Texture::of(Image(100, 100, kWhite.withAlpha(0)));
        ink(page->edit({40, 10}), 40, 10);
        shown(painter, page.get(), grey);
        ink(page->edit({60, 5}), 60, 5);
        EXPECT_EQ(shown(painter, page.get(), grey), shown(painter, Texture::of(page->image()).get(), grey));

        paint(page->edit(), 0, 100, 10);
        EXPECT_EQ(shown(painter, page.get(), grey), shown(painter, Texture::of(page->image()).get(), grey));
        paint(page->edit({12, 5}), 12, 5, 200);
        paint(page->edit({70, 3}), 70, 3, 90);
        EXPECT_EQ(shown(painter, page.get(), grey), shown(painter, Texture::of(page->image()).get(), grey));

        // An edit that names row 30 and writes row 88 too: the window keeps row 88 as it was.
        Image sent = page->image();
        paint(sent, 30, 1, 250);
        Image& pixels = page->edit({30, 1});
        paint(pixels, 30, 1, 250);
        paint(pixels, 88, 1, 250);
        EXPECT_EQ(shown(painter, page.get(), grey), shown(painter, Texture::of(sent).get(), grey));
    }
}

/// A panel waits for the pictures that it shows through the texture cache, which has them decoded elsewhere; one that
/// shows a picture in grey alone waits for that copy, so the frame that first draws it decodes nothing.
TEST_F(PainterTest, AGreyCopyWaitedForIsDrawnAsOneDecodedInItsFrameWithNothingDecodedThen) {
    ASSERT_NE(window, nullptr) << SDL_GetError();
    const TempDir pack;
    files::setAssetRoot(pack.path().string());
    Image picture = striped();
    for (int x = 0; x < picture.width; ++x) picture.at(x, 0) = kWhite.withAlpha(x);
    ASSERT_TRUE(picture.save(pack / "striped.png"));
    Painter painter(window);
    textures().setDrawer(painter.asDrawer());

    const TextureRef drawnAtOnce = Texture::open("striped.png");
    const std::vector<Uint32> expected = shown(painter, drawnAtOnce.get(), true);
    EXPECT_EQ(painter.decodedInLastFrame().pictures, 1) << "a grey copy decoded in the frame counts";
    EXPECT_NE(expected, shown(painter, drawnAtOnce.get())) << "in its colours";

    const TextureRef waited = textures().load("striped.png");
    bool ready = false;
    textures().whenDrawable({{waited, true}}, [&] { ready = true; });
    for (int frame = 0; frame < 5000 && !ready; ++frame) {
        textures().deliverLoaded();
        shown(painter, nullptr);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(ready);
    EXPECT_TRUE(painter.holds(*waited, {.grey = true}));
    EXPECT_FALSE(painter.has(*waited)) << "nor its colours, which nothing showed";
    EXPECT_FALSE(waited->isDecoded());
    EXPECT_EQ(shown(painter, waited.get(), true), expected);
    EXPECT_EQ(painter.decodedInLastFrame().pictures, 0);
    textures().setDrawer({});
    textures().removeAll();
}

/// An atlas of 1024 by 1024 pixels, 4 MB, each pixel of its own colour and alpha, with a button's frame in its middle,
/// one in each of two corners and one stored turned.
class GreyFrameTest : public PainterTest {
protected:
    GreyFrameTest() {
        files::setAssetRoot(pack.path().string());
        Image sheet(1024, 1024, kBlack);
        for (int y = 0; y < sheet.height; ++y) {
            for (int x = 0; x < sheet.width; ++x) sheet.at(x, y) = Color(x * 7, y * 5, x + y, 60 + (x * y) % 190);
        }
        saved = sheet.save(pack / "sheet.png") &&
                files::writeAtomically(pack / "sheet.plist", R"(<plist><dict><key>frames</key><dict>
            <key>middle.png</key><dict><key>frame</key><string>{{300,500},{40,30}}</string></dict>
            <key>top_left.png</key><dict><key>frame</key><string>{{0,0},{40,30}}</string></dict>
            <key>bottom_right.png</key><dict><key>frame</key><string>{{984,994},{40,30}}</string></dict>
            <key>turned.png</key><dict><key>frame</key><string>{{600,200},{40,30}}</string>
                <key>rotated</key><true/></dict>
            </dict><key>metadata</key><dict><key>textureFileName</key><string>sheet.png</string></dict></dict></plist>)");
        spriteFrames().addAtlas("sheet.plist");
        sheet.turnGrey();
        greySheet = Texture::of(std::move(sheet));
    }
    ~GreyFrameTest() override {
        spriteFrames().clear();
        textures().setDrawer({});
        textures().removeAll();
    }

    /// The frame as a whole grey copy of its atlas drew it: from a texture of the atlas's pixels made grey.
    std::vector<Uint32> asTheWholeGreyAtlasDrewIt(Painter& painter, const std::string& name) const {
        SpriteFrame frame = spriteFrames().get(name);
        frame.texture = greySheet;
        return shown(painter, frame, false);
    }

    TempDir pack;
    bool saved = false;
    TextureRef greySheet;
};

/// A grey button on a large atlas: the window's grey copy holds about the button's own pixels, not the atlas's; it
/// draws them as a grey copy of the whole atlas did, edges and sampling included, wherever the frame lies; and it is
/// freed once nothing has drawn it for as long as the window keeps any picture undrawn, as a colour copy is.
TEST_F(GreyFrameTest, AGreyFrameCostsItsOwnPixelsDrawsAsTheWholeGreyAtlasDidAndGoesWhenNoLongerDrawn) {
    ASSERT_NE(window, nullptr) << SDL_GetError();
    ASSERT_TRUE(saved);
    for (const char* name : {"middle.png", "top_left.png", "bottom_right.png", "turned.png"}) {
        SCOPED_TRACE(name);
        Painter painter(window);
        const SpriteFrame frame = spriteFrames().get(name);
        const std::vector<Uint32> expected = asTheWholeGreyAtlasDrewIt(painter, name);
        EXPECT_EQ(shown(painter, frame, true), expected);
        EXPECT_NE(shown(painter, frame, false), expected) << "in its colours";

        const TextureAccount::Share grey = painter.account().greyCopies;
        const std::size_t own = 40 * 30 * sizeof(Color);
        EXPECT_EQ(grey.count, 1);
        EXPECT_GE(grey.bytes, own);
        EXPECT_LT(grey.bytes, 2 * own) << "of an atlas of " << 1024 * 1024 * sizeof(Color) << " bytes";
        EXPECT_FALSE(frame.texture->isDecoded()) << "its colours are the window's alone";

        for (Uint64 frames = 0; frames <= Painter::kFramesKeptUndrawn; ++frames) shown(painter, nullptr);
        EXPECT_EQ(painter.account().greyCopies.count, 0);
        EXPECT_FALSE(painter.has(*frame.texture, frame.copy(true)));
        EXPECT_EQ(shown(painter, frame, true), expected) << "made again when drawn again";
    }
}

/// A button that turns grey where its colours are drawn, as the battle's pause button does at a stage clear: the frame
/// that first draws it grey reads its part of the atlas from the window's colour copy, whole or still going up a band
/// at a time, and decodes no atlas then; it shows as the whole grey atlas did, and a picture drawn after it in the same
/// frame is placed and clipped as before.
TEST_F(GreyFrameTest, AButtonGreyedWhereItsColoursAreDrawnDecodesNothingInTheFrameThatGreysIt) {
    ASSERT_NE(window, nullptr) << SDL_GetError();
    ASSERT_TRUE(saved);
    // The button over the window's left part, grey or from the whole grey atlas, and another frame in colour beside.
    const auto scene = [this](Painter& painter, const SpriteFrame& button, bool grey) {
        const SpriteFrame other = spriteFrames().get("middle.png");
        DrawList list;
        list.begin({{}, {100, 100}});
        button.paint(list, {.grey = grey}, Transform::of({}, 0, {60 / button.size.width, 100 / button.size.height}),
                     kWhite, {{}, button.size});
        other.paint(list, {}, Transform::of({60, 10}, 0, {40 / other.size.width, 80 / other.size.height}), kWhite,
                    {{}, other.size});
        painter.present(list);
        return windowPixels();
    };
    for (const bool uploadedWhole : {true, false}) {
        SCOPED_TRACE(uploadedWhole ? "its colours uploaded whole" : "its colours still going up");
        Painter painter(window);
        SpriteFrame button = spriteFrames().get("bottom_right.png");
        if (uploadedWhole) {
            shown(painter, button, false);
        } else {
            painter.prepare(*button.texture, {}, *Image::load(pack / "sheet.png"));
        }
        ASSERT_EQ(painter.holds(*button.texture), uploadedWhole);

        const std::vector<Uint32> greyed = scene(painter, button, true);
        EXPECT_EQ(painter.decodedInLastFrame().pictures, 0);
        EXPECT_EQ(painter.account().greyCopies.count, 1);
        EXPECT_LT(painter.account().greyCopies.bytes, 2 * 40 * 30 * sizeof(Color));
        SpriteFrame fromTheWholeGreyAtlas = button;
        fromTheWholeGreyAtlas.texture = greySheet;
        EXPECT_EQ(greyed, scene(painter, fromTheWholeGreyAtlas, false));
        EXPECT_NE(greyed, scene(painter, button, false)) << "in its colours";
    }
}

/// A grey frame of a texture made in memory is a copy of its part too, and follows the edits of its rows.
TEST_F(GreyFrameTest, AGreyFrameOfATextureMadeInMemoryHoldsItsPartAndFollowsItsEdits) {
    ASSERT_NE(window, nullptr) << SDL_GetError();
    ASSERT_TRUE(saved);
    Painter painter(window);
    SpriteFrame frame = spriteFrames().get("middle.png");
    frame.texture = Texture::of(*Image::load(pack / "sheet.png"));
    EXPECT_EQ(shown(painter, frame, true), asTheWholeGreyAtlasDrewIt(painter, "middle.png"));
    EXPECT_LT(painter.account().greyCopies.bytes, 2 * 40 * 30 * sizeof(Color));

    // Rows through the frame and far from it.
    for (const int row : {505, 900}) {
        Image& pixels = frame.texture->edit({row, 3});
        for (int y = row; y < row + 3; ++y) {
            for (int x = 0; x < pixels.width; ++x) pixels.at(x, y) = Color(250, x, 10, 200);
        }
    }
    Image edited = frame.texture->image();
    edited.turnGrey();
    greySheet = Texture::of(std::move(edited));
    EXPECT_EQ(shown(painter, frame, true), asTheWholeGreyAtlasDrewIt(painter, "middle.png"));
}

/// A popup waits for the grey copies of its buttons, which are decoded elsewhere: that of the frame alone, as the
/// frame draws it, so the frame that first draws it decodes nothing.
TEST_F(GreyFrameTest, AGreyFrameWaitedForIsDecodedAloneAndDrawnWithNothingDecodedThen) {
    ASSERT_NE(window, nullptr) << SDL_GetError();
    ASSERT_TRUE(saved);
    Painter painter(window);
    textures().setDrawer(painter.asDrawer());
    Sprite* button = Sprite::create("middle.png");
    button->setGrey(true);
    const std::vector<DrawnTexture> pictures = picturesShown(*button);
    bool ready = false;
    textures().whenDrawable(pictures, [&] { ready = true; });
    for (int frame = 0; frame < 5000 && !ready; ++frame) {
        textures().deliverLoaded();
        shown(painter, nullptr);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(ready);
    const std::vector<Uint32> grey = shown(painter, button->getFrame(), true);
    EXPECT_EQ(painter.decodedInLastFrame().pictures, 0);
    EXPECT_EQ(painter.account().greyCopies.count, 1) << "the one waited for";
    EXPECT_LT(painter.account().greyCopies.bytes, 2 * 40 * 30 * sizeof(Color));
    EXPECT_EQ(grey, asTheWholeGreyAtlasDrewIt(painter, "middle.png"));
}

}  // namespace
}  // namespace desktop
