#include "game/ui/row_list.h"

RowList* RowList::addTo(Node* base, float reserved) {
    auto* list = ui::place(make<RowList>()).at({0, 10}).addTo(base);
    const Size room = base->getContentSize();
    list->setContentSize({room.width - 8, room.height - reserved});
    list->setScrollBar(4, {2, 2}, kWhite);
    list->layOut();
    return list;
}

void RowList::append(Row* row) {
    addChild(row);
    rows_.push_back(retain(row));
    neededHeight_ += pitchOf(*row);
    layOut();
}

void RowList::remove(Row* row) {
    if (std::erase(rows_, retain(row)) == 0) return;
    removeChild(row);
    layOut();
}

void RowList::clear() {
    for (const Ref<Row>& row : std::exchange(rows_, {})) removeChild(row.get());
    neededHeight_ = 0;
    layOut();
}

void RowList::setInnerHeight(float height) {
    fixedHeight_ = height;
    layOut();
}

float RowList::pitchOf(const Row& row) const {
    return row.getSlot()->getContentSize().height * backgroundsPerRow_ + 2;
}

void RowList::layOut() {
    constexpr float kLeastHeight = 6 * kPitch;
    const float width = getContentSize().width;
    setInnerContainerSize({width, fixedHeight_.value_or(std::max(neededHeight_, kLeastHeight))});
    float top = getInnerContainerSize().height;
    for (const Ref<Row>& row : rows_) {
        row->setPosition(width / 2 + 4, top - row->getSlot()->getContentSize().height / 2);
        top -= pitchOf(*row);
    }
}
