// The scrolling grid, five places wide, in which items, stones and materials are listed.
#pragma once

#include <optional>

#include "engine/widgets/scroll_view.h"
#include "game/ui/items/cell.h"

class CellGrid final : public ScrollView {
public:
    static constexpr int kColumns = 5;

    explicit CellGrid(int rows) : rows_(rows) {}

    /// Fills `base` but for a margin.
    static CellGrid* addTo(Node* base, int rows);

    /// Replaces what the grid shows. A place for which `cellAt` gives null gets an empty frame, which carries a lock
    /// if it lies beyond `openPlaces`. Should there be more of those than the rows hold, rows are added.
    void fill(const std::function<Cell*(int place)>& cellAt, CellCard card, std::optional<int> openPlaces = {});

private:
    void put(Node* node, int place, float height);
    void addEmptyFrame(int place, bool locked);

    int rows_;
};
