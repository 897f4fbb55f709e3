// The lower half of a page that lists what the player owns: filter buttons, the grid, its counter and the button that
// buys one more place. A bag is as large as the window.
#pragma once

#include "game/ui/builders.h"
#include "game/ui/items/cell_grid.h"

struct BagOwner {
    /// Shows the bag's dialogs and, as a CellOwner, hears from its cells' cards.
    Node* screen = nullptr;
    /// A filter button was tapped; the owner lists and selects.
    std::function<void(int filter)> onFilter;
    /// A place has been bought; the owner lists anew.
    std::function<void()> onExpanded;
};

class Bag : public Node {
public:
    /// Lights a filter's button and remembers the filter. A number without a button lights none.
    void select(int filter);
    int filter() const { return filter_; }
    /// Rewrites the counter.
    void showCount(int count);

protected:
    struct Kind {
        /// Places are sold until these are all open. A save may bring a larger bag.
        int rows;
        int (*size)();
        void (*addPlace)();
        /// In diamonds.
        int placePrice;
        /// The dialog's title, which its message and its note follow.
        TextId offer;
        const char* litFilter;
        const char* unlitFilter;
        Vec2 filterScale;
    };

    Bag(BagOwner owner, const Kind& kind);

    /// Filters are numbered in the order in which they are added.
    void addFilter(TextId caption, Vec2 fromCentre);
    ui::ButtonBuilder barButton(const char* picture, TextId caption, Vec2 fromCentre) const;
    void fill(const std::function<Cell*(int place)>& cellAt, CellCard card);
    Node* screen() const { return owner_.screen; }

private:
    void offerPlace();
    void buyPlace();

    BagOwner owner_;
    Kind kind_;
    CellGrid* grid_;
    Label* counter_;
    std::vector<C_Button*> filters_;
    int filter_ = 0;
};

/// Filter 0 lists every item, and 1 to 12 one part each.
class ItemBag final : public Bag {
public:
    /// The captions of the other filters and of the group sale follow `firstCaption`.
    ItemBag(BagOwner owner, CellCard card, TextId firstCaption, std::function<void()> onGroupSale);

    /// Afterwards the item manager holds every item again.
    void list(int filter);

private:
    CellCard card_;
};

/// Filter 0 lists every stone, and 1 to 5 one type each.
class StoneBag final : public Bag {
public:
    StoneBag(BagOwner owner, TextId firstCaption);

    /// Afterwards the stone manager holds every stone again.
    void list(int filter);
};
