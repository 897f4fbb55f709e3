// The pictures of the game's buttons, in one place, so that a screen names a button by its look.
#pragma once

namespace ui {

// The short buttons of boards, cards and bars, by their colour
inline constexpr const char* kAmberButton = "button_short_on.png";
inline constexpr const char* kGreenButton = "button_short_enhance.png";
inline constexpr const char* kBlueButton = "button_short_on_blue.png";
inline constexpr const char* kRedButton = "button_short_a.png";
inline constexpr const char* kGreyButton = "button_short_off.png";
/// A question's two answers
inline constexpr const char* kYesButton = kGreenButton;
inline constexpr const char* kNoButton = kGreyButton;
/// Twice as wide, for a longer caption
inline constexpr const char* kLongButton = "button_long_on.png";

// The taller buttons at the right end of a row
inline constexpr const char* kRowButton = "popup_btn_on.png";
inline constexpr const char* kRowBlueButton = "popup_btn_on_blue.png";
inline constexpr const char* kRowPlumButton = "popup_btn_basic.png";
/// One that cannot be used now
inline constexpr const char* kRowDullButton = "popup_btn_off.png";

// The small squares in a board's corner
inline constexpr const char* kCloseButton = "popup_button_x.png";
inline constexpr const char* kHelpButton = "popup_button_q.png";

}  // namespace ui
