// What every square cell of a grid has: a background, a frame that takes the tap, and the card that the tap opens.
// A cell has size zero and stands on its centre. It is filled once, and knows its record only by number.
#pragma once

#include "game/core/popup_list.h"
#include "game/ui/button.h"

class Custom_Pop;

/// Which card a cell opens.
enum class CellCard {
    Forge = 0,
    Equipment = 1,
    DrawnItem = 2,
    PackagePreview = 3,
    Opponent = 4,
    Stone = 10,
    DrawnStone = 11,
    None = 12,
};

/// A screen that acts on what the cards of its cells report (see card_results.h). The card is closed by then.
class CellOwner {
public:
    virtual void popCallback_Ok(int result) = 0;

protected:
    ~CellOwner() = default;
};

namespace ui {
/// Opens a card over the game. What it reports goes to `screen` if that is a CellOwner and still lives, for the screen
/// may rebuild whatever opened the card while it is open.
Custom_Pop* openCardFor(E_POPUPLIST id, Node* screen);
}  // namespace ui

class Cell : public Layout {
public:
    /// The screen that shows the cell; without one, taps do nothing. A CellOwner hears from the cell's card.
    void setBgLayer(Node* layer) { owner_ = layer; }
    Node* getBgLayer() const { return owner_; }
    void setPopupType(CellCard card) { card_ = card; }
    CellCard getPopupType() const { return card_; }
    void setBtnTouch(bool on);

    /// What a tap does.
    virtual void setDescriptionPopup();

    ImageView* getSlot() const { return background_; }
    int getItemUniqueNum() const { return number_; }
    /// The card that the last tap opened, while it lives.
    Custom_Pop* getPopup() const { return popup_; }

protected:
    ImageView* addBackground(int number);
    C_Button* addFrame(const std::string& picture);

    // The steps of a tap
    /// Selects the owned item with the cell's number, which is then no longer new.
    void selectItem();
    void selectStone();
    /// Opens nothing for the cards of stones.
    void openItemCard(CellCard card);
    void openCard(E_POPUPLIST id);
    virtual void setNewItem(bool /*shown*/) {}

private:
    int number_ = 0;
    CellCard card_ = CellCard::Forge;
    Weak<ImageView> background_;
    Weak<C_Button> frame_;
    Weak<Node> owner_;
    Weak<Custom_Pop> popup_;
};
