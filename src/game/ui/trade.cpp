/*
 * Builds the box of a price from sprites and outlined labels, and hands back the amount's label
 * for the caller to fill.
 */
#include "game/ui/trade.h"

namespace ui {

Label* addPriceBox(Node* board, const PriceBox& price) {
    // Anchored at the right edge, so longer words grow leftwards.
    const auto line = [](const Text& words, Color color) {
        return label(words, FontSize::Medium).color(color).outlined().anchor(kRight);
    };
    Node* box = sprite("popup_cash_bar.png").at(price.at).addTo(board);
    sprite(price.icon).scale(price.iconScale).at(left(6)).addTo(box);
    if (!price.caption.empty()) line(price.caption, price.captionColor).at(left(-4)).addTo(box);
    return line("", price.amountColor).at(centre(32, -0.5f)).addTo(box);
}

}  // namespace ui
