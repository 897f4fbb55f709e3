#include "game/ui/frames.h"

#include <algorithm>

#include "engine/scene/director.h"
#include "game/player/data_manager.h"
#include "game/ui/hub.h"
#include "game/ui/message.h"
#include "game/ui/popup_manager.h"

namespace ui {
namespace {

// As high as the corner ornaments of a board's end, which a longer end covers.
constexpr float kEndOverlap = 16;
// The hub's rows that a board over it meets: the top bar hangs this far down from the screen's top, the tab bar
// rises this far from its bottom, and the stat block above it this far.
constexpr float kHubTopBarDepth = 44;
constexpr float kHubTabBarTop = 48;
constexpr float kHubStatBlockTop = 126;
/// A board made this much smaller still fits on the stat block, where its full size would meet the top bar.
constexpr float kLeastScaleOnStatBlock = 0.95f;

struct HubPlace {
    Vec2 at;
    float scale = 1;
};

/// A board stands in the middle of the screen where that keeps it clear of the hub's top bar and tab bar. On a tall
/// screen, where the middle would cut the hub's stat rows in half, it stands on the stat block instead if it fits
/// there. On a short one (480 points high) it stands between the two bars. Where it meets the top bar, it is made just
/// small enough to leave it whole.
std::optional<HubPlace> overHubPlace(Size board) {
    const Size screen = engine::director().getWinSize();
    const float top = screen.height - kHubTopBarDepth;
    float floor = kHubStatBlockTop;
    if (top - kHubStatBlockTop < board.height * kLeastScaleOnStatBlock) {
        const float margin = (screen.height - board.height) / 2;
        if (margin >= kHubTopBarDepth && margin >= kHubTabBarTop) return std::nullopt;
        floor = kHubTabBarTop;
    }
    const float scale = std::min(1.f, (top - floor) / board.height);
    return HubPlace{.at = {screen.width / 2, floor + board.height * scale / 2}, .scale = scale};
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
    if (const auto place = frame.overHub ? overHubPlace(parts.board->getContentSize()) : std::nullopt) {
        parts.board->setPosition(place->at);
        parts.board->setScale(place->scale);
    }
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
