#include <gmock/gmock.h>

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <set>
#include <thread>

#include "engine/host/work_aside.h"
#include "engine/render/nine_slice.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "support/stage.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

/// A pack of 2 pixels a point with one picture, red on the left and blue on the right, and an atlas over it.
class RenderTest : public testing::Test, public Stage {
protected:
    void SetUp() override {
        ASSERT_TRUE(files::writeAtomically(pack / "pack.json", R"({"pixelsPerPoint": 2})"));
        files::setAssetRoot(pack.path().string());
        Image flag(80, 40, kRed);
        for (int i = 0; i < 40 * 40; ++i) flag.at(40 + i % 40, i / 40) = kBlue;
        ASSERT_TRUE(flag.save(pack / "flag.png"));
        ASSERT_TRUE(flag.save(pack / "flag.jpg"));
        ASSERT_TRUE(files::writeAtomically(pack / "sheet.plist", R"(<plist><dict><key>frames</key><dict>
            <key>turned.png</key><dict><key>frame</key><string>{{0,0},{40,80}}</string><key>rotated</key><true/>
                <key>offset</key><string>{20,0}</string><key>sourceSize</key><string>{80,80}</string></dict>
            </dict><key>metadata</key><dict><key>textureFileName</key><string>flag.png</string></dict></dict></plist>)"));
    }

    Sprite* show(const std::string& picture) {
        Sprite* sprite = add(Sprite::create(picture));
        sprite->setPosition(100, 100);
        return sprite;
    }

    TempDir pack;
};

TEST_F(RenderTest, ANineSliceStretchesOnlyItsMiddle) {
    Image framed(60, 60, kRed);
    for (int i = 0; i < 20 * 20; ++i) framed.at(20 + i % 20, 20 + i / 20) = kBlue;
    ASSERT_TRUE(framed.save(pack / "framed.png"));
    add(make<NineSlice>("framed.png", Size{180, 120}))->setPosition(100, 100);
    for (const Vec2 inBorder : {Vec2{15, 100}, Vec2{185, 45}, Vec2{100, 155}}) EXPECT_EQ(colorAt(inBorder), kRed);
    for (const Vec2 inside : {Vec2{30, 60}, Vec2{170, 140}}) EXPECT_EQ(colorAt(inside), kBlue);
}

TEST_F(RenderTest, ASpriteShowsItsPictureInPointsEvenAfterTheCacheDropsIt) {
    EXPECT_EQ(Sprite::create("flag.jpg")->getContentSize(), Size(40, 20));
    Sprite* sprite = show("flag.png");
    textures().removeAll();
    EXPECT_EQ(sprite->getBoundingBox(), Rect(80, 90, 40, 20));
    EXPECT_EQ(colorAt({85, 100}), kRed);
    EXPECT_EQ(colorAt({115, 100}), kBlue);
    EXPECT_EQ(colorAt({121, 100}), kBlack);
    sprite->setFlippedX(true);
    EXPECT_EQ(colorAt({85, 100}), kBlue);

    sprite->setTextureRect({20, 0, 200, 100});
    EXPECT_EQ(sprite->getContentSize(), Size(200, 100));
    EXPECT_EQ(colorAt({20, 140}), kBlue);
}

TEST_F(RenderTest, AnAtlasFrameMayBeTurnedAndTrimmed) {
    spriteFrames().addAtlas("sheet.plist");
    EXPECT_EQ(show("turned.png")->getContentSize(), Size(40, 40));
    EXPECT_EQ(colorAt({90, 90}), kBlack);
    EXPECT_EQ(colorAt({110, 90}), kRed);
    EXPECT_EQ(colorAt({110, 110}), kBlue);
}

TEST_F(RenderTest, GreyAndAdditiveDrawing) {
    show("flag.png");
    Sprite* over = show("flag.png");
    over->setFlippedX(true);
    over->setBlend(Blend::Additive);
    EXPECT_EQ(colorAt({85, 100}), Color(255, 0, 255));
    over->setBlend(Blend::Normal);
    over->setGrey(true);
    EXPECT_EQ(colorAt({115, 100}), greyOf(kRed));
}

/// A drawer draws each batch from one copy of its texture: grey frames of one atlas batch apart by the part that each
/// one's grey copy holds, and a fan in colour or out of sight is drawn from none of them.
TEST(DrawListTest, GreyFramesOfOneTextureBatchByTheirOwnPart) {
    const TextureRef sheet = Texture::of(Image(100, 100, kRed));
    const auto frame = [&](Rect uv) {
        return SpriteFrame{.texture = sheet, .size = {10, 10}, .stored = {{}, {10, 10}}, .uv = uv};
    };
    const SpriteFrame left = frame({0, 0, 0.2f, 0.2f});
    const SpriteFrame right = frame({0.5f, 0, 0.2f, 0.2f});
    const Copy colour;
    struct Drawn {
        const SpriteFrame& frame;
        bool grey = true;
        bool inSight = true;
    };
    const struct {
        std::string name;
        std::vector<Drawn> drawn;
        std::vector<Copy> batches;
    } cases[] = {
        {"one frame again", {{left}, {left}}, {left.copy(true)}},
        {"two frames", {{left}, {right}, {left}}, {left.copy(true), right.copy(true), left.copy(true)}},
        {"in colour between", {{left}, {left, false}, {left}}, {left.copy(true), colour, left.copy(true)}},
        {"in grey after colour", {{right, false}, {right}}, {colour, right.copy(true)}},
        {"out of sight between", {{right}, {left, true, false}, {right}}, {right.copy(true)}},
        {"out of sight alone", {{left, true, false}}, {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        DrawList list;
        list.begin({{}, {100, 100}});
        for (const Drawn& drawn : each.drawn) {
            drawn.frame.paint(list, {.grey = drawn.grey}, Transform::of({drawn.inSight ? 0.f : 200.f, 0}, 0, {1, 1}),
                              kWhite, {{}, drawn.frame.size});
        }
        std::vector<Copy> batches;
        for (const DrawList::Batch& batch : list.batches()) batches.push_back(batch.copy());
        EXPECT_EQ(batches, each.batches);
    }
    EXPECT_NE(left.copy(true), right.copy(true)) << "each frame's own part";
}

TEST_F(RenderTest, NearestSamplingKeepsEdgesHardForItsOwnNodeOnly) {
    Sprite* smooth = show("flag.png");
    Sprite* hard = show("flag.png");
    Label* letter = add(Label::createWithCharMap("0", "flag.png", {80, 40}, '0'));
    hard->setSampling(Sampling::Nearest);
    letter->setSampling(Sampling::Nearest);
    hard->setPositionY(200);
    letter->setPosition(100, 300);
    for (Node* node : std::initializer_list<Node*>{smooth, hard, letter}) node->setScaleX(20);

    EXPECT_GT(colorAt({99, 100}).b, 50);
    for (const int y : {200, 300}) {
        EXPECT_EQ(colorAt({99, y}), kRed) << y;
        EXPECT_EQ(colorAt({101, y}), kBlue) << y;
    }
}

// A node's own opacity reaches what lies below it only where switched on, but then all of it, through a group between
// them that keeps its own to itself, as a board fades in with the labels of its groups and the titles of its buttons.
TEST_F(RenderTest, OpacityCascadesToAllBelowOnlyWhereSwitchedOnAndClippingCuts) {
    ColorLayer* hud = add(ColorLayer::createClear());
    Node* group = Node::create();
    group->setOpacity(51);
    hud->addChild(group);
    group->addChild(ColorLayer::create(kWhite, {100, 100}));
    hud->setOpacity(102);
    // On the diagonal, which both triangles of the quad touch.
    EXPECT_EQ(colorAt({50, 50}), Color(102, 102, 102));
    EXPECT_EQ(colorAt({150, 150}), kBlack);
    group->setCascadeOpacityEnabled(true);
    EXPECT_EQ(colorAt({50, 50}), Color(20, 20, 20));
    hud->setCascadeOpacityEnabled(false);
    EXPECT_EQ(colorAt({50, 50}), Color(51, 51, 51));
    group->setCascadeOpacityEnabled(false);
    hud->setContentSize({60, 60});
    hud->setClipsChildren(true);
    EXPECT_EQ(colorAt({59, 50}), kWhite);
    EXPECT_EQ(colorAt({61, 50}), kBlack);
}

/// Two figures side by side, each with a name over it, in a field that draws its raised nodes on top, beneath a bar.
TEST_F(RenderTest, ARaisedNodeIsDrawnOverItsFieldWhereItsParentsPlaceAndClipIt) {
    constexpr Color kGreen{0, 255, 0};
    constexpr Color kGrey{128, 128, 128};
    Layer* field = add(Layer::create());
    field->setRaisedOnTop(true);
    ColorLayer* left = ColorLayer::create(kRed, {60, 60});
    ColorLayer* right = ColorLayer::create(kBlue, {60, 60});
    right->setPosition(40, 0);
    ColorLayer* name = ColorLayer::create(kWhite, {30, 10});
    name->setPosition(30, 20);
    name->setRaised(true);
    left->addChild(name);
    ColorLayer* rightsName = ColorLayer::create(kGreen, {30, 10});
    rightsName->setPosition(-20, 25);
    rightsName->setRaised(true);
    right->addChild(rightsName);
    field->addChild(left);
    field->addChild(right);
    add(ColorLayer::create(kGrey, {270, 10}))->setPosition(0, 63);

    // Over the figure drawn after its own, and among the raised in the order in which they would have been drawn.
    EXPECT_EQ(colorAt({45, 15}), kBlue);
    EXPECT_EQ(colorAt({55, 22}), kWhite);
    EXPECT_EQ(colorAt({35, 27}), kGreen);
    // Where its figure takes it, and beneath what lies over the field.
    left->setPosition(10, 0);
    name->setPositionY(55);
    EXPECT_EQ(colorAt({65, 57}), kWhite);
    EXPECT_EQ(colorAt({65, 61}), kWhite);
    EXPECT_EQ(colorAt({65, 67}), kGrey);
    // Cut where a node between it and the field clips.
    left->setClipsChildren(true);
    EXPECT_EQ(colorAt({65, 57}), kWhite);
    EXPECT_EQ(colorAt({65, 61}), kBlack);
    left->setClipsChildren(false);
    // A raised node that raises its own: a mark raised over the name's plate drawn after it.
    name->setRaisedOnTop(true);
    ColorLayer* mark = ColorLayer::create(kRed, {4, 4});
    mark->setRaised(true);
    name->addChild(mark);
    name->addChild(ColorLayer::create(kGrey, {8, 8}));
    EXPECT_EQ(colorAt({42, 57}), kRed);
    EXPECT_EQ(colorAt({46, 57}), kGrey);
    name->setRaisedOnTop(false);
    // One raised at a higher step comes after all those of lower steps, though the walk came to it first; the last
    // step need not follow the one before.
    left->setPosition(0, 0);
    name->setPosition(30, 20);
    EXPECT_EQ(colorAt({45, 27}), kGreen);
    name->setRaised(true, 1);
    EXPECT_EQ(colorAt({45, 27}), kWhite);
    rightsName->setRaised(true, 3);
    EXPECT_EQ(colorAt({45, 27}), kGreen);
    rightsName->setRaised(true);
    name->setRaised(true);
    left->setPosition(10, 0);
    name->setPositionY(55);
    // In a field that does not raise them, each is drawn in its turn.
    field->setRaisedOnTop(false);
    EXPECT_EQ(colorAt({65, 57}), kBlue);
    EXPECT_EQ(colorAt({35, 27}), kGreen);
}

TEST_F(RenderTest, AsynchronousLoadsReportInOrderEvenWhenOneFails) {
    ASSERT_TRUE(files::writeAtomically(pack / "broken.png", "not a picture"));
    textures().setPreloader([](Texture&) {});
    std::vector<std::string> loaded;
    for (const char* path : {"flag.png", "broken.png", "flag.jpg"}) {
        textures().loadAsync(path,
                             [&](const TextureRef& texture) { loaded.push_back(texture ? texture->path() : "none"); });
    }
    EXPECT_TRUE(loaded.empty());
    while (loaded.size() < 3) step();
    textures().setPreloader({});

    EXPECT_THAT(loaded, ElementsAre("flag.png", "none", "flag.jpg"));
    EXPECT_THAT(missing, ElementsAre("damaged picture broken.png"));
}

/// The window uploads what it preloads in bands after its frames: its own thread does no more than that.
TEST_F(RenderTest, APreloadIsDecodedInTheFormThatTheDrawerTakes) {
    textures().setDrawer({.holds = [](const Texture&, const Copy&) { return false; }, .alpha = Alpha::Premultiplied});
    std::optional<bool> premultiplied;
    textures().setPreloader([&](Texture& texture) { premultiplied = texture.image().premultiplied; });
    bool reported = false;
    textures().loadAsync("flag.png", [&](const TextureRef&) { reported = true; });
    while (!reported) step();
    textures().setPreloader({});
    textures().setDrawer({});
    EXPECT_EQ(premultiplied, true);
}

/// A panel's atlas is loaded with the start screen, but its pixels are decoded only when it is first drawn: until
/// then it holds none, here or in the window's painter.
TEST_F(RenderTest, ALoadThatLeavesDecodingToTheFirstDrawReportsInTurnWithoutPixels) {
    std::vector<std::string> preloaded;
    textures().setPreloader([&](Texture& texture) { preloaded.push_back(texture.path()); });
    std::vector<std::string> loaded;
    const auto report = [&](const TextureRef& texture) { loaded.push_back(texture->path()); };
    textures().loadAsync("flag.jpg", report);
    textures().loadAsync("flag.png", report, TextureCache::Decode::WhenFirstDrawn);
    while (loaded.size() < 2) step();
    textures().setPreloader({});

    EXPECT_THAT(loaded, ElementsAre("flag.jpg", "flag.png"));
    EXPECT_THAT(preloaded, ElementsAre("flag.jpg"));
    EXPECT_FALSE(textures().find("flag.png")->isDecoded());
    show("flag.png");
    EXPECT_EQ(colorAt({85, 100}), kRed);
    EXPECT_EQ(colorAt({115, 100}), kBlue);
}

/// A decoded picture keeps the decoder's memory; a copy of it must have memory of its own.
TEST_F(RenderTest, ACopyOfADecodedPictureIsItsOwn) {
    const std::optional<Image> decoded = Image::load("flag.png");
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->pixels.size(), 80U * 40);
    EXPECT_EQ(decoded->at(0, 0), kRed);
    EXPECT_EQ(decoded->at(79, 39), kBlue);

    Image copy = *decoded;
    copy.at(0, 0) = kBlue;
    EXPECT_EQ(decoded->at(0, 0), kRed);
    Image moved = std::move(copy);
    EXPECT_EQ(moved.at(0, 0), kBlue);
    copy = moved;
    moved.at(0, 0) = kRed;
    EXPECT_EQ(copy.at(0, 0), kBlue);
}

TEST(ImageTest, TurningGreyAndPremultiplyingInOnePassGivesWhatTheTwoInTurnGive) {
    // Every alpha across, and down colours whose grey and channels each take many levels.
    Image straight(256, 256, kBlack);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) straight.at(x, y) = Color(y, (y * 97 + 31) % 256, 255 - y, x);
    }
    Image inTurn = straight;
    inTurn.turnGrey();
    inTurn.premultiply();
    Image inOne = straight;
    inOne.turnGreyAndPremultiply();
    EXPECT_TRUE(inOne.premultiplied);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) ASSERT_EQ(inOne.at(x, y), inTurn.at(x, y)) << x << ", " << y;
    }
}

TEST_F(RenderTest, PicturesDecodedAheadReachTheirLoadsWholeAndInOrder) {
    ASSERT_TRUE(files::writeAtomically(pack / "broken.png", "not a picture"));
    Image large(300, 200, kBlue);
    ASSERT_TRUE(large.save(pack / "large.png"));
    textures().decodeAhead({"flag.png", "broken.png", "large.png", "flag.jpg", "no_such.png"});
    textures().setPreloader([](Texture&) {});
    std::vector<std::string> loaded;
    for (const char* path : {"flag.png", "broken.png", "large.png"}) {
        textures().loadAsync(path,
                             [&](const TextureRef& texture) { loaded.push_back(texture ? texture->path() : "none"); });
    }
    while (loaded.size() < 3) step();
    textures().setPreloader({});
    EXPECT_THAT(loaded, ElementsAre("flag.png", "none", "large.png"));
    EXPECT_EQ(textures().find("large.png")->image().at(299, 199), kBlue);

    // A picture shown at once takes its decoded pixels too.
    Sprite* sprite = show("flag.jpg");
    EXPECT_EQ(sprite->getContentSize(), Size(40, 20));
    EXPECT_GT(colorAt({85, 100}).r, 200) << "red, as near as the JPEG keeps it";
    EXPECT_THAT(missing, ElementsAre("damaged picture broken.png"));
}

TEST_F(RenderTest, PicturesDecodedAheadPremultipliedShowAsTheStraightOnesDo) {
    Image glass(80, 40, Color(200, 100, 50, 128));
    ASSERT_TRUE(glass.save(pack / "glass.png"));
    Sprite* plain = show("glass.png");
    const Color straight = colorAt({85, 100});
    plain->removeFromParent();
    textures().removeAll();

    textures().decodeAhead({"glass.png"}, Alpha::Premultiplied);
    const TextureRef texture = textures().load("glass.png");
    ASSERT_TRUE(texture->image().premultiplied);
    EXPECT_EQ(texture->image().at(0, 0), Color(100, 50, 25, 128));
    show("glass.png");
    EXPECT_EQ(colorAt({85, 100}), straight);

    // Twice would darken it.
    Image once = texture->image();
    once.premultiply();
    EXPECT_EQ(once.at(0, 0), Color(100, 50, 25, 128));
}

TEST_F(RenderTest, LoadsAreUnderwayUntilReportedAndUntilEachPictureDecodedAheadIsLoaded) {
    textures().decodeAhead({"flag.png"});
    EXPECT_TRUE(textures().hasLoadsUnderway());
    textures().load("flag.png");
    EXPECT_FALSE(textures().hasLoadsUnderway());

    // Those decoded ahead for a pack no longer set are let go with the rest of the cache, as no load in the pack set
    // now would take them.
    textures().removeAll();
    textures().decodeAhead({"flag.png", "flag.jpg"});
    {
        const TempDir another;
        files::setAssetRoot(another.path().string());
        textures().removeAll();
        EXPECT_FALSE(textures().hasLoadsUnderway());
        files::setAssetRoot(pack.path().string());
    }

    textures().setPreloader([](Texture&) {});
    bool reported = false;
    textures().loadAsync("flag.jpg", [&](const TextureRef&) { reported = true; });
    EXPECT_TRUE(textures().hasLoadsUnderway());
    while (!reported) step();
    textures().setPreloader({});
    EXPECT_FALSE(textures().hasLoadsUnderway());
}

/// A load that took a picture whose decoding ahead had not begun, when the decoding ahead is stopped: the load decodes
/// it itself.
TEST_F(RenderTest, ALoadDecodesAPictureWhoseDecodingAheadWasStoppedBeforeItBegan) {
    // Every kept thread is kept busy, so that none begins the decoding ahead.
    std::promise<void> open;
    const std::shared_future<void> gate = open.get_future().share();
    const auto opened = [&open](void*) { open.set_value(); };
    const std::unique_ptr<void, decltype(opened)> openAtTheEnd(&open, opened);
    for (unsigned thread = 0; thread < aside::threadsKept(); ++thread) aside::hand([gate] { gate.wait(); });

    textures().decodeAhead({"flag.png"});
    TextureRef loaded;
    textures().loadAsync("flag.png", [&](const TextureRef& texture) { loaded = texture; });
    textures().removeAll();
    while (!loaded) step();
    ASSERT_TRUE(loaded->isDecoded());
    EXPECT_EQ(loaded->image().at(79, 39), kBlue);
}

/// A drawer that holds a copy of a texture, in colour or in grey, only once the test says that its upload is over, as a
/// window's does some frames after it has taken the pixels, and has it from the moment it takes them.
struct SlowDrawer {
    /// A texture, and whether its copy is the grey one.
    using Held = std::pair<const Texture*, bool>;

    SlowDrawer() {
        textures().setDrawer({.holds =
                                  [this](const Texture& texture, const Copy& copy) {
                                      return held.contains({&texture, copy.grey});
                                  },
                              .has =
                                  [this](const Texture& texture, const Copy& copy) {
                                      return held.contains({&texture, copy.grey}) ||
                                             std::ranges::find(taken, named(texture, copy.grey)) != taken.end();
                                  },
                              .take =
                                  [this](Texture& texture, const Copy& copy, Image pixels) {
                                      taken.push_back(named(texture, copy.grey));
                                      EXPECT_TRUE(pixels.premultiplied);
                                      Image expected(1, 1, Color(200, 100, 50, 128));
                                      if (copy.grey) expected.turnGrey();
                                      expected.premultiply();
                                      EXPECT_EQ(pixels.at(0, 0), expected.at(0, 0)) << taken.back();
                                  },
                              .alpha = Alpha::Premultiplied});
    }
    ~SlowDrawer() { textures().setDrawer({}); }

    static std::string named(const Texture& texture, bool grey) { return texture.path() + (grey ? " in grey" : ""); }

    std::set<Held> held;
    std::vector<std::string> taken;
};

TEST_F(RenderTest, PicturesAreDrawableOnlyOnceTheDrawerHoldsEachCopyDecodedElsewhereInItsForm) {
    Image glass(80, 40, Color(200, 100, 50, 128));
    ASSERT_TRUE(glass.save(pack / "glass.png"));
    ASSERT_TRUE(glass.save(pack / "pane.png"));
    ASSERT_TRUE(glass.save(pack / "held.png"));
    const TextureRef held = textures().load("held.png");
    const TextureRef glassy = textures().load("glass.png");
    const TextureRef pane = textures().load("pane.png");
    // The one held in colour is still to be made in grey; the grey one never spares the colours.
    const std::vector<DrawnTexture> pictures{{glassy}, {held}, {pane}, {held, true}, {glassy, true}};
    int ready = 0;
    {
        SlowDrawer drawer;
        drawer.held.insert({held.get(), false});
        textures().whenDrawable(pictures, [&] { ++ready; });
        // Asked again while they are decoded, and once the drawer is uploading them: each is decoded once.
        textures().whenDrawable(pictures, [&] { ++ready; });
        EXPECT_TRUE(textures().hasLoadsUnderway());
        // The decoding takes its own time, frames or none.
        for (int frame = 0; frame < 5000 && drawer.taken.size() < 4; ++frame) {
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        textures().whenDrawable(pictures, [&] { ++ready; });
        step(3);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        step(3);
        EXPECT_THAT(drawer.taken,
                    testing::UnorderedElementsAre("glass.png", "pane.png", "held.png in grey", "glass.png in grey"))
            << "never the one it holds";
        EXPECT_FALSE(glassy->isDecoded()) << "nor are pixels kept beside the drawer's";
        EXPECT_FALSE(held->isDecoded());
        EXPECT_EQ(ready, 0) << "taken, but not yet held";
        for (const auto& copy :
             std::vector<SlowDrawer::Held>{{glassy.get(), false}, {pane.get(), false}, {glassy.get(), true}}) {
            drawer.held.insert(copy);
        }
        step(3);
        EXPECT_EQ(ready, 0) << "one grey copy still to go";
        drawer.held.insert({held.get(), true});
        step();
        EXPECT_EQ(ready, 3);
        EXPECT_FALSE(textures().hasLoadsUnderway());

        // Held already: at once.
        textures().whenDrawable(pictures, [&] { ++ready; });
        EXPECT_EQ(ready, 4);
    }
    // Nothing that draws: at once, and nothing is decoded for it.
    textures().whenDrawable({{textures().load("flag.png")}, {textures().load("flag.png"), true}}, [&] { ++ready; });
    EXPECT_EQ(ready, 5);
    EXPECT_FALSE(textures().find("flag.png")->isDecoded());
}

/// As a test sets its own pack while pictures that the one before it asked for are still to be decoded: decoded ahead,
/// loaded, or made drawable.
TEST_F(RenderTest, PicturesAreDecodedFromThePackTheyWereAskedIn) {
    const Image glass(80, 40, Color(200, 100, 50, 128));
    const std::vector<std::string> ahead{"a0.png", "a1.png", "a2.png", "a3.png", "a4.png", "a5.png"};
    const std::vector<std::string> loads{"b0.png", "b1.png", "b2.png"};
    for (const auto& names : {ahead, loads, std::vector<std::string>{"c0.png", "c1.png"}}) {
        for (const std::string& name : names) ASSERT_TRUE(glass.save(pack / name));
    }
    SlowDrawer drawer;
    textures().setPreloader([](Texture&) {});
    textures().decodeAhead(ahead);
    size_t reported = 0;
    for (const auto& names : {ahead, loads}) {
        for (const std::string& name : names) textures().loadAsync(name, [&](const TextureRef&) { ++reported; });
    }
    textures().whenDrawable({{textures().load("c0.png")}, {textures().load("c1.png"), true}}, [] {});
    {
        const TempDir another;
        files::setAssetRoot(another.path().string());
        for (int frame = 0; frame < 5000 && (reported < ahead.size() + loads.size() || drawer.taken.size() < 2);
             ++frame) {
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        files::setAssetRoot(pack.path().string());
    }
    textures().setPreloader({});
    EXPECT_THAT(drawer.taken, testing::UnorderedElementsAre("c0.png", "c1.png in grey"));
    for (const auto& names : {ahead, loads}) {
        for (const std::string& name : names) EXPECT_EQ(textures().find(name)->image().width, 80) << name;
    }

    // A picture decoded ahead is its file's: a load of its name in another pack reads that pack's, and one of the
    // same file by its full path takes it.
    ASSERT_TRUE(glass.save(pack / "d.png"));
    const std::string inThisPack = files::fullPath("d.png");
    textures().decodeAhead({"d.png"});
    {
        const TempDir another;
        ASSERT_TRUE(Image(30, 20, kRed).save(another / "d.png"));
        files::setAssetRoot(another.path().string());
        EXPECT_EQ(textures().load("d.png")->image().width, 30);
        files::setAssetRoot(pack.path().string());
    }
    const TextureRef byItsFullPath = textures().load(inThisPack);
    EXPECT_TRUE(byItsFullPath->isDecoded()) << "it is not decoded again";
    EXPECT_EQ(byItsFullPath->image().width, 80);
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(RenderTest, DecodingAheadCanBeCancelledHalfWay) {
    Image large(1500, 1500, kRed);
    ASSERT_TRUE(large.save(pack / "large.png"));
    for (int round = 0; round < 3; ++round) {
        textures().decodeAhead({"large.png", "flag.png", "flag.jpg"});
        round == 0 ? textures().cancelLoads() : textures().removeAll();
    }
    // A load after that decodes the file itself.
    EXPECT_EQ(textures().load("flag.png")->image().at(0, 0), kRed);
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(RenderTest, AScreenshotIsAsLargeAsTheFrameAndTheScreenReachesItsEdges) {
    struct Screen {
        Size frame;
        Fit fit;
    };
    for (const auto [frame, fit] : {Screen{{480, 854}, Fit::Width}, Screen{{720, 1280}, Fit::Width},
                                    Screen{{1080, 2340}, Fit::Width}, Screen{{768, 1024}, Fit::Height}}) {
        SCOPED_TRACE(testing::Message() << frame.width << "x" << frame.height);
        director().setFrameSize(frame);
        director().setDesignResolution({270, 480}, fit);
        auto* screen = add(ColorLayer::create(kWhite, director().getWinSize()));
        const Image image = takeScreenshot();
        ASSERT_EQ(image.width, frame.width);
        ASSERT_EQ(image.height, frame.height);
        for (const int x : {0, image.width - 1}) {
            for (const int y : {0, image.height - 1}) EXPECT_EQ(image.at(x, y), kWhite) << x << "," << y;
        }
        screen->removeFromParent();
    }
}

}  // namespace
}  // namespace engine
