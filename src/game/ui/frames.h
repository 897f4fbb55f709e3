// The two boards that popups are built on, each with its title and its buttons.
#pragma once

#include "game/ui/builders.h"
#include "game/ui/custom_pop.h"

namespace ui {

struct SmallFrame {
    Text title;
    std::string picture = "popup_small_b.png";
    Spot at = centre(0, 24);
    FontSize titleSize = FontSize::Large;
    /// Where the cross that closes the popup stands, if there is one.
    std::optional<Spot> cross = topRight(-18, -24);
    /// What the cross does in place of closing it.
    std::function<void()> onCross;
    /// The foot and the head that lengthen the board, for a popup that places things beyond it (see addFoot).
    std::string foot;
    std::string head;
};

/// Adds the board and pops it open. Returns it, as the parent of everything else.
Sprite* addSmallFrame(Custom_Pop* popup, const SmallFrame& frame);

/// Lays a longer foot, a picture of a board's lower part without its top edge, over the board's own foot, so that
/// what a popup places just below its board still lies inside the border. Add it before what stands on it.
Sprite* addFoot(Sprite* board, const std::string& picture);
/// The same above the board, for a picture of a board's upper part without its lower edge.
Sprite* addHead(Sprite* board, const std::string& picture);

struct LargeFrame {
    Text title;
    /// The page that the help button opens, if there is one.
    std::optional<NAMEINFO::E_HELP_TYPE> help;
    Spot at = centre();
    /// Where the dark base for lists stands, if there is one.
    std::optional<Spot> base = centre(0, -22);
    /// What the cross does; if empty, it closes the popup.
    std::function<void()> onClose;
    FontSize titleSize = FontSize::Title;
    /// A board over the hub stands, on a tall screen, where it cuts none of the hub's rows in half.
    bool overHub = false;
};

struct LargeFrameParts {
    Sprite* board = nullptr;
    Sprite* base = nullptr;
    C_Button* cross = nullptr;
};

LargeFrameParts addLargeFrame(Custom_Pop* popup, const LargeFrame& frame);

/// The large frame of one of the hub's six panels: it stands above the tab bar, and its cross only hides it, after
/// which `onClose` is called.
LargeFrameParts addHubPanelFrame(Custom_Pop* panel, LargeFrame frame);

void openHelp(NAMEINFO::E_HELP_TYPE page);

}  // namespace ui
