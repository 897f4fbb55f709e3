/*
 * Builds a message box from a picture that carries three labels, with the board behind it and the
 * buttons in front. The picture has to be set before the texts, since the labels are attached to
 * it. The first message can later move into a scrolling box, and from then on a change of its
 * words or font size fits it to that box again.
 */
#include "game/ui/popup_ok.h"

#include "engine/host/log.h"
#include "game/ui/label_room.h"

namespace {

constexpr ui::Spot kPlace = ui::centre(0, 24);
constexpr int kTextZ = 101;

}  // namespace

PopupOk::PopupOk(Sprite* board, Sprite* picture) {
    setBackgroundBorard(board);
    setBackgroundImage(picture);
    setTextInit();
}

void PopupOk::setBackgroundBorard(Sprite* board) {
    if (board) ui::place(board).at(kPlace).z(-10).addTo(this);
}

void PopupOk::setBackgroundImage(Sprite* picture) {
    if (picture_) return logError("setBackgroundImage: Already BackgroundImage");
    picture_ = ui::place(picture).at(kPlace).z(-1).addTo(this);
}

void PopupOk::setTextInit() {
    const float narrowing = ui::TextSize(FontSize::Large).scaleX;
    title_ = ui::label("", 20).scaleX(narrowing).color(kBlack).outlined().at(ui::top(0, -15)).z(kTextZ).addTo(picture_);
    message_ = ui::label("", 15).centred().outlined().at(ui::centre(0, 8)).z(kTextZ).addTo(picture_);
    note_ = ui::label("", 15).centred().outlined().at(ui::centre(0, -30)).z(kTextZ).addTo(picture_);
}

void PopupOk::setMessageString(const ui::Text& words) {
    message_->setString(words);
    refitMessage();
}

void PopupOk::setFontSize_Msg(int size) {
    message_->setFontSize(static_cast<float>(size));
    refitMessage();
}

void PopupOk::setMessageBox(Rect area) {
    const ui::LinesBox box = ui::linesBox(area.size, message_->getFontSize());
    box.lines->setColor(message_->getColor());
    box.lines->enableOutline();
    box.lines->setString(message_->getString());
    // The old label has been read for the last time. From here message_ is the label inside the
    // box, so the setters keep working through the same field.
    message_->removeFromParent();
    message_ = box.lines;
    messageBox_ = ui::place(box.box).anchor(ui::kBottomLeft).at(area.origin).z(kTextZ).addTo(picture_);
    refitMessage();
}

void PopupOk::refitMessage() {
    if (!messageBox_) return;
    // Words of any length are read at their size: they scroll rather than shrink.
    ui::keepWithin({messageBox_, message_, false});
    // A few lines stand in the middle of the box, as a short message stands in the middle of the board.
    const float room = messageBox_->getContentSize().height;
    const float lines = message_->getContentSize().height * message_->getScaleY();
    if (lines < room) message_->setPositionY(room - (room - lines) / 2);
}

Button* PopupOk::addButton(const std::string& picture, Vec2 offset, const ui::Text& caption, int tag) {
    const auto answer = [this, tag] { report(tag); };
    // Buttons hang on the popup, not on the picture, so moving the picture later leaves them where
    // they are. Each lies one step above the button added before it.
    const Vec2 place = picture_->getPosition() + offset;
    return ui::button(picture).caption(caption).at(place).tag(tag).z(nextButtonZ_++).onTap(answer).addTo(this);
}
