// Short messages: a dark box that fades in with a pop, stays a while and removes itself. They wait in one line, so
// that each shows once the one before it has gone (message_queue.h).
#pragma once

#include "game/ui/layout.h"
#include "game/ui/style.h"

namespace ui {

struct MessageLook {
    Spot at = centre();
    Size box{200, 40};
    /// Seconds between fading in and fading out.
    float stay = 1;
    float fontSize = 8;
    /// Seconds after the call before it joins the line.
    float delay = 0;
    /// News that nobody asked for, such as new mail, waits until no popup or panel is in sight, and goes when one
    /// opens.
    bool isNews = false;
};

// Each goes on top of `layer`, or of the running scene when that is null.
void toast(Node* layer, const Text& words, const MessageLook& look = {});
/// With an icon at the left, unless its name is empty. The box rises as it appears.
void iconToast(Node* layer, const std::string& icon, const Text& words, const MessageLook& look = {});
/// With a title above the text. It takes no delay, and shows whole, at full strength, as its turn comes.
void titledToast(Node* layer, const Text& title, const Text& words, const MessageLook& look = {});

/// Pops a popup's board open, to the size that it has.
void animateOpening(Node* board);
/// The swell with which a currency's icon greets a gain. Null is ignored.
void pulse(Node* icon);

}  // namespace ui
