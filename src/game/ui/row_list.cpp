/*
 * Stacks rows downwards from the top of the scrolled container, in one of two modes. Rows added
 * one by one are kept in rows_, while showEntries keeps only the order of the entries in entries_
 * and builds rows near the view as scrolling brings them in. Changes to either end in layOut,
 * which sizes the container first and then places rows from its top edge.
 */
#include "game/ui/row_list.h"

#include <numeric>

RowList* RowList::addTo(Node* base, float reserved) {
    auto* list = ui::place(make<RowList>()).at({0, 10}).addTo(base);
    // With the default `reserved` of 20, a base of 300 by 200 gives a list of 292 by 180: 10 stay
    // free beneath it and 10 above.
    const Size room = base->getContentSize();
    list->setContentSize({room.width - 8, room.height - reserved});
    list->setScrollBar(4, {2, 2}, kWhite);
    list->layOut();
    return list;
}

void RowList::append(Row* row) {
    addChild(row);
    rows_.push_back(retain(row));
    // The sum takes the gap and the row factor of this moment and is not worked out again, so both
    // must be set before the first row.
    neededHeight_ += pitchOf(*row);
    layOut();
}

void RowList::showEntries(int count, std::function<Row*(int index)> make) {
    clear();
    // A negative count gives an empty list. At first each place holds the index of the same
    // number; the two part once an entry is removed.
    entries_.emplace(
        Entries{.order = std::vector<int>(static_cast<std::size_t>(std::max(count, 0))), .make = std::move(make)});
    std::iota(entries_->order.begin(), entries_->order.end(), 0);
    layOut();
}

void RowList::removeEntry(int index) {
    if (!entries_) return;
    const auto found = std::ranges::find(entries_->order, index);
    if (found == entries_->order.end()) return;
    const int place = static_cast<int>(found - entries_->order.begin());
    entries_->order.erase(found);
    std::map<int, Ref<Row>> kept;
    // Rows are keyed by place, so those below the gap move up by one key: with place 2 gone, the
    // row at 3 is kept under 2. Rows above keep theirs.
    for (auto& [at, row] : entries_->built) {
        if (at == place) {
            removeChild(row.get());
        } else {
            kept.emplace(at > place ? at - 1 : at, std::move(row));
        }
    }
    entries_->built = std::move(kept);
    layOut();
}

int RowList::entryCount() const {
    return entries_ ? static_cast<int>(entries_->order.size()) : static_cast<int>(rows_.size());
}

void RowList::remove(Row* row) {
    if (entries_) {
        // The row is found by place, but removeEntry wants an index. Once entry 2 of five is gone,
        // place 2 holds index 3, hence the way through `order`.
        const auto built = std::ranges::find(entries_->built, row, [](const auto& pair) { return pair.second.get(); });
        if (built != entries_->built.end()) removeEntry(entries_->order[built->first]);
        return;
    }
    if (std::erase(rows_, retain(row)) == 0) return;
    removeChild(row);
    layOut();
}

void RowList::clear() {
    // rows_ is already empty while its rows leave the view; the exchanged list holds them until
    // the loop ends.
    for (const Ref<Row>& row : std::exchange(rows_, {})) removeChild(row.get());
    if (entries_) {
        for (const auto& [place, row] : entries_->built) removeChild(row.get());
        entries_.reset();
    }
    neededHeight_ = 0;
    layOut();
}

void RowList::setInnerHeight(float height) {
    fixedHeight_ = height;
    layOut();
}

void RowList::setLeastHeight(float height) {
    leastHeight_ = height;
    layOut();
}

void RowList::setGap(float gap) {
    gap_ = gap;
    layOut();
}

void RowList::spreadOverView() {
    spread_ = true;
    layOut();
}

void RowList::sayWhenEmpty(const ui::Text& words) {
    if (emptyLine_) emptyLine_->removeFromParent();
    emptyLine_ = ui::label(words, FontSize::Large).color(ui::kLightBeige).outlined().centred().addTo(this);
    layOut();
}

float RowList::pitchOf(const Row& row) const {
    // Needs a row whose setSlot has run, as the background is null before. A background 45 high
    // with the gap of 2 takes 47, and 92 when rows are double.
    return row.getSlot()->getContentSize().height * backgroundsPerRow_ + gap_;
}

float RowList::spreadGap() const {
    if (!spread_ || rows_.size() < 2) return 0;
    // Four rows of 47 need 188; in a view of 200 the band of 12 is shared by three gaps, 4 each. A
    // band as tall as a row or taller is left alone, and so is a list that overflows.
    const float band = getContentSize().height - neededHeight_;
    const float rowPitch = neededHeight_ / static_cast<float>(rows_.size());
    if (band <= 0 || band >= rowPitch) return 0;
    return band / static_cast<float>(rows_.size() - 1);
}

float RowList::heightFor(float needed) const {
    // A fixed height wins even over rows that need more. Otherwise three rows of 47 get the least
    // height, 282, and ten get 470.
    return fixedHeight_.value_or(std::max(needed, leastHeight_));
}

float RowList::middleX() const {
    // The list stands at the left of its base, 8 narrower: 4 more centres a thing on the base.
    return getContentSize().width / 2 + 4;
}

void RowList::layOut() {
    if (entries_) {
        layOutEntries();
    } else {
        setInnerContainerSize({getContentSize().width, heightFor(neededHeight_)});
        float top = getInnerContainerSize().height;
        const float spread = spreadGap();
        for (const Ref<Row>& row : rows_) {
            // A row stands in the middle of its room, which a double row fills with a picture twice its height.
            row->setPosition(middleX(), top - row->getSlot()->getContentSize().height * backgroundsPerRow_ / 2);
            top -= pitchOf(*row) + spread;
        }
    }
    if (emptyLine_) {
        emptyLine_->setVisible(entryCount() == 0);
        // Half a view below the container's top is the middle of the view when the list is
        // scrolled to its top.
        emptyLine_->setPosition(middleX(), getInnerContainerSize().height - getContentSize().height / 2);
    }
}

void RowList::layOutEntries() {
    Entries& entries = *entries_;
    // The first entry is built just to be measured, and stays in `built` as place 0. An empty list
    // keeps a pitch of 0, at which buildInSight stops before dividing by it.
    if (entries.pitch == 0 && !entries.order.empty()) entries.pitch = pitchOf(*build(0));
    {
        // The new size moves the container, which must not build rows for the old one.
        layingOut_ = true;
        const float needed = entries.pitch * static_cast<float>(entries.order.size());
        setInnerContainerSize({getContentSize().width, heightFor(needed)});
        layingOut_ = false;
    }
    buildInSight();
}

void RowList::onScrolled() {
    if (entries_ && !layingOut_) buildInSight();
}

void RowList::buildInSight() {
    Entries& entries = *entries_;
    if (entries.pitch <= 0) return;
    // A row more at either end, so that a row is whole before it shows.
    const float offset = std::clamp(getOffset(), 0.f, std::max(getMaxOffset(), 0.f));
    // With a pitch of 47, a view of 200 and an offset of 100, places 2 to 6 are in sight and 1 to
    // 7 are built.
    const int first = std::max(0, static_cast<int>(offset / entries.pitch) - 1);
    const int last = std::min(static_cast<int>(entries.order.size()) - 1,
                              static_cast<int>((offset + getContentSize().height) / entries.pitch) + 1);
    for (auto row = entries.built.begin(); row != entries.built.end();) {
        if (row->first >= first && row->first <= last) {
            ++row;
            continue;
        }
        removeChild(row->second.get());
        row = entries.built.erase(row);
    }
    const float top = getInnerContainerSize().height;
    for (int place = first; place <= last; ++place) {
        const auto built = entries.built.find(place);
        // Rows already built are placed again too, since a removal may have changed their place or
        // the container's height.
        Row* row = built != entries.built.end() ? built->second.get() : build(place);
        row->setPosition(middleX(),
                         top - entries.pitch * static_cast<float>(place) - row->getSlot()->getContentSize().height / 2);
    }
}

// The place must lie within `order` and have no row yet: emplace would keep the old row in the map
// while the new one became a child as well.
Row* RowList::build(int place) {
    Row* row = entries_->make(entries_->order[static_cast<std::size_t>(place)]);
    addChild(row);
    entries_->built.emplace(place, retain(row));
    return row;
}
