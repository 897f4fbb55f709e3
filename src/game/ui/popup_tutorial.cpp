/*
 * Walks the player through one page, a run of consecutive rows that supply the figure, speaker,
 * mark and text. The arrow and a touch on the popup both go through advance, which completes a
 * text still being written or else shows the next row. On the last row it replaces the arrow with
 * the close button. The back key stays locked until finish, which reports the page's result.
 */
#include "game/ui/popup_tutorial.h"

#include "game/player/data_manager.h"

namespace {

// Columns of the tutorial table. Those after Speaker count on from 4, so Animation is 5 and MarkY
// is 9.
enum class TutorialColumn { Figure = 2, Speaker = 4, Animation, MarkShown, MarkOrigin, MarkX, MarkY };
enum MarkOrigin { kFromCentre, kFromTop, kFromBottom };
constexpr int kPlayerSpeaks = 4;

// {6, 20, 22, 1001} is page 6: it shows rows 20 to 22 and reports 1001. The page numbers are not
// in order, so a page is looked up by its number and not by its position.
constexpr PopupTutorial::Page kPages[] = {
    {1, 3, 19, 1000},   {6, 20, 22, 1001},  {2, 23, 30, 1002},  {7, 31, 33, 1003},  {8, 34, 36, 1004},
    {14, 37, 39, 1005}, {9, 40, 41, 1006},  {10, 42, 43, 1007}, {11, 44, 45, 1008}, {12, 46, 47, 1009},
    {15, 48, 49, 1010}, {16, 50, 51, 1011}, {17, 52, 53, 1012}, {18, 54, 54, 1013}, {19, 55, 55, 1014},
    {20, 56, 56, 1015}, {21, 57, 57, 1016}, {22, 58, 58, 1017}, {23, 59, 59, 1018}, {24, 60, 60, 1019},
    {25, 61, 61, 1020}, {26, 62, 65, 1021}, {27, 66, 68, 1022}, {28, 69, 72, 1023}, {29, 73, 76, 1024},
    {30, 77, 80, 1025}, {31, 81, 84, 1026},
};

/// A page without rows of its own shows the first row.
PopupTutorial::Page pageNumbered(int number) {
    const auto found = std::ranges::find(kPages, number, &PopupTutorial::Page::number);
    // The stand-by page keeps the number asked for, so that number is the one marked as seen, and
    // its result is 0.
    return found != std::end(kPages) ? *found : PopupTutorial::Page{number, 1, 1, 0};
}

}  // namespace

std::span<const PopupTutorial::Page> PopupTutorial::pages() {
    return kPages;
}

void PopupTutorial::onInit() {
    lockBackKey();
    page_ = pageNumbered(player().getTutorialPopNow());
    row_ = page_.firstRow;

    buildStage({.pace = Typewriter::kTutorialPace});
    closeButton_ = ui::button("images/blank1.png")
                       .caption(kClose)
                       .at(ui::right(-25))
                       .hidden()
                       .onTap([this] { finish(); })
                       .addTo(textBar_);
    closeButton_->getTitleLabel()->enableBold();
    arrow_ = ui::addNextArrow(textBar_, [this] { advance(); });
    mark_ = ui::skeleton("ui/spine/mark/btn_mark").loop("idle", 1).scale(0.3f).at({0, 0}).onTop().addTo(this);
    showRow();
}

void PopupTutorial::showRow() {
    const TableRow settings{Table::Tutorial, row_};
    figure_->setAttachment("tutorial", settings.text(TutorialColumn::Figure));
    figure_->setAnimation(0, settings.text(TutorialColumn::Animation), true);
    name_->setString(speakerName(settings.integer(TutorialColumn::Speaker)));
    placeMark(settings);
    words_->write(text({"tutorial", row_}));
}

void PopupTutorial::viewNextText() {
    ++row_;
    showRow();
}

void PopupTutorial::placeMark(const TableRow& settings) {
    mark_->setVisible(settings.integer(TutorialColumn::MarkShown) != 0);
    // A hidden mark keeps its last position, and its origin and offsets are not read.
    if (!mark_->isVisible()) return;
    const Vec2 offset{settings.real(TutorialColumn::MarkX), settings.real(TutorialColumn::MarkY)};
    switch (settings.integer(TutorialColumn::MarkOrigin)) {
        case kFromCentre: return mark_->setPosition(ui::centre().in(this) + offset);
        case kFromTop: return mark_->setPosition(ui::top().in(this) + offset);
        case kFromBottom: return mark_->setPosition(ui::bottom().in(this) + offset);
    }
}

std::string PopupTutorial::speakerName(int speaker) const {
    if (speaker != kPlayerSpeaks) return text({"npc_name", speaker});
    // The player's name is left blank on the page's first row and appears from the second row on.
    return row_ == page_.firstRow ? "" : player().getUserName();
}

void PopupTutorial::onTouchEnded(const Touch&) {
    // On the last row one touch both completes the text and finishes. The arrow ignores the false
    // from advance, so after it the page waits for the close button or another touch.
    if (!advance()) finish();
}

bool PopupTutorial::advance() {
    // Tested before isDone, so a page of a single row, such as 18 with row 54, ends at the first
    // advance.
    if (row_ >= page_.lastRow) {
        words_->viewAllText();
        closeButton_->setVisible(true);
        arrow_->setVisible(false);
        player().setIsTutorialPop(true, page_.number);
        return false;
    }
    if (words_->isDone()) {
        viewNextText();
    } else {
        words_->viewAllText();
    }
    return true;
}

void PopupTutorial::finish() {
    lockBackKey(false);
    report(page_.result);
}
