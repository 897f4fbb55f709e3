/*
 * Makes glyphs from ready pictures: each is a rectangle cut from a texture, with a box measured in
 * pixels from the baseline. One face reads its cells from a text description that names its pages,
 * the other computes them from a grid of equal cells. Both ignore the strike asked for, and answer
 * a character they lack with an empty glyph and no advance. Bitmap faces are shared by full path,
 * while a character map's face is built anew at each call.
 */
#include <charconv>
#include <map>
#include <sstream>
#include <unordered_map>

#include "engine/files/file_system.h"
#include "engine/host/log.h"
#include "engine/render/texture_cache.h"
#include "engine/text/typeface.h"

namespace engine {
namespace {

/// `cell` is in pixels from the texture's top left; `offset` runs right and down from the top of the line.
Glyph cutGlyph(const TextureRef& texture, Rect cell, Vec2 offset, float ascent) {
    // Without a texture there is no size to divide by, and the glyph stays empty.
    if (!texture) return {};
    const Size whole = texture->pixelSize();
    // The box's corner is its lower left, so the offset from the top is turned round: an ascent of
    // 30, an offset of 4 and a height of 20 put it 6 above the baseline.
    return {.texture = texture,
            .uv = {cell.minX() / whole.width, cell.minY() / whole.height, cell.size.width / whole.width,
                   cell.size.height / whole.height},
            .box = {{offset.x, ascent - offset.y - cell.size.height}, cell.size}};
}

/// A line such as `char id=48 x=2 y=2`.
class FontLine {
public:
    explicit FontLine(std::string text) : text_(std::move(text)) {}

    // The space ends the tag, so that `char` does not take a `chars` line.
    bool is(const std::string& tag) const { return text_.starts_with(tag + ' '); }

    // Gives 0 when the key is absent or no number follows it. Reading stops at the first character
    // that is not part of the number, and a minus sign counts, as in `xoffset=-2`.
    int number(const std::string& key) const {
        const std::string_view value = after(key + '=');
        int number = 0;
        std::from_chars(value.data(), value.data() + value.size(), number);
        return number;
    }

    // Spaces between the quotes are kept. Without a closing quote the value runs to the end of the
    // line.
    std::string_view quoted(const std::string& key) const {
        const std::string_view value = after(key + "=\"");
        return value.substr(0, value.find('"'));
    }

private:
    // The space in front keeps a key from matching the tail of a longer one, as `offset=` would in
    // `xoffset=`. The view points into `text_`, so it must not outlive this line.
    std::string_view after(const std::string& start) const {
        const size_t found = text_.find(' ' + start);
        return found == std::string::npos ? "" : std::string_view(text_).substr(found + 1 + start.size());
    }

    std::string text_;
};

class BitmapFace final : public Typeface {
public:
    explicit BitmapFace(const std::string& path) {
        std::istringstream lines(files::read(path).value_or(""));
        // Lines are taken in one pass, so their order matters: `common` has to come before the
        // characters, whose boxes are fixed with the ascent known by then, and a `page` before the
        // characters that lie on it.
        for (std::string text; std::getline(lines, text);) {
            const FontLine line(text);
            if (line.is("common")) {
                lineHeight_ = static_cast<float>(line.number("lineHeight"));
                ascent_ = static_cast<float>(line.number("base"));
            } else if (line.is("page")) {
                pages_[line.number("id")] = textures().load(files::besideFile(path, line.quoted("file")));
            } else if (line.is("char")) {
                // A page not named so far is entered here as an empty reference. Its characters
                // still advance the pen but show nothing, and `pages` leaves it out.
                addCharacter(line, pages_[line.number("page")]);
            }
        }
    }

    // An unreadable file is read as empty text and so ends here without characters. A missing page
    // picture does not count.
    bool isLoaded() const { return !characters_.empty(); }

    std::vector<TextureRef> pages() const override {
        std::vector<TextureRef> pages;
        for (const auto& [id, page] : pages_) {
            if (page) pages.push_back(page);
        }
        return pages;
    }

    float lineHeight() const override { return lineHeight_; }
    float ascent() const override { return ascent_; }
    // `contains` comes first because `[]` alone would insert the missing character, and `isLoaded`
    // would then hold for a face that has none.
    float advance(char32_t character) override {
        return characters_.contains(character) ? characters_[character].advance : 0;
    }
    Glyph glyph(char32_t character, Strike) override {
        return characters_.contains(character) ? characters_[character].glyph : Glyph{};
    }

private:
    struct Character {
        Glyph glyph;
        float advance = 0;
    };

    void addCharacter(const FontLine& line, const TextureRef& page) {
        const Rect cell{line.number("x"), line.number("y"), line.number("width"), line.number("height")};
        const Vec2 offset{line.number("xoffset"), line.number("yoffset")};
        characters_[line.number("id")] = {cutGlyph(page, cell, offset, ascent_),
                                          static_cast<float>(line.number("xadvance"))};
    }

    /// By the number that its characters name it by.
    std::map<int, TextureRef> pages_;
    std::unordered_map<char32_t, Character> characters_;
    float lineHeight_ = 0;
    float ascent_ = 0;
};

class CharacterMapFace final : public Typeface {
public:
    CharacterMapFace(TextureRef texture, Size cell, char32_t first)
        : texture_(std::move(texture)), cell_(cell), first_(first) {
        // `count_` stays 0 here, so `has` refuses every character and `glyph` never divides by
        // `columns_` of 0.
        if (!texture_ || cell.width < 1 || cell.height < 1) return;
        // Only whole cells count: a picture of 100 by 64 with cells of 30 by 32 has 3 columns and
        // 2 rows, so 6 characters.
        columns_ = static_cast<unsigned>(texture_->pixelSize().width / cell.width);
        count_ = columns_ * static_cast<unsigned>(texture_->pixelSize().height / cell.height);
    }

    // As tall as the ascent, so the cells stand on the baseline with nothing below it.
    float lineHeight() const override { return cell_.height; }
    float ascent() const override { return cell_.height; }
    float advance(char32_t character) override { return has(character) ? cell_.width : 0; }

    Glyph glyph(char32_t character, Strike) override {
        if (!has(character)) return {};
        // Cells are numbered row by row: with 5 columns from `0`, the character `7` has index 7,
        // which is column 2 of row 1.
        const unsigned index = character - first_;
        const Vec2 place{index % columns_, index / columns_};
        // Cells touch, so half a pixel is left off all round; magnified, the neighbour would show at the edge.
        const Vec2 inset{0.5f, 0.5f};
        const Vec2 corner{place.x * cell_.width, place.y * cell_.height};
        // Texture area and box shrink alike, so nothing shifts or stretches: of a 32-pixel cell 31
        // are kept, from 0.5 to 31.5 above the baseline.
        return cutGlyph(texture_, {corner + inset, {cell_.width - 1, cell_.height - 1}}, inset, cell_.height);
    }

private:
    bool has(char32_t character) const { return character >= first_ && character - first_ < count_; }

    TextureRef texture_;
    Size cell_;
    char32_t first_;
    unsigned columns_ = 0;
    unsigned count_ = 0;
};

}  // namespace

TypefaceRef bitmapFace(const std::string& path) {
    static std::map<std::string, std::shared_ptr<BitmapFace>> faces;
    auto& face = faces[files::fullPath(path)];
    if (!face) face = std::make_shared<BitmapFace>(path);
    // A face that failed stays in the map, so its file is not read again, but it is reported at
    // each call.
    if (!face->isLoaded()) reportMissing("font", path);
    return face;
}

TypefaceRef characterMapFace(const std::string& picture, Size cell, char32_t first) {
    return std::make_shared<CharacterMapFace>(textures().load(picture), cell, first);
}

}  // namespace engine
