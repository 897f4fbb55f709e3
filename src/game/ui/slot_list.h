// What a list manager knows of its rows. The rows belong to their scroll view.
#pragma once

#include <algorithm>

#include "game/ui/row_list.h"

template <class RowType>
class SlotList {
public:
    void setScrollView(RowList* view) { view_ = view; }
    RowList* scrollView() const { return view_.get(); }

    /// The caller fills the row and appends it to the scroll view.
    RowType* createSlot() { return rows_.emplace_back(make<RowType>()); }
    /// Leaves an empty entry. A row that is not in the list, or none, changes nothing.
    void deleteSlot(RowType* row) {
        const auto entry = std::ranges::find(rows_, row, &Weak<RowType>::get);
        if (!row || entry == rows_.end()) return;
        if (view_) view_->remove(row);
        *entry = nullptr;
    }
    void deleteAll() {
        if (view_) view_->clear();
        rows_.clear();
    }
    void resetPosition() {
        if (view_) view_->layOut();
    }

    /// Reorders the list, which must have no empty entry, and its view.
    void sort(bool (*less)(RowType*, RowType*)) {
        std::ranges::stable_sort(rows_, less, &Weak<RowType>::get);
        if (view_) view_->template sort<RowType>(less);
    }

    /// Empty entries count.
    int getListSize() const { return static_cast<int>(rows_.size()); }
    RowType* getSlot(size_t position) const { return position < rows_.size() ? rows_[position].get() : nullptr; }
    std::vector<RowType*> getSlotArrary() const { return {rows_.begin(), rows_.end()}; }

    void setSelectSlot(RowType* row) { selected_ = row; }
    RowType* getSelectSlot() const { return selected_; }

private:
    std::vector<Weak<RowType>> rows_;
    Weak<RowList> view_;
    Weak<RowType> selected_;
};
