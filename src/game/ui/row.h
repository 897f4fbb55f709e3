// The base of every list row. Its owner makes it, calls setLayer and setSlot, and stacks it in a RowList.
#pragma once

#include "game/ui/price_button.h"

namespace engine {
class Skeleton;
}

class Row : public Layout {
public:
    /// The popup that the row belongs to and shows its messages on.
    void setLayer(Node* layer) { layer_ = layer; }
    /// Builds the row for one entry of its list.
    void setSlot(int index);
    int index() const { return index_; }
    /// The background, centred on the row's position; null before setSlot.
    Sprite* getSlot() const { return background_; }

    /// "LEVEL UP!" rises over the picture.
    void setLevelupEffect();
    /// A coin rises with the income of the Varesh building of this index.
    void setGoldEffect();

protected:
    /// Where the texts stand and how they look.
    struct Style {
        /// The start of the title and the description, and of the value line, from the row's centre.
        float textX;
        float valueX;
        float descriptionY;
        Color title;
        Color description;
        bool outlinedTitle;
        /// Whether a level-up also flashes on the picture.
        bool levelUpFlash;
    };
    static constexpr Style kGrowthRow{-58, -54, 6, kWhite, ui::kYellow, false, true};
    static constexpr Style kShopRow{-56, -56, 5, {255, 192, 0}, kWhite, true, false};

    struct Face {
        Style style = kShopRow;
        std::string picture;
        /// On the bar across the picture's foot: a level, or a short name.
        ui::Text badge;
        ui::Text title;
        ui::Text description;
        /// On the strip along the row's foot.
        ui::Text value;
    };

    explicit Row(std::string background = "popup_back_a.png") : backgroundPicture_(std::move(background)) {}

    /// Fills the background, which exists by then.
    virtual void build() = 0;

    /// The usual face: picture, badge, title, description and value line.
    void addFace(const Face& face);
    /// For a face of the row's own: the bar across the foot of its picture, and a line of small print beneath its
    /// texts.
    Sprite* addNameBar();
    void addNote(const ui::Text& words);
    /// The ribbon at the picture's top. Returns its label, whose parent it is.
    Label* addRibbon(const ui::Text& words, FontSize size = FontSize::Medium);
    /// Lets the face's picture take touches.
    void onPictureTap(std::function<void()> action);
    PriceButton* addButton(std::function<void()> onTap, const std::string& picture = ui::kRowButton);

    Node* layer() const { return layer_; }

    Sprite* background_ = nullptr;
    // Made by addFace. A row with a face of its own sets the picture, for the level-up effect.
    C_Button* picture_ = nullptr;
    Label* badge_ = nullptr;
    Label* title_ = nullptr;
    Label* description_ = nullptr;
    Sprite* strip_ = nullptr;
    Label* value_ = nullptr;

private:
    void flash();

    std::string backgroundPicture_;
    Weak<Node> layer_;
    Skeleton* flash_ = nullptr;
    int index_ = 0;
    bool flashes_ = false;
};
