#include "game/ui/message_queue.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/director.h"
#include "engine/widgets/edit_box.h"
#include "game/ui/custom_pop.h"
#include "game/ui/popup_manager.h"
#include "game/ui/wait_popup.h"

namespace ui {
namespace {

/// The boxes of what a popup shows that a message must not hide: its words, its fields and its buttons, but for those
/// of messages and of the popups opened over it.
void collectWords(const Node& node, std::vector<Rect>& words) {
    for (const auto& child : node.getChildren()) {
        if (!child->isVisible() || dynamic_cast<const MessageBox*>(child.get()) ||
            dynamic_cast<const Custom_Pop*>(child.get())) {
            continue;
        }
        const Description shown = child->describe();
        const bool isWords = shown.kind == Description::Kind::Label && !shown.text.empty();
        if (isWords || shown.kind == Description::Kind::Button || dynamic_cast<const EditBox*>(child.get())) {
            words.push_back(child->getWorldBox());
        }
        collectWords(*child, words);
    }
}

/// Of the popups in sight that a popup holds, the last, which is drawn over the others; null when it holds none.
const Custom_Pop* lastPopupIn(const Custom_Pop& popup) {
    const auto& children = popup.getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const auto* held = dynamic_cast<const Custom_Pop*>(child->get());
        if (held && held->isInSight() && !dynamic_cast<const WaitPopup*>(held)) return held;
    }
    return nullptr;
}

/// The popup that a message stands on: its own parent, or the popup open over it there, drawn beneath the message, as
/// the guild's notice is over the guild's hub when the mark's change is told there; or else the newest popup in sight
/// over its layer, as a name's form or the members' page over the guild hub when the server's answer comes to the hub.
/// Neither a busy box in front, which goes as the answer comes, nor one of the hub's panels counts.
const Custom_Pop* popupUnder(const MessageBox& box) {
    if (const auto* own = dynamic_cast<const Custom_Pop*>(box.getParent())) {
        while (const Custom_Pop* over = lastPopupIn(*own)) own = over;
        return own;
    }
    for (size_t from = popups().getPopupNowCount(); from > 0; --from) {
        const Custom_Pop* popup = popups().popupAt(from - 1);
        if (!popup || popup->isPanel() || !popup->isInSight() || dynamic_cast<const WaitPopup*>(popup)) continue;
        return popup;
    }
    return nullptr;
}

/// Whether a board of the popup still pops open, but for those of the messages and popups over it.
bool isOpening(const Node& node) {
    return node.isActionRunning(kOpeningAction) || std::ranges::any_of(node.getChildren(), [](const auto& child) {
               return !dynamic_cast<const MessageBox*>(child.get()) && !dynamic_cast<const Custom_Pop*>(child.get()) &&
                      isOpening(*child);
           });
}

/// Whether the popup is still on its way, waiting for its pictures, or pops open.
bool isComing(const Custom_Pop& popup) {
    return !popup.isRunning() || isOpening(popup);
}

/// The boxes of what is shown in `node` and below it, but for messages, which take turns instead.
void collectShown(const Node& node, std::vector<Rect>& shown) {
    if (!node.isVisible() || dynamic_cast<const MessageBox*>(&node)) return;
    const bool isSeen = node.getOpacity() > 0;
    if (isSeen && node.describe().kind != Description::Kind::None) shown.push_back(node.getWorldBox());
    if (!isSeen && node.isCascadeOpacityEnabled()) return;
    for (const auto& child : node.getChildren()) collectShown(*child, shown);
}

/// The boxes of what is drawn over a popup: what comes after it, and after each node above it, as the hub's tabs come
/// after its panels. A message on the popup would lie beneath them.
std::vector<Rect> drawnOver(const Node& popup) {
    std::vector<Rect> over;
    for (const Node* node = &popup; const Node* parent = node->getParent(); node = parent) {
        const auto& siblings = parent->getChildren();
        auto after = std::ranges::find(siblings, node, [](const auto& child) { return child.get(); });
        if (after == siblings.end()) continue;
        for (++after; after != siblings.end(); ++after) collectShown(**after, over);
    }
    return over;
}

/// What a message on a popup must keep clear of: the popup's words, fields and buttons with the messages in `others`,
/// and what is drawn over the popup, such as the tabs beneath a hub's panel. Off a popup, `others` alone, such as a
/// tip that moved clear of a popup now closed and still shows where this one was asked for.
struct Obstacles {
    std::vector<Rect> words;
    std::vector<Rect> over;
};

Obstacles obstaclesFor(const Custom_Pop* popup, std::vector<Rect> others) {
    Obstacles obstacles{std::move(others), {}};
    if (popup) {
        collectWords(*popup, obstacles.words);
        obstacles.over = drawnOver(*popup);
    }
    return obstacles;
}

bool isClearOf(const std::vector<Rect>& obstacles, const Rect& place) {
    return std::ranges::none_of(obstacles, [&place](const Rect& other) { return other.intersects(place); });
}

/// How far a message asked for at a place moves up or down.
struct Lift {
    float distance = 0;
    /// Whether it then covers none of the words.
    bool isClear = true;
};

/// A message on a popup would hide what the player reads or touches there, such as a ticket's days left under its
/// thanks or the field in which he types a name: it moves to the nearest place on the screen clear of the obstacles.
/// Where there is none, as over a panel's rows, it takes the nearest place clear of what is drawn over the popup,
/// which is the place asked for unless that lies under the tabs.
Lift liftClear(const Rect& place, const Obstacles& obstacles) {
    if (obstacles.words.empty() && obstacles.over.empty()) return {};
    constexpr float kStep = 2;
    const float screen = director().getWinSize().height;
    std::optional<float> seen;
    for (float distance = 0; distance < screen; distance += kStep) {
        for (const float lift : {-distance, distance}) {
            const Rect moved{place.origin + Vec2{0, lift}, place.size};
            if (moved.minY() < 0 || moved.maxY() > screen || !isClearOf(obstacles.over, moved)) continue;
            if (isClearOf(obstacles.words, moved)) return {lift, true};
            if (!seen) seen = lift;
        }
    }
    return {seen.value_or(0), false};
}

/// Moves the box so that its world box starts at `origin`.
void moveTo(Node& box, Vec2 origin) {
    box.setPosition(box.getPosition() + (origin - box.getWorldBox().origin));
}

}  // namespace

MessageBox::MessageBox(Size size, std::string words, bool isNews, std::function<void(MessageBox&)> appear)
    : NineSlice("images/message_box.png", size), words_(std::move(words)), isNews_(isNews), appear_(std::move(appear)) {
    setVisible(false);
}

void MessageBox::becomeDue() {
    turn_ = Turn::Due;
    if (isNews_) return schedule("cover", [this](float) { watchCover(); });
    if (isRunning()) MessageQueue::instance().join(this);
}

bool MessageBox::isHeld() const {
    return isNews_ && popups().isAnyInSight();
}

void MessageBox::joinOnceOpen() {
    onceOpen(&MessageQueue::join);
}

void MessageBox::standClearOnceOpen() {
    onceOpen(&MessageQueue::standClear);
}

void MessageBox::onceOpen(void (MessageQueue::*then)(MessageBox*)) {
    constexpr const char* kOpening = "opening";
    if (isScheduled(kOpening)) return;
    schedule(kOpening, [this, then](float) {
        const Custom_Pop* popup = popupUnder(*this);
        if (popup && isComing(*popup)) return;
        unschedule(kOpening);
        (MessageQueue::instance().*then)(this);
    });
}

void MessageBox::watchCover() {
    if (turn_ == Turn::Due && !isHeld()) MessageQueue::instance().join(this);
    if (turn_ == Turn::Showing && isHeld()) removeFromParent();
}

void MessageBox::show() {
    turn_ = Turn::Showing;
    setVisible(true);
    appear_(*this);
    // What lies beneath may change while it shows: a popup opens there, a list fills in, a tab shows another page.
    constexpr float kLookAgain = 0.1f;
    schedule(
        "clear", [this](float) { MessageQueue::instance().standClear(this); }, kLookAgain);
}

void MessageBox::onEnter() {
    // News joins when it sees that nothing covers it.
    if (turn_ == Turn::Due && !isNews_) MessageQueue::instance().join(this);
}

void MessageBox::onExit() {
    if (turn_ != Turn::Showing) return;
    // Whether it has run its course or its scene is covered, the next message is free to show.
    removeFromParent();
    MessageQueue::instance().gone(this);
}

void liftMessagesOver(Node& layer) {
    std::vector<Node*> boxes;
    for (const auto& child : layer.getChildren()) {
        if (dynamic_cast<MessageBox*>(child.get())) boxes.push_back(child.get());
    }
    // Set anew, an order puts the node after all others of that order.
    for (Node* box : boxes) {
        box->setLocalZOrder(kTopZ - 1);
        box->setLocalZOrder(kTopZ);
    }
}

MessageQueue& MessageQueue::instance() {
    static MessageQueue queue;
    return queue;
}

bool MessageQueue::holds(const MessageBox* box) const {
    const auto isThis = [box](const auto& queued) { return queued.get() == box; };
    return std::ranges::any_of(waiting_, isThis) || std::ranges::any_of(showing_, isThis);
}

void MessageQueue::join(MessageBox* box) {
    if (holds(box)) return;
    if (isSaid(box->words())) return box->removeFromParent();
    // Its place is taken among the popup's words as they stand once the popup is open: one that joined while
    // a board popped open, or while the popup waited for its pictures, would cover its title and its buttons once it
    // had.
    const Custom_Pop* popup = popupUnder(*box);
    if (popup && isComing(*popup)) return box->joinOnceOpen();
    if (!box->asked()) box->askFor(box->getWorldBox());
    const Rect asked = *box->asked();
    moveTo(*box, asked.origin + Vec2{0, liftClear(asked, obstaclesFor(popup, othersBeside(box))).distance});
    makeRoomBeside(box);
    waiting_.emplace_back(box);
    showWhatHasRoom();
}

void MessageQueue::standClear(MessageBox* box) {
    if (!holds(box)) return;
    const Custom_Pop* popup = popupUnder(*box);
    if (popup && isComing(*popup)) return box->standClearOnceOpen();
    std::vector<Rect> others = othersBeside(box);
    // Nor does it move over another that shows, whatever place that one asked for.
    for (const auto& shown : showing_) {
        if (shown && shown.get() != box && shown->isRunning()) others.push_back(shown->getWorldBox());
    }
    const Obstacles obstacles = obstaclesFor(popup, std::move(others));
    if (isClearOf(obstacles.words, box->getWorldBox()) && isClearOf(obstacles.over, box->getWorldBox())) return;
    const Rect asked = *box->asked();
    const Lift lift = liftClear(asked, obstacles);
    if (!lift.isClear) return;
    moveTo(*box, asked.origin + Vec2{0, lift.distance});
    showWhatHasRoom();
}

void MessageQueue::gone(const MessageBox* box) {
    std::erase_if(showing_, [box](const auto& shown) { return !shown || shown.get() == box; });
    showWhatHasRoom();
}

std::vector<Rect> MessageQueue::othersBeside(const MessageBox* box) const {
    // Those that asked for its place it waits for, and those that asked for another it keeps clear of.
    std::vector<Rect> others;
    const auto addFrom = [box, &others](const auto& queue) {
        for (const auto& queued : queue) {
            if (queued && queued->isRunning() && queued->asked() && !queued->asked()->intersects(*box->asked()))
                others.push_back(queued->getWorldBox());
        }
    };
    addFrom(showing_);
    addFrom(waiting_);
    return others;
}

bool MessageQueue::isSaid(const std::string& words) const {
    const auto says = [&words](const auto& queued) {
        return queued && queued->isRunning() && queued->words() == words;
    };
    return std::ranges::any_of(showing_, says) || std::ranges::any_of(waiting_, says);
}

void MessageQueue::makeRoomBeside(const MessageBox* box) {
    const Rect place = box->getWorldBox();
    const auto inItsPlace = [&place](const auto& waiting) {
        return waiting && waiting->isRunning() && waiting->getWorldBox().intersects(place);
    };
    if (std::ranges::count_if(waiting_, inItsPlace) < static_cast<long>(kMostWaiting)) return;
    const auto stalest = std::ranges::find_if(waiting_, inItsPlace);
    MessageBox* stale = *stalest;
    waiting_.erase(stalest);
    stale->removeFromParent();
}

void MessageQueue::showWhatHasRoom() {
    std::erase_if(showing_, [](const auto& shown) { return !shown || !shown->isRunning(); });
    std::vector<Rect> taken;
    for (const auto& shown : showing_) taken.push_back(shown->getWorldBox());
    for (auto next = waiting_.begin(); next != waiting_.end();) {
        MessageBox* box = *next;
        // One whose layer has left the stage joins again when it comes back, and held news when it is free.
        if (!box || !box->isRunning() || box->isHeld()) {
            next = waiting_.erase(next);
            continue;
        }
        const Rect place = box->getWorldBox();
        const bool hasRoom =
            std::ranges::none_of(taken, [&place](const Rect& other) { return other.intersects(place); });
        // Whether it shows or waits, those after it in its place come after it.
        taken.push_back(place);
        if (!hasRoom) {
            ++next;
            continue;
        }
        next = waiting_.erase(next);
        showing_.emplace_back(box);
        box->show();
    }
}

}  // namespace ui
