// Ready-made message boxes:
//
//     ui::confirm(this, {.title = kTitle, .message = kQuestion, .note = kNoRefund}, kBuy, kCancel, [this] { buy(); });
#pragma once

#include "game/ui/button_pictures.h"
#include "game/ui/popup_manager.h"
#include "game/ui/popup_ok.h"

namespace ui {

struct DialogStyle {
    FontSize titleSize = FontSize::Title;
    Color message = kBeige;
    Color note = kAmber;
};

/// Before diamonds are spent on goods.
inline constexpr DialogStyle kPurchaseDialog{.titleSize = FontSize::Large};
/// The hub's and the bag's offers.
inline constexpr DialogStyle kOfferDialog{.message = kLightBeige, .note = kLime};

struct Dialog {
    Text title;
    Text message;
    Text note;
    DialogStyle style = kPurchaseDialog;
    std::string picture = "popup_small_b.png";
    /// Ok or Battle.
    E_POPUPLIST id = E_POPUPLIST::Ok;
};

struct DialogButton {
    std::string picture;
    Text caption;
    int result = 0;
};

/// Shows the box with its buttons in a centred row. A button closes it and then calls `onResult`; the back key closes
/// it without a call.
PopupOk* showDialog(Node* parent, const Dialog& dialog, const std::vector<DialogButton>& buttons,
                    ResultHandler onResult = {});

/// A question with two buttons, of which only the first acts.
PopupOk* confirm(Node* parent, const Dialog& dialog, const Text& yes, const Text& no, std::function<void()> onYes);

/// For a yes-or-no box shown over `popup`: on yes the popup reports `result`, and on anything else the box closes.
void relayAnswer(Custom_Pop* box, Custom_Pop* popup, int result);
/// Closes a popup shown over `popup`, which reports `result` in turn if that was the child's.
void relayResult(Custom_Pop* child, Custom_Pop* popup, int result);

}  // namespace ui
