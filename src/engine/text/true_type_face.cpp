#include <SDL_ttf.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/files/file_system.h"
#include "engine/host/log.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/typeface.h"

namespace engine {
namespace {

/// Text is measured at this one size, so that it wraps alike in every window.
constexpr int kMeasuringPixels = 512;

std::uint64_t lettersDrawnSoFar = 0;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct FontLibrary {
    FontLibrary() { TTF_Init(); }
    ~FontLibrary() { TTF_Quit(); }
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
};

Image coverageOf(const SDL_Surface& surface) {
    Image image(surface.w, surface.h, kWhite);
    for (int y = 0; y < surface.h; ++y) {
        const Uint32* row = static_cast<const Uint32*>(surface.pixels) + y * surface.pitch / 4;
        for (int x = 0; x < surface.w; ++x) image.at(x, y).a = static_cast<Uint8>(row[x] >> surface.format->Ashift);
    }
    return image;
}

/// A font at the strike that it was last set to. Every change of size, style or outline empties its cache of loaded
/// glyphs, so it is changed only when the strike asked for differs.
class Brush {
public:
    explicit Brush(FontHandle font) : font_(std::move(font)) {}

    explicit operator bool() const { return font_ != nullptr; }

    TTF_Font* at(Strike strike, int outline) {
        TTF_Font* font = font_.get();
        if (strike.pixels != pixels_) TTF_SetFontSize(font, pixels_ = strike.pixels);
        if (const int style = strike.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL; style != style_) {
            TTF_SetFontStyle(font, style_ = style);
        }
        if (outline != outline_) TTF_SetFontOutline(font, outline_ = outline);
        return font;
    }

private:
    FontHandle font_;
    int pixels_ = 0;
    int style_ = TTF_STYLE_NORMAL;
    int outline_ = 0;
};

class TrueTypeFace final : public Typeface {
public:
    explicit TrueTypeFace(const std::string& path)
        : bytes_(files::read(path).value_or("")),
          ruler_(open(TTF_HINTING_NONE)),
          brush_(open(TTF_HINTING_LIGHT)),
          outliner_(open(TTF_HINTING_LIGHT)) {}

    bool isLoaded() const { return ruler_ && brush_ && outliner_; }

    bool isScalable() const override { return true; }
    float lineHeight() const override { return isLoaded() ? inEms(TTF_FontLineSkip(ruler_.get())) : 0; }
    float ascent() const override {
        if (!isLoaded()) return 0;
        // Half of the gap between lines goes above, which keeps a single line centred.
        return inEms(TTF_FontAscent(ruler_.get())) + (lineHeight() - inEms(TTF_FontHeight(ruler_.get()))) / 2;
    }

    float advance(char32_t character) override {
        const auto [entry, isNew] = advances_.try_emplace(character);
        if (isNew && isLoaded() && character >= U' ') {
            int pixels = 0;
            TTF_GlyphMetrics32(ruler_.get(), character, nullptr, nullptr, nullptr, nullptr, &pixels);
            entry->second = inEms(pixels);
        }
        return entry->second;
    }

    Glyph glyph(char32_t character, Strike strike) override {
        if (const Glyph* known = cache_.find({strike, character})) return *known;
        if (!isLoaded()) return {};
        if (isDigit(character) && numberStrikes_.insert(strike).second) {
            for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
                if (digit != character) ahead_.push_back({strike, digit});
            }
        }
        return render(character, strike);
    }

    bool hasDrawn(std::u32string_view characters, Strike strike) const override {
        return std::ranges::all_of(characters, [&](char32_t character) {
            return cache_.find({strike, character}) != nullptr;
        });
    }

    void queueAhead(std::span<const std::pair<Strike, char32_t>> letters) override {
        for (const auto& [strike, character] : letters) {
            if (!cache_.find({strike, character})) soon_.push_back({strike, character});
        }
    }

    /// Draws the next letter of a screen still unseen, if `soon`, or else of the digits.
    bool drawAhead(bool soon) {
        while (soon ? !soon_.empty() : !ahead_.empty()) {
            const auto [strike, character] = soon ? soon_.front() : ahead_.back();
            soon ? soon_.pop_front() : ahead_.pop_back();
            if (cache_.find({strike, character})) continue;
            render(character, strike);
            return true;
        }
        return false;
    }

private:
    static float inEms(int pixels) { return static_cast<float>(pixels) / kMeasuringPixels; }
    static bool isDigit(char32_t character) { return character >= U'0' && character <= U'9'; }

    FontHandle open(int hinting) const {
        SDL_RWops* reader = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
        FontHandle font{reader ? TTF_OpenFontRW(reader, SDL_TRUE, kMeasuringPixels) : nullptr, TTF_CloseFont};
        if (font) TTF_SetFontHinting(font.get(), hinting);
        return font;
    }

    Glyph render(char32_t character, Strike strike) {
        // The plain glyph measures the outlined one too, which the outliner draws: a label draws all its outlines,
        // then all its bodies, and neither font then changes from one glyph to the next.
        TTF_Font* plain = brush_.at(strike, 0);
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(plain, character, &left, nullptr, nullptr, &top, nullptr);
        // The rendered cell starts at the pen and the ascent, unless the glyph sticks out; an outline widens it.
        const Vec2 topLeft{std::min(left, 0) - strike.outline, std::max(top, TTF_FontAscent(plain)) + strike.outline};

        ++lettersDrawnSoFar;
        TTF_Font* font = strike.outline > 0 ? outliner_.at(strike, strike.outline) : plain;
        const Surface surface{TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface};
        return cache_.add({strike, character}, surface ? coverageOf(*surface) : Image{}, topLeft);
    }

    FontLibrary library_;
    std::string bytes_;
    FontHandle ruler_;
    Brush brush_;
    Brush outliner_;
    std::unordered_map<char32_t, float> advances_;
    GlyphCache cache_;
    /// The strikes that have shown a digit, and the digits to draw ahead, the last strike's first: the count on the
    /// screen that was opened last is the likeliest to change.
    std::set<Strike> numberStrikes_;
    std::vector<std::pair<Strike, char32_t>> ahead_;
    /// The letters of screens still unseen, which will show soon, in the order asked for.
    std::deque<std::pair<Strike, char32_t>> soon_;
};

std::map<std::string, std::shared_ptr<TrueTypeFace>>& faces() {
    static std::map<std::string, std::shared_ptr<TrueTypeFace>> byPath;
    return byPath;
}

std::string systemFont() {
    // Every button's caption starts in it: the folder is listed once for each pack, not at every label.
    static std::map<std::string, std::string> byFolder;
    const std::string folder = files::fullPath("fonts");
    if (const auto known = byFolder.find(folder); known != byFolder.end()) return known->second;
    std::set<std::string> fonts;
    std::error_code unreadable;
    for (const auto& file : std::filesystem::directory_iterator(folder, unreadable)) {
        if (file.path().extension() == ".ttf") fonts.insert("fonts/" + file.path().filename().string());
    }
    return byFolder[folder] = fonts.empty() ? "fonts/*.ttf" : *fonts.begin();
}

}  // namespace

TypefaceRef trueTypeFace(const std::string& font) {
    if (!font.ends_with(".ttf")) return trueTypeFace(systemFont());
    auto& face = faces()[files::fullPath(font)];
    if (!face) face = std::make_shared<TrueTypeFace>(font);
    if (!face->isLoaded()) reportMissing("font", font);
    return face;
}

std::uint64_t lettersDrawn() {
    return lettersDrawnSoFar;
}

bool drawLetterAhead() {
    // Every face's letters of screens still unseen before any digits.
    const auto drawsAhead = [](bool soon) {
        return std::ranges::any_of(faces(), [soon](const auto& face) { return face.second->drawAhead(soon); });
    };
    return drawsAhead(true) || drawsAhead(false);
}

}  // namespace engine
