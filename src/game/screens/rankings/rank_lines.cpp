/*
 * Draws a ranking or reward board from its LineList: a header bar with headings, and a list whose
 * lines build their cells from the same columns. The constructor places the header and, unless the
 * board awaits a list, shows the lines at once with empty entries. A later fill shows the lines
 * again with the server's entries. The shape is shared between the board and its lines and is not
 * changed after construction.
 */
#include "game/screens/rankings/rank_lines.h"

#include "game/core/format.h"
#include "game/ui/tab_strip.h"

namespace rankings {
namespace {

constexpr const char* kLinePicture = "rank_line.png";
constexpr const char* kHeaderPicture = "rank_pvp.png";
constexpr std::array<const char*, 3> kMedals{"rank_first.png", "rank_second.png", "rank_third.png"};
/// The lines stand one point apart, so that a hundred fit the content of a hundred.
constexpr float kLineGap = 1;
/// A line stands 5 right of the list's middle, a point further than the list centres its other rows.
constexpr float kLineShiftX = 1;

// One line of a board. It shares ownership of the shape, so the columns stay valid for as long as
// the line exists.
class RankLine final : public Row {
public:
    RankLine(std::shared_ptr<const LineList> shape, JsonReader entry, bool waiting)
        : Row(kLinePicture), shape_(std::move(shape)), entry_(std::move(entry)), waiting_(waiting) {}

private:
    void build() override {
        background_->setPositionX(kLineShiftX);
        for (const Column& column : shape_->columns) {
            // A column without waiting words falls back to its cell function, which then has to
            // cope with an empty entry.
            const std::string words =
                waiting_ && !column.waiting.empty() ? column.waiting : column.cell(entry_, index());
            if (column.picture) {
                // Here the words are a picture's name, so the label settings (colour, outline,
                // size and fitted width) do not apply.
                ui::sprite(words).scale(column.pictureScale).at(ui::centre(column.cellX)).addTo(background_);
                continue;
            }
            auto cell = ui::label(words, column.size).color(column.color);
            if (column.outlined) cell.outlined();
            if (column.fitWidth > 0) cell.fit(column.fitWidth);
            cell.at(ui::centre(column.cellX)).addTo(background_);
        }
        // Index 0 takes the first medal and index 2 the last; from index 3 on there is none.
        if (shape_->medals && index() < std::ssize(kMedals)) {
            const float x = shape_->columns.empty() ? 0 : shape_->columns.front().cellX;
            ui::sprite(kMedals[static_cast<std::size_t>(index())]).at(ui::centre(x)).addTo(background_);
        }
    }

    std::shared_ptr<const LineList> shape_;
    JsonReader entry_;
    bool waiting_;
};

/// A bar under the board's tabs stands below their lower rim, which it would cover where the board has little room
/// between the tabs and the list. The tabs come first.
void keepUnderTabs(Sprite* header, const Sprite& board) {
    constexpr float kGap = 1;
    for (const auto& child : board.getChildren()) {
        const auto* tabs = dynamic_cast<const TabStrip*>(child.get());
        // A strip standing lower than the header is not above it, so it must not push the header
        // down.
        if (!tabs || tabs->getPositionY() < header->getPositionY()) continue;
        const float top = header->getPositionY() + header->getContentSize().height * header->getScaleY() / 2;
        // With the header's middle at 300 and a scaled height of 20, its top is 310. A rim at 305
        // allows 304, so the header moves down by 6 to 294.
        const float over = top - (tabs->lowerRim() - kGap);
        if (over > 0) header->setPositionY(header->getPositionY() - over);
    }
}

Sprite* addHeader(Sprite* board, const LineList& shape) {
    auto bar = ui::sprite(kHeaderPicture).at(ui::centre(0, shape.headerY)).onTop();
    if (shape.greenHeader) bar.color(shape.headerColor);
    Sprite* header = bar.addTo(board);
    // Runs once the bar is on the board, as it compares positions there. The headings are children
    // of the bar and follow its move.
    keepUnderTabs(header, *board);
    for (const Column& column : shape.columns) {
        if (column.heading.empty()) continue;
        auto heading = ui::label(column.heading, FontSize::Medium).color(kHeadingGrey).onTop();
        if (shape.outlinedHeadings) heading.outlined();
        heading.at(ui::centre(column.headingX)).addTo(header);
    }
    return header;
}

}  // namespace

// The cell ignores the entry and counts from the index, so index 0 reads "1" even before a list
// has come.
Column placeColumn(ui::Text heading, ui::TextSize size) {
    return {.heading = std::move(heading),
            .headingX = -97,
            .cellX = -97.5f,
            .cell = [](const JsonReader&, int index) { return formatText("%d", index + 1); },
            .color = kHeadingGrey,
            .outlined = true,
            .size = size};
}

RankLines::RankLines(RowList* list, Sprite* board, LineList shape)
    : list_(list), shape_(std::make_shared<const LineList>(std::move(shape))) {
    header_ = addHeader(board, *shape_);
    list_->setGap(kLineGap);
    list_->setInnerHeight(shape_->height);
    // A board that awaits its list stays without lines until fill is called.
    if (!shape_->awaitsList) show({}, true);
}

void RankLines::fill(const JsonReader& entries) {
    show(entries, false);
}

void RankLines::show(const JsonReader& entries, bool waiting) {
    // The number of lines comes from the shape, not the list: with 50 rows and 12 entries, the
    // last 38 lines get empty entries. The captures are copies, so the callback does not depend on
    // this object or on the caller's reader.
    list_->showEntries(shape_->rows, [list = list_, entries, shape = shape_, waiting](int index) -> Row* {
        auto* line = make<RankLine>(shape, entries[index], waiting);
        line->setLayer(list);
        line->setSlot(index);
        return line;
    });
}

// The header hangs on the board and the lines in their own list, so hiding one would leave the
// other on screen.
void RankLines::setVisible(bool shown) {
    header_->setVisible(shown);
    list_->setVisible(shown);
}

}  // namespace rankings
