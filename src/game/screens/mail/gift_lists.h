// The rows of the mail box that can be claimed. The rows belong to their scroll view; a list only knows of them.
#pragma once

#include "game/core/singleton.h"
#include "game/screens/mail/mail_rows.h"
#include "game/ui/row_list.h"

template <class RowType>
class GiftList {
public:
    void setScrollView(RowList* view) { view_ = view; }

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

    /// Empty entries count.
    int getListSize() const { return static_cast<int>(rows_.size()); }
    std::vector<RowType*> getSlotArrary() const { return {rows_.begin(), rows_.end()}; }

    // The row whose claim was sent last
    void setSelectSlot(RowType* row) { selected_ = row; }
    RowType* getSelectSlot() const { return selected_; }

private:
    std::vector<Weak<RowType>> rows_;
    Weak<RowList> view_;
    Weak<RowType> selected_;
};

class C_POST_MGR final : public GiftList<C_Post_Slot>, public Singleton<C_POST_MGR> {};
class C_MEMBERSHIP_MGR final : public GiftList<C_Membership_Slot>, public Singleton<C_MEMBERSHIP_MGR> {};
