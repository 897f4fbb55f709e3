// The four places on which items are laid for composing, with the price and the buttons.
#pragma once

#include "game/ui/builders.h"

class C_ITEM;

class ComposeTable final : public Sprite {
public:
    /// `forge` hears from the cards of the items laid down.
    ComposeTable(Node* forge, std::function<void()> onCompose);

    /// Lays the item on the next place. One that lies there already, or a fifth, clears the table instead.
    void add(const C_ITEM* item);
    /// Clears the table.
    void setComposeRefresh();

private:
    void showPrice(int itemCount);

    Node* forge_;
    Label* price_ = nullptr;
    C_Button* composeButton_ = nullptr;
    std::vector<Node*> markers_;
};
