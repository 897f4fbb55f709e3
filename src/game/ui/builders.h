// Builds a screen one element a line:
//
//     auto* board = ui::sprite("popup_small_b.png").at(ui::centre(0, 24)).addTo(this);
//     ui::label(kTitle, FontSize::Large).color(ui::kBeige).outlined().at(ui::top(0, -15)).addTo(board);
//     ui::button(ui::kLongButton).caption(kOk).at(ui::bottom(0, 26)).onTap([this] { close(); }).addTo(board);
//
// An element stands at its parent's centre unless told otherwise. A picture is an atlas frame's name or a file's path.
#pragma once

#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "engine/widgets/progress_timer.h"
#include "game/ui/builder.h"
#include "game/ui/button.h"
#include "game/ui/button_pictures.h"
#include "game/ui/style.h"

namespace ui {

class LabelBuilder : public Builder<LabelBuilder, Label> {
public:
    using Builder::Builder;

    /// Black, one point wide.
    LabelBuilder& outlined();
    /// Centres the lines on each other; otherwise they start flush left.
    LabelBuilder& centred();
    /// Breaks the lines at that width.
    LabelBuilder& wrap(float width);
    /// Narrows the letters if the text, as it is now, is wider than that, but no narrower than the language's smallest
    /// letters are wide: a line still too wide is cut short, with an ellipsis.
    LabelBuilder& fit(float width);
};

class ButtonBuilder : public Builder<ButtonBuilder, C_Button> {
public:
    using Builder::Builder;

    // One of these three
    /// Acts when the finger lifts on the button.
    ButtonBuilder& onTap(std::function<void()> action);
    /// Acts as soon as the finger comes down.
    ButtonBuilder& onPress(std::function<void()> action);
    /// See repeatWhileHeld.
    ButtonBuilder& onHold(std::function<bool()> step, float interval = 0.01f);

    /// White and outlined, `lift` above the button's centre. It is the button's title label.
    ButtonBuilder& caption(const Text& words, TextSize size = FontSize::Large, float lift = 0);
    ButtonBuilder& sound(std::string name);
    ButtonBuilder& grey();
    /// The picture does not swell while pressed.
    ButtonBuilder& noZoom();
    /// Touches pass through.
    ButtonBuilder& inert();
};

NodeBuilder<Sprite> sprite(const std::string& picture);
/// A black rectangle; give it an opacity.
NodeBuilder<Sprite> shade(Size size);
/// A bar that starts full.
NodeBuilder<ProgressTimer> gauge(const std::string& picture, ProgressTimer::Fill fill = ProgressTimer::Fill::FromLeft);

/// White, in the language's font.
LabelBuilder label(const Text& words, TextSize size);
/// In the bitmap font of counts and levels.
LabelBuilder bitmapLabel(const std::string& words);
/// Has that font's pictures decoded ahead for a screen that is about to show its counts.
void readAheadBitmapFont();

ButtonBuilder button(const std::string& picture);

Size windowSize();

}  // namespace ui
