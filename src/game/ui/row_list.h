// A scrolling list that stacks rows from its top.
#pragma once

#include <list>

#include "engine/widgets/scroll_view.h"
#include "game/ui/row.h"

class RowList : public ScrollView {
public:
    /// The height of an ordinary row and its gap.
    static constexpr float kPitch = 49;

    /// Fills a frame's base but for a margin. `reserved` is the height left free, 10 of it beneath the list.
    static RowList* addTo(Node* base, float reserved = 20);

    /// Makes a row for `owner`, builds it for `index` and puts it last.
    template <class RowType, class... Args>
    RowType* add(Node* owner, int index, Args&&... args) {
        return adopt(make<RowType>(std::forward<Args>(args)...), owner, index);
    }
    /// The same for a row that a list manager has made.
    template <class RowType>
    RowType* adopt(RowType* row, Node* owner, int index) {
        row->setLayer(owner);
        row->setSlot(index);
        append(row);
        return row;
    }
    /// Adds the rows of the indices 0 to count - 1.
    template <class RowType>
    std::vector<RowType*> fill(Node* owner, int count) {
        std::vector<RowType*> added;
        for (int index = 0; index < count; ++index) added.push_back(add<RowType>(owner, index));
        return added;
    }
    /// Puts a row that has been built last.
    void append(Row* row);

    /// Removes a row and closes its gap. The list stays as tall, so that what the player looks at does not jump.
    void remove(Row* row);
    void clear();
    /// Reorders the rows; those that compare equal keep their order.
    template <class RowType, class Less>
    void sort(Less less) {
        rows_.sort([&less](const Ref<Row>& a, const Ref<Row>& b) {
            return less(static_cast<RowType*>(a.get()), static_cast<RowType*>(b.get()));
        });
        layOut();
    }

    /// The rows from the top, all of which must be of that type.
    template <class RowType = Row>
    std::vector<RowType*> rows() const {
        std::vector<RowType*> typed;
        for (const Ref<Row>& row : rows_) typed.push_back(static_cast<RowType*>(row.get()));
        return typed;
    }

    /// For rows that take the room of two backgrounds; no list of the game has such rows yet.
    void setDoubleRows() { backgroundsPerRow_ = 2; }
    /// A fixed height, in place of the rule: as tall as its rows, but at least six ordinary ones.
    void setInnerHeight(float height);
    /// Stacks the rows again. Every change above does so itself.
    void layOut();

private:
    float pitchOf(const Row& row) const;

    std::list<Ref<Row>> rows_;
    std::optional<float> fixedHeight_;
    /// Of all the rows added since the list was last cleared.
    float neededHeight_ = 0;
    float backgroundsPerRow_ = 1;
};
