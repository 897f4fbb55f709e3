// A node that shows text. Its anchor is its centre; `setColor` colours the letters and leaves the outline alone.
#pragma once

#include <optional>
#include <utility>

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"
#include "engine/text/text_layout.h"
#include "engine/text/typeface.h"

namespace engine {

class Label : public Node {
public:
    Label(std::shared_ptr<Typeface> face, float size, std::string text);
    ~Label() override;

    /// `font` is a .ttf file; any other name gives the system's font.
    static Label* create(const std::string& text, const std::string& font, float size);
    /// From a .fnt file. Characters that the font lacks are skipped.
    static Label* createWithBitmapFont(const std::string& text, const std::string& path);
    /// From a picture of equal cells, sized in pixels. Characters that it lacks are skipped.
    static Label* createWithCharMap(const std::string& text, const std::string& picture, Size cell, char first);

    const std::string& getString() const { return text_; }
    /// Costs only a comparison when the text is unchanged.
    void setString(std::string_view text);

    /// See `TextBox`. Text that is too tall for the box runs over it.
    void setDimensions(Size dimensions);
    void setAlignment(TextAlign align, VerticalAlign vertical = VerticalAlign::Top);
    void setSampling(Sampling sampling) { sampling_ = sampling; }
    const TextLayout& layout() const;
    Size getContentSize() const override { return layout().size; }

    // For .ttf labels only.
    void setFont(const std::string& font);
    float getFontSize() const { return fontSize_; }
    void setFontSize(float size);
    void enableOutline(Color color = kBlack, float width = 1);
    void enableBold();

    void paint(DrawList& list, const Appearance& look) override;
    /// Asks the face to draw ahead the letters of a label that has never been painted, at the size at which it would
    /// show. A battle's titles are made with its HUD, which shows only once it fades in, some fifty frames later.
    void paintUnseen(DrawList& list, const Appearance& look) override;
    Description describe() const override { return {Description::Kind::Label, text_, letters_}; }

private:
    struct Ink;

    void invalidate();
    /// For a change of the letters' look: the glyphs are to be taken again, and drawn ahead again while unseen.
    void forgetInk();
    int chooseStrike(float wantedPixels, bool zooming) const;
    /// The nearest size within the zoom's stretch at which every letter is drawn already, or else `exact`.
    int drawnStrikeNear(float wantedPixels, int exact) const;
    /// The outline's strike, of no outline when the label has none, and the body's.
    std::pair<Strike, Strike> strikesAt(int pixels) const;
    /// The pixels that the letters are wanted at, as `look` places them.
    float wantedPixels(const Appearance& look) const;
    std::unique_ptr<Ink> makeInk(int pixels) const;

    std::shared_ptr<Typeface> face_;
    std::string text_;
    /// The picture of a character map's letters.
    std::string letters_;
    TextBox box_;
    float fontSize_;
    float outlineWidth_ = 0;
    Color outlineColor_;
    bool bold_ = false;
    Sampling sampling_ = Sampling::Smooth;

    // Both are made when first needed: a label that is never measured or shown costs nothing.
    mutable std::optional<TextLayout> layout_;
    std::unique_ptr<Ink> ink_;
    float lastWantedPixels_ = 0;
    std::uint64_t lastPaintedFrame_ = 0;
    /// The size at which the letters were asked to be drawn ahead while the label was unseen.
    int drawnAheadAt_ = 0;
};

}  // namespace engine
