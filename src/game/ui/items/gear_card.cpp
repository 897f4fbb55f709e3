/*
 * Builds the board that shows one piece of gear, adds its buttons and keeps it current while it is
 * open. The card is placed first, with a card of the worn piece above it if there is one, and then
 * its face is filled with name, cell, stats and price. The record is fetched through gear()
 * wherever it is needed, and the refresh and lock methods test first whether it still exists.
 * Switching the values shown rebuilds only the children of stats_, here and on the card linked
 * below.
 */
#include "game/ui/items/gear_card.h"

#include "engine/actions/actions.h"
#include "game/core/static_class.h"
#include "game/ui/check_box.h"
#include "game/ui/message.h"
#include "game/ui/trade.h"

using namespace ui;

namespace {

constexpr Color kStatName{190, 190, 190};
constexpr Color kStatValue{60, 160, 0};
/// In bytes.
constexpr std::size_t kLongName = 24;

/// Where a column's labels stand, from the card's centre.
struct ColumnLayout {
    float nameX;
    float valueX;
    float markX;
    Vec2 markAnchor;
};
// Names grow right from nameX and values end at valueX, so name and value share -40 - -104 = 64
// units in the basic column and 105 - 40 = 65 among the options.
constexpr ColumnLayout kBasicColumn{-104, -40, -35, kCentre};
constexpr ColumnLayout kOptionColumn{40, 105, 112, kRight};

LabelBuilder smallPrint(const Text& words, Color color) {
    return label(words, FontSize::Medium).color(color).outlined();
}

// A value of 12 against a worn 10 gets the blue arrow, 8 the red one. Equality is exact, so even
// the slightest difference gets an arrow instead of the dash.
LabelBuilder comparisonMark(double value, double worn) {
    const auto mark = [](const char* sign, Color color) { return label(sign, FontSize::Small).scale(1).color(color); };
    if (value == worn) return mark("-", {100, 100, 100});
    return value > worn ? mark("▲", {33, 184, 255}) : mark("▼", {255, 30, 30});
}

}  // namespace

Color gradeColor(int grade) {
    constexpr std::array<Color, 8> kColors{{{200, 200, 200},
                                            {188, 255, 45},
                                            {255, 188, 62},
                                            {31, 246, 255},
                                            {32, 131, 255},
                                            {255, 0, 5},
                                            {180, 3, 255},
                                            {255, 255, 255}}};
    // Grades 0 to 7 have a colour of their own; -1 or 8 gives beige instead of reading outside the
    // array.
    return grade >= 0 && grade < std::ssize(kColors) ? kColors[grade] : kBeige;
}

Label* addPriceBar(Node* board, const PriceBar& price) {
    Label* amount = addPriceBox(board, {.caption = price.caption,
                                        .icon = price.icon,
                                        .iconScale = price.iconScale,
                                        .amountColor = price.color,
                                        .at = centre() + price.at});
    amount->setString(price.amount);
    return amount;
}

GearCard::GearCard(int uniqueNumber, Metrics metrics) : uniqueNumber_(uniqueNumber), metrics_(metrics) {
    setPicture("popup_small_a.png");
}

void GearCard::open(Custom_Pop* popup, const CardLook& look, GearCard* worn) {
    popup_ = popup;
    marksStats_ = look.compares;
    if (worn) {
        // The two cards link to each other, so that the switch on the upper one can refresh the
        // lower. They stand 180 apart, at 114 and -66, where a lone card stands at 24. The worn
        // card needs its record by now, since addFace reads it without a test.
        upper_ = place(worn).at(centre(0, 24 + 90)).addTo(popup);
        worn->lower_ = this;
        worn->addFace({.baseValueSwitch = look.baseValueSwitch,
                       .price = look.price,
                       .nameSqueeze = 0,
                       .whiteGrades = look.whiteGrades});
    }
    place(this).at(centre(0, worn ? 24 - 90 : 24)).addTo(popup);
    if (gear()) addFace(look);

    // The look belongs to the caller and may be gone when the player taps, so the handler keeps a
    // copy of the one answer it needs.
    const auto cross = [popup, reports = look.cross == CardCross::Reports] {
        reports ? popup->onCallBackFunc() : popup->close();
    };
    button(ui::kCloseButton).at(topRight(-18, -24)).onTap(cross).addTo(this);
    if (look.popsOpen) animateOpening(this);
}

void GearCard::addFace(const CardLook& look) {
    addName(look);
    cell_ = place(C_Inventory_Slot::create()).scale(1.3f).at(centre(0.5f, 15)).addTo(this);
    fillCell(*cell_, look.equipEffect);
    cell_->setBtnTouch(false);

    smallPrint(CardText::BasicStats, kBeige).at(centre(-73, 48)).addTo(this);
    smallPrint(CardText::Options, kBeige).at(centre(73, 48)).addTo(this);
    stats_ = place(Node::create()).at(centre()).addTo(this);
    refreshStats();

    PriceBar price = look.price;
    if (price.amount.empty()) price.amount = withCommas(gear()->fPrice);
    addPriceBar(this, price);

    addLock(look.lock);
    if (look.baseValueSwitch) {
        baseValueCheck_ = addCheck(82, [this] { setBackupValue(); });
        addCheckCaption(82, CardText::BaseValues);
    }
}

void GearCard::addName(const CardLook& look) {
    const std::string words = name();
    const int grade = gear()->eGrade;
    const Color color = std::ranges::count(look.whiteGrades, grade) > 0 ? kWhite : gradeColor(grade);
    Label* title = label(words, FontSize::Large).color(color).outlined().at(top(0, -15)).addTo(this);
    // The length is in bytes, so in UTF-8 eight characters of three bytes each already count as
    // long. The squeeze is subtracted, not multiplied: 0.1 turns a scale of 0.5 into 0.4.
    if (words.size() >= kLongName) title->setScaleX(title->getScaleX() - look.nameSqueeze);
}

void GearCard::addLock(CardLock lock) {
    if (lock != CardLock::None) addCheckCaption(metrics_.lockX, CardText::Lock);
    if (lock != CardLock::Check) return;
    lockCheck_ = addCheck(metrics_.lockX, [this] { setSellLock(); });
    // addCheck starts with an unchecked box, so the real state is set here. isSale means that
    // selling is allowed, hence the negation.
    lockCheck_->setPicture(checkBoxPicture(!gear()->isSale));
}

C_Button* GearCard::addCheck(float x, std::function<void()> action) {
    return button(checkBoxPicture(false)).scale(0.85f).at({x, 50.5f}).onTap(std::move(action)).addTo(this);
}

void GearCard::addCheckCaption(float x, TextId caption) {
    smallPrint(caption, kBeige).anchor(kLeft).at(left(x + 10, -32.5f)).addTo(this);
}

// The comparison marks are children of stats_ too, so they go and return with the values. On a
// bare board, or once the record is gone, nothing changes.
void GearCard::refreshStats() {
    if (!stats_ || !gear()) return;
    stats_->removeAllChildren();
    for (std::size_t slot = 0; slot < kStatSlotCount; ++slot) {
        addStat(&Gear::basics, slot);
        addStat(&Gear::options, slot);
    }
}

void GearCard::addStat(Column column, std::size_t slot) {
    const StatSlot& stat = (gear()->*column)[slot];
    if (!stat.isShown()) return;
    const ColumnLayout& at = column == &Gear::basics ? kBasicColumn : kOptionColumn;
    // The height follows from the slot, not from the number of lines shown: slot 2 stands at 32 -
    // 18 = 14 even when slot 1 is hidden, which keeps both columns level.
    const float y = 32.f - 9.f * static_cast<float>(slot);
    const StatLine line = statLine(column, stat.type);

    const std::string amount = formatText(line.format, shownValue(stat));
    // The value is made before the name because its width decides what the name may take: a basic
    // value 20 wide leaves 64 - 20 = 44.
    Label* value = smallPrint(amount, kStatValue).scale(1).anchor(kRight).at({at.valueX, y}).addTo(stats_);
    LabelBuilder name = smallPrint(line.name, kStatName).anchor(kLeft).at({at.nameX, y});
    if (metrics_.statNameScale) name.scaleX(*metrics_.statNameScale);
    name.fit(at.valueX - at.nameX - value->getContentSize().width).addTo(stats_);

    if (const auto worn = marksStats_ ? wornValue(column, slot) : std::nullopt) {
        comparisonMark(shownValue(stat), *worn).anchor(at.markAnchor).at({at.markX, y}).addTo(stats_);
    }
}

C_Button* GearCard::addButton(float x, const std::string& picture, TextId caption, std::function<void()> action) {
    return button(picture).caption(caption).at(bottom(x, 26)).onTap(std::move(action)).addTo(this);
}

C_Button* GearCard::addReportButton(float x, const std::string& picture, TextId caption, int result) {
    // popup_ is read at the tap, so open must have set it by then.
    return addButton(x, picture, caption, [this, result] { popup_->report(result); });
}

C_Button* GearCard::addCloseButton(float x, const std::string& picture, TextId caption) {
    return addButton(x, picture, caption, [this] { popup_->close(); });
}

void floatBannerOver(Node* board, const std::string& picture) {
    const Action rise = act::easeOut(act::moveBy(0.8f, {0, 20}), 3);
    // After 0.8 seconds of rising and 0.2 of fading the banner removes itself, so the caller has
    // nothing to clean up.
    const Action floatAway = act::sequence({rise, act::fadeOut(0.2f), act::removeSelf()});
    sprite(picture).scale(0.75f).at(centre(0, 10)).run(floatAway).addTo(board);
}

void GearCard::setSellLock() {
    if (!gear()) return;
    // The old isSale is also the new lock state. If selling was allowed, this is true: isSale
    // becomes false, the box is checked, the lock mark appears and the toast says that it is
    // locked.
    const bool locked = gear()->isSale;
    gear()->isSale = !locked;
    saveLock();

    if (lockCheck_) lockCheck_->setPicture(checkBoxPicture(locked));
    cell_->setLockItem(locked);
    toast(popup_, locked ? CardText::NowLocked : CardText::NowUnlocked);
}

// A missing record is refused as well, so after false the caller has a record that may be sold.
bool GearCard::refuseIfLocked() {
    if (gear() && gear()->isSale) return false;
    toast(popup_, CardText::RefusedWhileLocked);
    return true;
}

void GearCard::setBackupValue() {
    showsBaseValues_ = !showsBaseValues_;
    if (baseValueCheck_) baseValueCheck_->setPicture(checkBoxPicture(showsBaseValues_));
    refreshStats();
    // The marks of the lower card can depend on the values shown here, through shownAbove. The
    // flag itself is kept for each card, so the lower one goes on showing its own choice of
    // values.
    if (lower_) lower_->refreshStats();
}
