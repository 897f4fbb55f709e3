// Keeps a label whose words change, such as an amount, within the room that its bar has for it.
#pragma once

#include <algorithm>
#include <initializer_list>

#include "engine/widgets/scroll_view.h"
#include "game/ui/builders.h"

namespace ui {

/// Call it whenever the words have changed. Unlike LabelBuilder::fit it also widens the letters again, up to
/// `widest`.
inline void keepWithin(Label* label, float room, float widest) {
    label->setScaleX(std::min(widest, room / std::max(label->getContentSize().width, 1.f)));
}

/// The same, up to the usual scale of `size`.
inline void keepWithin(Label* label, float room, FontSize size = FontSize::Medium) {
    keepWithin(label, room, TextSize(size).scaleX);
}

/// Labels in a line, each anchored at its left and `gap` after the one before it, narrowed alike as one label is above,
/// so that the whole line keeps within `room`. The first stays where it is.
inline void keepWithin(std::initializer_list<Label*> line, float gap, float room, FontSize size = FontSize::Medium) {
    float words = 0;
    for (const Label* label : line) words += label->getContentSize().width;
    const float gaps = gap * static_cast<float>(line.size() - 1);
    const float scaleX = std::min(TextSize(size).scaleX, (room - gaps) / std::max(words, 1.f));
    float x = (*line.begin())->getPositionX();
    for (Label* label : line) {
        label->setScaleX(scaleX);
        label->setPositionX(x);
        x += label->getContentSize().width * scaleX + gap;
    }
}

/// Lines of words, such as a guild's notice, in a box that scrolls, with its bar at its right edge. Place the box;
/// write the words and then call keepWithin below.
struct LinesBox {
    ScrollView* box;
    /// Anchored at its top left; its lines break short of the bar.
    Label* lines;
    /// Whether the lines are drawn smaller before they scroll, as a short notice in a small box is; a long text that
    /// the player sits down to read keeps its size and scrolls.
    bool shrinks = true;
};
LinesBox linesBox(Size size, TextSize textSize);

/// The lines are drawn smaller until they are no taller than their box, breaking at a width as much wider so that they
/// still fill it, but never smaller than the least readable size (nor at all where they do not shrink); what is taller
/// still scrolls, from its first line,
/// with the bar shown. Call it whenever the words have changed.
void keepWithin(const LinesBox& lines);

}  // namespace ui
