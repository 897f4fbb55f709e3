// The cells of one grid, in order. It owns none of them: an entry reads null once its cell is removed or has gone
// with its screen, and keeps its place until the list is emptied.
#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "game/core/engine_names.h"

template <class CellType>
class CellList {
public:
    CellType* add(CellType* cell, Node* owner) {
        cell->setBgLayer(owner);
        return cells_.emplace_back(cell);
    }
    /// A new cell for an item, stone or drawn material. A null record gives null and no entry.
    CellType* create(const auto* record, Node* owner) {
        if (!record) return nullptr;
        CellType* cell = CellType::create();
        cell->setSlot(record, false);
        return add(cell, owner);
    }

    /// Null entries included.
    int count() const { return static_cast<int>(cells_.size()); }
    CellType* at(int index) const { return index >= 0 && index < count() ? cells_[index].get() : nullptr; }
    std::vector<CellType*> entries() const { return {cells_.begin(), cells_.end()}; }
    /// The entries that are not null.
    std::vector<CellType*> living() const {
        std::vector<CellType*> cells = entries();
        std::erase(cells, nullptr);
        return cells;
    }
    /// The first cell that shows the item or stone.
    CellType* showing(const auto* record) const {
        for (CellType* cell : cells_) {
            if (cell && record && cell->getItemUniqueNum() == record->uniqueNumber()) return cell;
        }
        return nullptr;
    }

    // Removing a cell takes it off the screen too.
    void remove(CellType* cell) {
        for (auto& entry : cells_) {
            if (!cell || entry != cell) continue;
            cell->removeFromParent();
            entry = nullptr;
        }
    }
    void clear() {
        for (CellType* cell : living()) cell->removeFromParent();
        cells_.clear();
    }
    /// Removes one screen's cells, and drops all null entries.
    void removeOwnedBy(const Node* owner) {
        for (CellType* cell : living()) {
            if (cell->getBgLayer() == owner) remove(cell);
        }
        std::erase_if(cells_, [](const Weak<CellType>& entry) { return !entry; });
    }

private:
    std::vector<Weak<CellType>> cells_;
};
