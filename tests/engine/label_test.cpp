#include "engine/text/label.h"

#include <gmock/gmock.h>

#include <sys/resource.h>

#include <chrono>
#include <numeric>
#include <thread>

#include "engine/actions/actions.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/typeface.h"
#include "engine/text/utf8.h"
#include "support/scratch_pack.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Every character is one unit wide and one high.
class SquareFace final : public Typeface {
public:
    float lineHeight() const override { return 1; }
    float ascent() const override { return 1; }
    float advance(char32_t) override { return ++lookups, 1; }
    Glyph glyph(char32_t, Strike) override { return ++lookups, Glyph{}; }

    int lookups = 0;
};

/// The box as rows of characters, with '.' where there is none.
std::string gridOf(const TextLayout& layout) {
    const auto columns = static_cast<size_t>(layout.size.width) + 1;
    const auto rows = static_cast<size_t>(layout.size.height);
    std::u32string grid(columns * rows, U'.');
    for (size_t row = 1; row <= rows; ++row) grid[row * columns - 1] = U'|';
    for (const auto& [character, pen] : layout.letters) {
        grid.at((rows - 1 - static_cast<size_t>(pen.y)) * columns + static_cast<size_t>(pen.x)) = character;
    }
    return utf8::encode(grid);
}

TEST(TextLayout, BreaksAndAlignsLines) {
    const struct {
        const char* text;
        TextBox box;
        const char* grid;
    } cases[] = {
        {"ab\n\nc\n", {}, "ab|..|c.|..|"},
        {"one two three", {{7, 0}}, "one.two|three..|"},
        {"ab   cd", {{3, 0}, TextAlign::Right}, ".ab|.cd|"},
        {"a bcdefgh", {{3, 0}}, "a..|bcd|efg|h..|"},
        {"  abcd", {{4, 0}}, "..ab|cd..|"},
        {"용사여 안녕", {{4, 0}}, "용사여.|안녕..|"},
        {"abc\nd", {{}, TextAlign::Centre}, "abc|.d.|"},
        {"a", {{3, 3}, TextAlign::Centre, VerticalAlign::Centre}, "...|.a.|...|"},
        {"a", {{2, 2}, TextAlign::Left, VerticalAlign::Bottom}, "..|a.|"},
    };
    SquareFace face;
    for (const auto& c : cases) EXPECT_EQ(gridOf(TextLayout::of(c.text, face, 1, c.box)), c.grid) << c.text;
    EXPECT_EQ(TextLayout::of("abc", face, 1, {{0.5f, 0}}).lineCount, 3) << "a box narrower than a letter";
}

class Labels : public ScratchPack {
protected:
    template <class T>
    static T* place(T* label, Vec2 position) {
        label->setPosition(position);
        return add(label);
    }

    /// The box, in points, around the pixels of exactly that colour.
    static Rect inkOf(Color color) {
        const Image image = takeScreenshot();
        Vec2 low{1e6, 1e6}, high;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                if (image.at(x, image.height - 1 - y) != color) continue;
                low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
                high = {std::max<float>(high.x, x + 1), std::max<float>(high.y, y + 1)};
            }
        }
        return {low / director().screenScale(), Size{high.x - low.x, high.y - low.y} / director().screenScale()};
    }

    /// A node that shows nothing yet, as a battle's HUD before it fades in.
    static Node* unseenHud() {
        Node* hud = place(Node::create(), {135, 240});
        hud->setCascadeOpacityEnabled(true);
        hud->setOpacity(0);
        return hud;
    }

    /// Shows the HUD, whose frame is to draw no letter and show the green ones.
    static void expectShownWithNoLettersDrawn(Node* hud) {
        hud->setOpacity(255);
        const auto drawn = lettersDrawn();
        step();
        painted();
        EXPECT_EQ(lettersDrawn(), drawn) << "the frame that shows it draws none";
        EXPECT_GT(inkOf(kGreen).size.width, 0);
    }
};

TEST_F(Labels, AnUnchangedTextCostsNothing) {
    const auto face = std::make_shared<SquareFace>();
    Label* label = place(make<Label>(face, 1.f, "gold"), {50, 50});
    painted();
    face->lookups = 0;
    label->setString("gold");
    painted();
    EXPECT_EQ(face->lookups, 0);
    label->setString("golden");
    EXPECT_EQ(label->getContentSize().width, 6);
}

TEST_F(Labels, AnOutlineSurroundsTheLettersEvenly) {
    Label* label = place(Label::create("한H", kFont, 40), {135, 240});
    label->setColor(kGreen);
    label->enableOutline(kRed, 4);
    const Rect body = inkOf(kGreen), border = inkOf(kRed);
    EXPECT_LT(body.centre().distance({135, 240}), 3);
    EXPECT_LT(body.centre().distance(border.centre()), 0.6f);
    EXPECT_NEAR(border.size.width - body.size.width, 6, 1.1f);
    EXPECT_NEAR(border.size.height - body.size.height, 6, 1.1f);
}

TEST_F(Labels, GlyphsLandPixelForPixelAtAnyWindowSizeAndNodeScale) {
    Label* label = place(Label::create("W", kFont, 7), {100.3f, 200.7f});
    const Size size = label->getContentSize();
    for (const auto& [width, scale] : {std::pair{540.f, 1.f}, {1080.f, 1.f}, {702.f, 0.75f}, {540.f, 3.f}}) {
        director().setFrameSize({width, width * 16 / 9});
        label->setScale(scale);
        const DrawList list = painted();
        const Vertex &low = list.vertices().at(0), &high = list.vertices().at(2);
        const float texels = (high.uv.x - low.uv.x) * list.batches()[0].material.texture->pixelSize().width;
        const float density = width / 270;
        EXPECT_NEAR((high.position.x - low.position.x) * density, texels, 0.01f) << width;
        EXPECT_NEAR(texels, size.width * scale * density, 4) << width;
        EXPECT_NEAR(std::remainder(low.position.x * density, 1), 0, 0.01f) << width;
        EXPECT_EQ(label->getContentSize(), size);
    }
}

TEST_F(Labels, TextSurvivesTheGlyphCacheStartingAfresh) {
    place(Label::create("Keep", kFont, 20), {135, 400})->setColor(kGreen);
    const Rect before = inkOf(kGreen);
    std::u32string syllables(130, U'가');
    std::iota(syllables.begin(), syllables.end(), U'가');
    place(Label::create(utf8::encode(syllables), kFont, 120), {135, 100});
    EXPECT_EQ(inkOf(kGreen), before);
    EXPECT_EQ(colorAt({5, 470}), kBlack);
}

TEST_F(Labels, FramesWithNothingElseToDoDrawTheDigitsOfACountAhead) {
    while (drawLetterAhead()) {
    }
    // A size of its own, which no other test shows. Its outline and its body are two strikes of eight digits to come.
    Label* count = place(Label::create("50", kFont, 18.5f), {135, 240});
    count->enableOutline(kRed, 2);
    step();
    painted();
    // A frame that shows new letters of its own draws none ahead, nor one that makes a node.
    place(Label::create("AB", kFont, 18.5f), {135, 100})->enableOutline(kRed, 2);
    step();
    auto drawn = lettersDrawn();
    painted();
    EXPECT_EQ(lettersDrawn(), drawn + 4);
    step();
    add(Node::create());
    painted();
    EXPECT_EQ(lettersDrawn(), drawn + 4);
    for (int frame = 1; frame <= 17; ++frame) {
        drawn = lettersDrawn();
        step();
        painted();
        EXPECT_EQ(lettersDrawn(), drawn + (frame <= 16 ? 1 : 0)) << frame;
    }
    drawn = lettersDrawn();
    step();
    count->setString("49 / 1,237,860");
    painted();
    EXPECT_EQ(lettersDrawn(), drawn + 4) << "only the comma and the slash are new, outlined";
}

/// A screen shown again opens as a popup does, growing from half its size, whether it is built anew or was hidden with
/// its labels' letters kept: its labels are first painted at a size that the zoom only passes through, whose letters
/// were never drawn, and a frame would draw them all for that.
TEST_F(Labels, AScreenShownAgainInAZoomDrawsNoLettersAnew) {
    const auto showBoard = [&] {
        Node* board = place(Node::create(), {135, 240});
        Label* label = Label::create("A fallen commander", kFont, 13.25f);
        label->enableOutline(kRed, 1);
        label->setColor(kGreen);
        board->addChild(label);
        return board;
    };
    const auto open = [](Node* board) {
        board->setScale(0.5f);
        board->runAction(act::easeOut(act::scaleTo(0.1f, 1), 5));
    };
    const auto before = lettersDrawn();
    Node* board = showBoard();
    step();
    painted();
    ASSERT_GT(lettersDrawn(), before) << "its letters are drawn when it is first shown";
    const Rect atRest = inkOf(kGreen);
    ASSERT_GT(atRest.size.width, 0);
    ASSERT_GT(atRest.size.height, 0);

    for (const bool builtAnew : {true, false}) {
        SCOPED_TRACE(builtAnew ? "built anew" : "hidden and shown again");
        if (builtAnew) {
            board->removeFromParent();
            board = showBoard();
        } else {
            board->setVisible(false);
            for (int frame = 1; frame <= 5; ++frame) step(), painted();
            board->setVisible(true);
        }
        open(board);
        const auto drawn = lettersDrawn();
        for (int frame = 1; frame <= 10; ++frame) {
            step();
            painted();
            EXPECT_EQ(lettersDrawn(), drawn) << frame;
        }
        EXPECT_EQ(inkOf(kGreen), atRest) << "at rest, its letters are those of its own size again";
    }
}

/// A popup opened by a timer or by an action's call is given its opening after the frame's actions have stepped, so
/// the zoom's first step comes in the next frame: its first frame paints it at half its size, a size that the zoom
/// only passes through, and that frame would draw all its letters for it.
TEST_F(Labels, APopupOpenedAfterTheActionsSteppedDrawsNoLettersAnew) {
    Node* host = place(Node::create(), {0, 0});
    float size = 0;
    const auto showBoard = [host, &size](bool opening) {
        Node* board = Node::create();
        board->setPosition(135, 240);
        Label* label = Label::create("The rewards of the week", kFont, size);
        label->enableOutline(kRed, 1);
        label->setColor(kGreen);
        board->addChild(label);
        host->addChild(board);
        if (opening) {
            board->setScale(0.5f);
            board->runAction(act::spawn({act::fadeIn(0.1f), act::easeOut(act::scaleTo(0.1f, 1), 5)}));
        }
        return board;
    };
    // Each at a size of its own, far enough from the other that neither finds the letters that the other drew.
    const struct {
        const char* by;
        float size;
        std::function<void(std::function<void()>)> opens;
    } ways[] = {
        {"a timer", 13.25f,
         [host](auto open) {
             host->scheduleOnce(
                 "open", [open](float) { open(); }, 0.01f);
         }},
        {"an action's call", 7.5f, [host](auto open) { host->runAction(act::call(open)); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.by);
        size = way.size;
        Node* board = showBoard(false);
        step();
        painted();
        const Rect atRest = inkOf(kGreen);
        ASSERT_GT(atRest.size.width, 0) << "its letters are drawn and inked at rest";
        board->removeFromParent();
        board = nullptr;
        way.opens([&] { board = showBoard(true); });
        const auto drawn = lettersDrawn();
        for (int frame = 1; frame <= 12; ++frame) {
            step();
            painted();
            EXPECT_EQ(lettersDrawn(), drawn) << frame;
        }
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(inkOf(kGreen), atRest) << "at rest, its letters are those of its own size again";
    }
}

/// A battle's titles are made with its HUD, which fades in from nothing some fifty frames later: the frame that first
/// showed them drew all their letters, where the frames before, which had nothing else to do, could have drawn them.
TEST_F(Labels, ALabelThatIsToFadeInHasItsLettersDrawnAhead) {
    Node* hud = unseenHud();
    Label* title = Label::create("Iron Marshal", kFont, 21.5f);
    title->enableOutline(kRed, 1);
    title->setColor(kGreen);
    title->setCascadeOpacityEnabled(true);
    hud->addChild(title);
    step();
    painted();
    const auto before = lettersDrawn();
    for (int frame = 1; frame <= 30; ++frame) step(), painted();
    EXPECT_GT(lettersDrawn(), before) << "the frames with nothing else to do draw its letters";
    expectShownWithNoLettersDrawn(hud);
}

/// A caption that is still unseen when its text or its look changes, as a HUD's may before it fades in, has the new
/// letters drawn ahead too: the frames after the change took the label for one whose letters were all drawn.
TEST_F(Labels, ALabelChangedWhileUnseenHasItsNewLettersDrawnAhead) {
    const struct {
        const char* change;
        std::function<void(Label*)> apply;
    } changes[] = {
        {"its text", [](Label* label) { label->setString("Quest Begun"); }},
        {"its outline", [](Label* label) { label->enableOutline(kRed, 2); }},
        {"bold", [](Label* label) { label->enableBold(); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.change);
        Node* hud = unseenHud();
        Label* caption = Label::create("Iron", kFont, 17.75f);
        caption->setColor(kGreen);
        hud->addChild(caption);
        for (int frame = 1; frame <= 30; ++frame) step(), painted();
        change.apply(caption);
        for (int frame = 1; frame <= 30; ++frame) step(), painted();
        expectShownWithNoLettersDrawn(hud);
        hud->removeFromParent();
    }
}

/// A hidden badge that pulses passes through a size of its own in nearly every frame, and each was drawn ahead in turn.
TEST_F(Labels, ALabelUnseenWhileItPulsesHasNoLettersDrawnAhead) {
    while (drawLetterAhead()) {
    }
    Node* badge = place(Node::create(), {135, 240});
    badge->setCascadeOpacityEnabled(true);
    badge->setOpacity(0);
    badge->runAction(act::repeatForever(act::sequence({act::scaleTo(0.5f, 1.3f), act::scaleTo(0.5f, 1)})));
    badge->addChild(Label::create("New", kFont, 15.25f));
    const auto before = lettersDrawn();
    for (int frame = 1; frame <= 240; ++frame) step(), painted();
    EXPECT_EQ(lettersDrawn(), before);
}

/// A letter's picture whose ink is `width` by `height`, in a clear border.
Image letter(int width, int height) {
    Image image(width + 6, height + 4, kWhite.withAlpha(0));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.at(x + 3, y + 1).a = static_cast<std::uint8_t>(40 + (x + y) % 200);
    }
    return image;
}

/// A painter sends a page again only from the first to the last of the rows that its edits say they changed, so
/// each letter's must be the rows where its ink landed: whether it shares a shelf, starts the next, or comes with
/// others since the painter's copy.
TEST(GlyphCache, APageSaysWhichRowsItsLettersChanged) {
    const auto rowsThatDiffer = [](const Image& before, const Image& after) {
        Texture::Rows rows;
        for (int y = 0; y < after.height; ++y) {
            const auto row = static_cast<std::ptrdiff_t>(y) * after.width;
            if (std::equal(after.pixels.begin() + row, after.pixels.begin() + row + after.width,
                           before.pixels.begin() + row)) {
                continue;
            }
            if (rows.count == 0) rows.first = y;
            rows.count = y + 1 - rows.first;
        }
        return rows;
    };
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> letters;
    } cases[] = {
        {"the page's first", {{30, 40}}},
        {"a shorter one on its shelf", {{20, 10}}},
        {"one that starts the next shelf", {{470, 50}}},
        {"two on two shelves at once", {{200, 12}, {400, 30}}},
    };
    GlyphCache cache;
    TextureRef page;
    char32_t character = U'a';
    for (const auto& [what, letters] : cases) {
        SCOPED_TRACE(what);
        const Image before = page ? page->image() : Image(512, 512, kWhite.withAlpha(0));
        const int revision = page ? page->revision() : 0;
        for (const auto& [width, height] : letters) {
            const Glyph glyph = cache.add({Strike{}, character++}, letter(width, height), {});
            ASSERT_TRUE(!page || glyph.texture == page) << "one page for them all";
            page = glyph.texture;
        }
        EXPECT_EQ(page->changedSince(revision), rowsThatDiffer(before, page->image()));
        EXPECT_EQ(page->changedSince(page->revision()), Texture::Rows{});
    }
}

/// A new page is a megabyte touched for the first time. Made aside from the frames once the page is nearly full, it
/// is the page that the letter which overflows lands on, and that letter's frame touches only the rows of its ink; a
/// page with room makes none ahead, as it might never be needed.
TEST(GlyphCache, ANearlyFullPageHasTheNextMadeAheadOfTheLetterThatOverflowsIt) {
    const auto minorFaults = [] {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return usage.ru_minflt;
    };
    // Shelves of letters as wide as the page, so that each has its own: `shelves` of one height, then the last.
    const struct {
        const char* what;
        int shelves;
        int height;
        int last;
        bool madeAhead;
    } cases[] = {
        {"an eighth of the page left", 8, 50, 48, false},
        {"less than an eighth left", 8, 50, 49, true},
        {"as much left as the shelf is tall", 3, 104, 100, false},
        {"less left than the shelf is tall", 3, 104, 101, true},
    };
    char32_t character = U'a';
    for (const auto& [what, shelves, height, last, madeAhead] : cases) {
        SCOPED_TRACE(what);
        GlyphCache cache;
        for (int shelf = 0; shelf < shelves; ++shelf) cache.add({Strike{}, character++}, letter(470, height - 2), {});
        const TextureRef first = cache.add({Strike{}, character++}, letter(470, last - 2), {}).texture;
        ASSERT_EQ(cache.hasPageAhead(), madeAhead);
        // Made by a kept thread: had none begun it yet, the overflowing letter would make it and take its faults.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (madeAhead && !cache.pageAheadIsMade() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(cache.pageAheadIsMade(), madeAhead);
        const Image overflowing = letter(470, 100);
        const long before = minorFaults();
        const Glyph glyph = cache.add({Strike{}, character++}, overflowing, {});
        const long faults = minorFaults() - before;
        ASSERT_NE(glyph.texture, first);
        if (madeAhead) {
            EXPECT_LT(faults, 64) << "the new page's memory was touched in the letter's frame";
        }
        EXPECT_EQ(glyph.texture->image().at(1, 1).a, overflowing.at(3, 1).a);
        EXPECT_FALSE(cache.hasPageAhead()) << "the new page has room";
    }
}

TEST_F(Labels, ACharacterMapSkipsWhatItLacks) {
    writePicture("digits.png", 60, 30, {kRed, kGreen, kBlue});
    Label* label = place(Label::createWithCharMap("-2.x09", "digits.png", {20, 30}, '0'), {100, 100});
    EXPECT_EQ(label->getContentSize(), (Size{20, 15}));
    EXPECT_EQ(colorAt({95, 100}), kBlue);
    EXPECT_EQ(colorAt({105, 100}), kRed);
}

TEST_F(Labels, ABitmapFontPlacesGlyphsByItsMetrics) {
    writePicture("letters.png", 40, 20, {kRed, kGreen});
    write("letters.fnt",
          "info face=\"a b\" size=20\ncommon lineHeight=40 base=30 pages=1\npage id=0 file=\"letters.png\"\n"
          "chars count=2\nchar id=65 x=0 y=0 width=20 height=20 xoffset=0 yoffset=0 xadvance=24 page=0\n"
          "char id=66 x=22 y=0 width=16 height=20 xoffset=4 yoffset=16 xadvance=20 page=0\n");
    Label* label = place(Label::createWithBitmapFont("A?B", "letters.fnt"), {100, 100});
    label->setAnchorPoint({});
    EXPECT_EQ(label->getContentSize(), (Size{22, 20}));
    EXPECT_EQ(inkOf(kGreen), (Rect{114, 102, 8, 10}));
}

TEST_F(Labels, MissingFontsAreReportedAndShowNothing) {
    write("bad.ttf", "no font");
    place(Label::create("a", "bad.ttf", 9), {50, 50});
    place(Label::createWithBitmapFont("a", "none.fnt"), {50, 50});
    place(Label::createWithCharMap("0", "none.png", {4, 4}, '0'), {50, 50});
    EXPECT_TRUE(painted().vertices().empty());
    EXPECT_GT(Label::create("a", "Arial", 9)->getContentSize().width, 0);
    EXPECT_THAT(missing, ElementsAre("damaged font bad.ttf", "missing font none.fnt", "missing picture none.png"));
}

}  // namespace
}  // namespace engine
