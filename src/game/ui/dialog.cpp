/*
 * Builds a message box from a Dialog and its buttons, then hands it to showUntilResult along with
 * the handler for the answer. confirm is showDialog with two fixed answers. The relay functions
 * pass a box's result on to the popup beneath through report.
 */
#include "game/ui/dialog.h"

namespace ui {
namespace {

// kNo is 0, the result that a popup starts with, so a box without an answer reads as no.
enum Answer { kNo, kYes };

int wholePoints(FontSize size) {
    return static_cast<int>(TextSize(size).points);
}

void fill(PopupOk& box, const Dialog& dialog) {
    box.setTitleString(dialog.title);
    box.setFontSize_Title(wholePoints(dialog.style.titleSize));
    box.setColor_Title(kBeige);
    box.setMessageString(dialog.message);
    box.setFontSize_Msg(wholePoints(FontSize::Large));
    box.setColor_Msg(dialog.style.message);
    box.setMessageString1(dialog.note);
    box.setFontSize_Msg1(wholePoints(FontSize::Medium));
    box.setColor_Msg1(dialog.style.note);
}

}  // namespace

PopupOk* showDialog(Node* parent, const Dialog& dialog, const std::vector<DialogButton>& buttons,
                    ResultHandler onResult) {
    constexpr float kPitch = 60;
    PopupOk* box = popups().createPopup(dialog.id, nullptr, Sprite::create(dialog.picture));
    fill(*box, dialog);
    // Centres the row on 0: two buttons stand at -30 and 30, three at -60, 0 and 60.
    float x = -kPitch * (static_cast<float>(buttons.size()) - 1) / 2;
    for (const DialogButton& button : buttons) {
        box->addButton(button.picture, {x, -58}, button.caption, button.result);
        x += kPitch;
    }
    showUntilResult(box, parent, std::move(onResult));
    return box;
}

PopupOk* confirm(Node* parent, const Dialog& dialog, const Text& yes, const Text& no, std::function<void()> onYes) {
    return showDialog(parent, dialog, {{kYesButton, yes, kYes}, {kNoButton, no, kNo}},
                      [onYes = std::move(onYes)](int answer) {
                          if (answer == kYes) onYes();
                      });
}

void relayAnswer(Custom_Pop* box, Custom_Pop* popup, int result) {
    box->getResult() == kYes ? popup->report(result) : box->close();
}

void relayResult(Custom_Pop* child, Custom_Pop* popup, int result) {
    // The result can still be read after close(), because the object lives until the end of the
    // frame.
    child->close();
    if (child->getResult() == result) popup->report(result);
}

}  // namespace ui
