#include "game/ui/frames.h"

#include "engine/scene/director.h"
#include "game/player/data_manager.h"
#include "game/ui/hub.h"
#include "game/ui/message.h"
#include "game/ui/popup_manager.h"

namespace ui {
namespace {

// As high as the corner ornaments of a board's end, which a longer end covers.
constexpr float kEndOverlap = 16;
// The hub's rows that a board over it meets: the top bar hangs this far down from the screen's top, and the stat
// block rises this far from its bottom.
constexpr float kHubTopBarDepth = 42;
constexpr float kHubStatBlockTop = 126;

/// On a screen taller than 480 points a board in the middle cuts the hub's stat rows in half. Where the screen leaves
/// room for the board between the top bar and the stat block, it stands on the stat block instead.
std::optional<Vec2> overHubPlace(Size board) {
    const Size screen = engine::director().getWinSize();
    if (screen.height - kHubTopBarDepth - kHubStatBlockTop < board.height) return std::nullopt;
    return Vec2{screen.width / 2, kHubStatBlockTop + board.height / 2};
}

void hidePanel(Custom_Pop* panel) {
    panel->hide();
    player().setStatChange(true);
    if (hub()) hub()->viewPopupDefault();
}

}  // namespace

Sprite* addSmallFrame(Custom_Pop* popup, const SmallFrame& frame) {
    Sprite* board = sprite(frame.picture).at(frame.at).addTo(popup);
    if (!frame.foot.empty()) addFoot(board, frame.foot);
    if (!frame.head.empty()) addHead(board, frame.head);
    label(frame.title, frame.titleSize).color(kBeige).outlined().at(top(0, -15)).addTo(board);
    const std::function<void()> close = frame.onCross ? frame.onCross : [popup] { popup->close(); };
    if (frame.cross) button(kCloseButton).at(*frame.cross).onTap(close).addTo(board);
    animateOpening(board);
    return board;
}

Sprite* addFoot(Sprite* board, const std::string& picture) {
    return sprite(picture).anchor(kTop).at(bottom(0, kEndOverlap)).addTo(board);
}

Sprite* addHead(Sprite* board, const std::string& picture) {
    return sprite(picture).anchor(kBottom).at(top(0, -kEndOverlap)).addTo(board);
}

LargeFrameParts addLargeFrame(Custom_Pop* popup, const LargeFrame& frame) {
    LargeFrameParts parts{.board = sprite("popup_bg.png").at(frame.at).addTo(popup)};
    if (const auto place = frame.overHub ? overHubPlace(parts.board->getContentSize()) : std::nullopt)
        parts.board->setPosition(*place);
    label(frame.title, frame.titleSize).color(kBeige).outlined().at(top(0, -22)).addTo(parts.board);
    if (frame.help) {
        const auto help = [page = *frame.help] { openHelp(page); };
        button(kHelpButton).at(topRight(-42, -26)).onTap(help).addTo(parts.board);
    }
    const std::function<void()> close = frame.onClose ? frame.onClose : [popup] { popup->close(); };
    parts.cross = button(kCloseButton).at(topRight(-18, -26)).onTap(close).addTo(parts.board);
    if (frame.base) parts.base = sprite("popup_base_a.png").at(*frame.base).onTop().addTo(parts.board);
    return parts;
}

LargeFrameParts addHubPanelFrame(Custom_Pop* panel, LargeFrame frame) {
    frame.at = centre(0, 24);
    frame.onClose = [panel, afterwards = frame.onClose] {
        hidePanel(panel);
        if (afterwards) afterwards();
    };
    return addLargeFrame(panel, frame);
}

void openHelp(NAMEINFO::E_HELP_TYPE page) {
    if (Custom_Pop* help = openPopup(E_POPUPLIST::Help, hub())) help->initList(page);
}

}  // namespace ui
