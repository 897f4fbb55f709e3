// The button at the right of a row: it shows a price or a caption, or is locked.
#pragma once

#include "game/ui/builders.h"

class PriceButton : public C_Button {
public:
    explicit PriceButton(std::string picture = ui::kRowButton);

    // These also unlock it.
    /// A currency's icon, and the amount in its compact form ("1.2K").
    void showPrice(const std::string& icon, double amount);
    void showPrice(const std::string& icon, const ui::Text& amount);
    void showCaption(const ui::Text& caption);
    /// Dull, deaf to touches, and saying why.
    void lock(const ui::Text& reason);

    Sprite* icon() const { return icon_; }
    Label* label() const { return label_; }

private:
    std::string picture_;
    Sprite* icon_;
    Label* label_;
};
