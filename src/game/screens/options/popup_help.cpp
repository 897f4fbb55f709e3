/*
 * Shows the help entries of one category at a time, each as a row read from the help table. The
 * popup is built in two steps: onInit makes the frame and the empty list, then initList adds the
 * heading and the arrows and fills the first category. The arrows go through setList, which
 * replaces all rows.
 */
#include "game/screens/options/popup_help.h"

#include "game/core/tables.h"
#include "game/player/data_manager.h"
#include "game/ui/frames.h"

namespace {

constexpr TextId kHelpTitle{"pop_help", 1};
constexpr TextId kFirstCategory{"help_category", 1};

enum class HelpColumn { Icon = 2, IconScale, Text };

/// A category ends where the next begins.
constexpr int kFirstRows[NAMEINFO::kHelpCategoryCount + 1] = {1,   44,  58,  67,  78,  84,  113, 153,
                                                              161, 167, 176, 180, 185, 187, 217, 234};

constexpr float kDescriptionRoom = 162;

// Sets how far a description is squeezed sideways, by language.
float descriptionScale() {
    switch (player().getLangType()) {
        case NAMEINFO::kKorean: return 0.9f;
        case NAMEINFO::kEnglish: return 0.75f;
        default: return ui::TextSize(FontSize::Medium).scaleX;
    }
}

}  // namespace

void C_Help_Slot::build() {
    const TableRow entry{Table::HelpText, index()};
    const std::string icon = entry.text(HelpColumn::Icon);
    // One number picks both the title and the description, each from its own text table.
    const int id = entry.integer(HelpColumn::Text);
    const float narrowing = descriptionScale();

    ui::sprite(icon == "default" ? "blank.png" : icon)
        .scale(static_cast<float>(entry.real(HelpColumn::IconScale)))
        .at(ui::left(23))
        .addTo(background_);
    title_ = ui::label(TextId{"help_text_title", id}, FontSize::Large)
                 .outlined()
                 .anchor(ui::kLeft)
                 .at(ui::centre(-58, 11))
                 .addTo(background_);
    if (player().getLangType() == NAMEINFO::kKorean) title_->setScaleX(0.9f);
    // The wrap width is divided by the squeeze that follows, so that lines fill the same room in
    // every language: at 0.75 they wrap at 216 and are drawn 162 wide.
    description_ = ui::label(TextId{"help_text_desc", id}, FontSize::Medium)
                       .color(ui::kParchment)
                       .wrap(kDescriptionRoom / narrowing)
                       .scaleX(narrowing)
                       .anchor(ui::kTopLeft)
                       .at(ui::centre(-58, 5))
                       .addTo(background_);
}

void PopupHelp::onInit() {
    const auto frame = ui::addLargeFrame(this, {.title = kHelpTitle});
    board_ = frame.board;
    list_ = RowList::addTo(frame.base);
}

// Needs the board from onInit, and makes the heading that setList writes to. A second call would
// lay another heading and pair of arrows over the first.
void PopupHelp::initList(NAMEINFO::E_HELP_TYPE category) {
    heading_ = ui::label("", FontSize::Huge).color(ui::kParchment).outlined().at(ui::top(0, -65)).addTo(board_);
    ui::button("skip.png").at(ui::top(80, -65)).onTap([this] { turn(1); }).addTo(board_);
    ui::button("skip_reverse.png").at(ui::top(-80, -65)).onTap([this] { turn(-1); }).addTo(board_);
    setList(category);
}

void PopupHelp::setList(NAMEINFO::E_HELP_TYPE category) {
    category_ = category;
    heading_->setString(text(kFirstCategory + category));
    list_->clear();
    // Category 0 shows rows 1 to 43, as category 1 begins at 44.
    for (int row = kFirstRows[category]; row < kFirstRows[category + 1]; ++row) list_->add<C_Help_Slot>(this, row);
    list_->jumpToTop();
}

void PopupHelp::turn(int pages) {
    // Adding the count keeps the remainder from going negative: one page back from category 0
    // gives the last category instead of -1.
    setList(NAMEINFO::E_HELP_TYPE{(category_ + pages + NAMEINFO::kHelpCategoryCount) % NAMEINFO::kHelpCategoryCount});
}
