// A scrolling list that stacks rows from its top. A long list builds only the rows in sight (showEntries).
#pragma once

#include <functional>
#include <list>
#include <map>

#include "engine/widgets/scroll_view.h"
#include "game/ui/row.h"

class RowList : public ScrollView {
public:
    /// The height of an ordinary row and its gap.
    static constexpr float kPitch = 47;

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

    /// For a list of any length whose rows are all as tall as the first, of which only those in sight are built:
    /// `make` builds the row of entry `index` (0 to count - 1) as it comes into sight, and the row is dropped again
    /// once it has left it. rows() are the rows built now.
    void showEntries(int count, std::function<Row*(int index)> make);
    /// Takes an entry of showEntries out, built or not, and closes its gap; the others keep their indices. An entry
    /// that is not there changes nothing.
    void removeEntry(int index);
    /// The entries that showEntries still shows, or else the rows.
    int entryCount() const;

    /// Removes a row and closes its gap. The list stays as tall, so that what the player looks at does not jump.
    void remove(Row* row);
    void clear();
    /// Reorders the rows; those that compare equal keep their order. Not for a list of entries.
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
        if (entries_) {
            for (const auto& [place, row] : entries_->built) typed.push_back(static_cast<RowType*>(row.get()));
        }
        return typed;
    }

    /// For rows that take the room of two backgrounds, each standing in the middle of its room.
    void setDoubleRows() { backgroundsPerRow_ = 2; }
    /// A fixed height, in place of the rule: as tall as its rows, but at least six ordinary ones.
    void setInnerHeight(float height);
    /// The least height of the rule, in place of six ordinary rows.
    void setLeastHeight(float height);
    /// The room between two rows, in place of the ordinary 2; before the first row comes.
    void setGap(float gap);
    /// For a list of a few rows that leave a band at the view's foot narrower than a row: they share it out between
    /// them, and so reach the foot.
    void spreadOverView();
    /// Words in the middle of the view, their lines centred, for as long as the list has no row.
    void sayWhenEmpty(const ui::Text& words);
    /// Stacks the rows again. Every change above does so itself.
    void layOut();

protected:
    void onScrolled() override;

private:
    struct Entries {
        /// The indices of the entries that are left, from the top.
        std::vector<int> order;
        std::function<Row*(int entry)> make;
        /// By place from the top.
        std::map<int, Ref<Row>> built;
        float pitch = 0;
    };

    float pitchOf(const Row& row) const;
    /// What spreadOverView adds to each gap.
    float spreadGap() const;
    float heightFor(float needed) const;
    /// Where rows and the words of an empty list are centred.
    float middleX() const;
    void layOutEntries();
    /// Builds what has come into sight, drops what has left it, and places the rest.
    void buildInSight();
    Row* build(int place);

    std::list<Ref<Row>> rows_;
    std::optional<Entries> entries_;
    bool layingOut_ = false;
    std::optional<float> fixedHeight_;
    float leastHeight_ = 6 * kPitch;
    Label* emptyLine_ = nullptr;
    /// Of all the rows added since the list was last cleared.
    float neededHeight_ = 0;
    float backgroundsPerRow_ = 1;
    float gap_ = 2;
    bool spread_ = false;
};
