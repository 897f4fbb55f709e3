#include "game/ui/message_queue.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "engine/scene/director.h"
#include "engine/scene/paint_order.h"
#include "game/ui/custom_pop.h"
#include "game/ui/popup_manager.h"
#include "game/ui/wait_popup.h"

namespace ui {
namespace {

/// Whether a board of the popup still pops open, but for those of the messages and popups over it.
bool isOpening(const Node& node) {
    return node.isActionRunning(kOpeningAction) || std::ranges::any_of(node.getChildren(), [](const auto& child) {
               return !dynamic_cast<const MessageBox*>(child.get()) && !dynamic_cast<const Custom_Pop*>(child.get()) &&
                      isOpening(*child);
           });
}

/// A popup that counts as one: not the busy box, which goes as the answer comes.
const Custom_Pop* asPopup(const Node& node) {
    const auto* popup = dynamic_cast<const Custom_Pop*>(&node);
    return popup && popup->isInSight() && !dynamic_cast<const WaitPopup*>(popup) ? popup : nullptr;
}

/// Whether a popup still waits for its pictures before it comes in sight, where a message that it will cover, or over
/// which it will be drawn, cannot yet tell which.
bool isAnyPopupOnItsWay() {
    for (size_t at = 0; at < popups().getPopupNowCount(); ++at) {
        const Custom_Pop* popup = popups().popupAt(at);
        if (popup && popup->isInSight() && !popup->isRunning() && !dynamic_cast<const WaitPopup*>(popup)) return true;
    }
    return false;
}

/// What a node's class makes of it, for the survey of its screen.
struct ClassKind {
    bool isBar = false;
    bool isMessage = false;
    bool isPopup = false;
};

/// A cast that fails searches all the bases of the node's class, and the survey asks three of every node ten times a
/// second: the answer follows from the class alone, so each class is asked once.
const ClassKind& kindOf(const Node& node) {
    static std::unordered_map<const std::type_info*, ClassKind> kinds;
    const std::type_info* type = &typeid(node);
    auto found = kinds.find(type);
    if (found == kinds.end()) {
        found = kinds
                    .emplace(type, ClassKind{.isBar = dynamic_cast<const ScreenBar*>(&node) != nullptr,
                                             .isMessage = dynamic_cast<const MessageBox*>(&node) != nullptr,
                                             .isPopup = dynamic_cast<const Custom_Pop*>(&node) != nullptr})
                    .first;
    }
    return found->second;
}

bool liesIn(const Node& node, const Node& ancestor) {
    for (const Node* above = node.getParent(); above; above = above->getParent()) {
        if (above == &ancestor) return true;
    }
    return false;
}

}  // namespace

/// A message's screen as the painter paints it, from the back to the front: what it shows, the popups and the messages,
/// each where the painter comes to it in the walk that both take, so that what a message is told lies over it is what
/// the player sees over it.
class Survey {
public:
    struct Inherited {
        /// What of the screen it may be seen in, clipped as the edge of a list clips its rows.
        Rect clip;
        /// Where its parent is drawn, reckoned on the way down as the painter does, rather than up from each node.
        Transform toWorld;
        /// Drawn at all, where opacity cascades from above.
        bool isSeen = true;
        /// Part of one of the screen's bars.
        bool isBar = false;
        /// Part of a message, which keeps clear of the others by taking turns instead.
        bool isMessage = false;
        /// The innermost popup that holds it.
        const Custom_Pop* popup = nullptr;
    };
    using Held = Inherited;
    struct Turn {
        Inherited own;
        Inherited below;
    };

    /// What a message has about it.
    struct Around {
        /// Whether the message is on the screen at all.
        bool isOnScreen = false;
        /// A popup in sight is painted after it, as every popup and panel of the hub is after the hub's tips: no one
        /// sees it, and it stays where the game put it.
        bool isBeneath = false;
        /// The popup painted last before it, whose words it keeps clear of: the one that it stands on, or one in front
        /// of its layer over which it is drawn. A hub's panel counts only for a message on it.
        const Custom_Pop* under = nullptr;
        /// What that popup shows that a message must not hide: its words, its fields and its buttons, where they are
        /// seen, but for those of the popups opened over it. Left empty for a message beneath a popup, which keeps its
        /// place whatever lies about it.
        std::vector<Rect> words;
        /// What it must not lie under, nor over: what is painted after it, as the hub's tabs after its panels, and the
        /// screen's bars, which the player reads through a popup's shade too. Left empty beneath a popup too.
        std::vector<Rect> over;
    };

    explicit Survey(Node& screen) {
        engine::PaintOrder<Survey> order(*this);
        order.walk(screen, {.clip = {{}, director().getWinSize()}});
    }

    /// Whether the message is on this screen, and whether a popup is painted after it.
    Around standing(const MessageBox& box) const {
        const auto message = std::ranges::find(messages_, &box, &Painted::node);
        if (message == messages_.end()) return {};
        Around around{.isOnScreen = true};
        for (const Painted& popup : popups_) {
            const auto* shown = static_cast<const Custom_Pop*>(popup.node);
            if (popup.step > message->step) {
                around.isBeneath = true;
            } else if (!shown->isPanel() || liesIn(box, *shown)) {
                around.under = shown;
            }
        }
        return around;
    }

    /// Its standing, and where it stands in the open, what it keeps clear of. What each node shows and where is asked
    /// only here, for the few that a message over the screen has to see: a tip beneath a panel full of rows asks none.
    Around around(const MessageBox& box) const {
        Around around = standing(box);
        if (!around.isOnScreen || around.isBeneath) return around;
        const int step = std::ranges::find(messages_, &box, &Painted::node)->step;
        for (const Shown& shown : shown_) {
            const bool isOver = shown.isBar || shown.step > step;
            const bool mayBeWord = around.under && shown.popup == around.under;
            if (!isOver && !mayBeWord) continue;
            const Description description = shown.node->describe();
            if (description.kind == Description::Kind::None) continue;
            const Rect seen = shown.toWorld.apply(Rect{{}, shown.node->getContentSize()}).intersection(shown.clip);
            if (seen.size.width <= 0 || seen.size.height <= 0) continue;
            if (isOver) around.over.push_back(seen);
            if (mayBeWord && isWord(description)) around.words.push_back(seen);
        }
        return around;
    }

    Turn enter(const Node& node, const Inherited& inherited) {
        ++step_;
        Inherited own = inherited;
        own.toWorld = inherited.toWorld * node.toParent();
        own.isSeen = inherited.isSeen && node.getOpacity() > 0;
        const ClassKind& kind = kindOf(node);
        own.isBar = inherited.isBar || kind.isBar;
        if (!inherited.isMessage) {
            if (kind.isMessage) {
                own.isMessage = true;
                messages_.push_back({&node, step_});
            } else if (const Custom_Pop* popup = kind.isPopup ? asPopup(node) : nullptr) {
                own.popup = popup;
                popups_.push_back({&node, step_});
            }
        }
        Inherited below = own;
        if (!node.isCascadeOpacityEnabled()) below.isSeen = inherited.isSeen;
        if (node.clipsChildren()) {
            below.clip = own.clip.intersection(own.toWorld.apply(Rect{{}, node.getContentSize()}));
        }
        return {own, below};
    }
    void at(const Node& node, const Inherited& own) {
        if (own.isMessage || !own.isSeen) return;
        shown_.push_back({step_, &node, own.toWorld, own.clip, own.isBar, own.popup});
    }
    void leave(const Node&) {}
    Held hold(const Inherited& inherited) const { return inherited; }
    template <class Walk>
    void resume(const Held& held, const Walk& walk) const {
        walk(held);
    }
    /// A message that waits for its turn is hidden until it comes; the others keep clear of where it will be shown.
    bool walksHidden(const Node& node) const { return kindOf(node).isMessage; }

private:
    struct Painted {
        const Node* node;
        int step;
    };
    /// A node drawn in sight, as the walk came to it; what it shows is asked only when a message needs it.
    struct Shown {
        int step;
        const Node* node;
        Transform toWorld;
        Rect clip;
        bool isBar;
        const Custom_Pop* popup;
    };

    /// Words, a field or a button: what the player reads or touches.
    static bool isWord(const Description& shown) {
        return (shown.kind == Description::Kind::Label && !shown.text.empty()) ||
               shown.kind == Description::Kind::Button;
    }

    int step_ = 0;
    std::vector<Painted> messages_;
    std::vector<Painted> popups_;
    std::vector<Shown> shown_;
};

/// The surveys of the screens on which messages stand, each walked once.
class Surveys {
public:
    Survey::Around around(const MessageBox& box) { return of(box).around(box); }
    /// Whether the box is on its screen, and beneath no popup.
    bool isSeen(const MessageBox& box) {
        const Survey::Around standing = of(box).standing(box);
        return standing.isOnScreen && !standing.isBeneath;
    }

private:
    const Survey& of(const MessageBox& box) {
        Node* screen = &const_cast<MessageBox&>(box);
        while (screen->getParent()) screen = screen->getParent();
        auto found = std::ranges::find(surveys_, screen, &std::pair<Node*, std::unique_ptr<Survey>>::first);
        if (found == surveys_.end()) {
            surveys_.emplace_back(screen, std::make_unique<Survey>(*screen));
            found = surveys_.end() - 1;
        }
        return *found->second;
    }

    std::vector<std::pair<Node*, std::unique_ptr<Survey>>> surveys_;
};

namespace {

/// Whether what a message stands on is still on its way: the popup under it pops open, its board measured at half its
/// size, or a popup waits for its pictures, to come in sight over the message or beneath it.
bool isComing(const Survey::Around& around) {
    return (around.under && isOpening(*around.under)) || isAnyPopupOnItsWay();
}

/// What a message keeps clear of: where it can, the words, fields and buttons of the popup under it with the messages
/// in `others`; always, what is drawn over it and the screen's bars.
struct Obstacles {
    std::vector<Rect> words;
    std::vector<Rect> over;
};

Obstacles obstaclesFor(const Survey::Around& around, std::vector<Rect> others) {
    Obstacles obstacles{std::move(others), around.over};
    obstacles.words.insert(obstacles.words.end(), around.words.begin(), around.words.end());
    return obstacles;
}

bool isClearOf(const std::vector<Rect>& obstacles, const Rect& place) {
    return std::ranges::none_of(obstacles, [&place](const Rect& other) { return other.intersects(place); });
}

/// The letters of a line stand a little in from the top and the foot of its box: where a message has no room clear of
/// the words' boxes, it may cover that much of them, as the guild's answer to a check-in between its members' last row
/// and the tabs, where it lacked a tenth of a point.
std::vector<Rect> trimmed(const std::vector<Rect>& words) {
    constexpr float kMargin = 0.5f;
    std::vector<Rect> letters;
    for (const Rect& word : words) {
        letters.push_back(
            {word.minX(), word.minY() + kMargin, word.size.width, std::max(word.size.height - 2 * kMargin, 0.f)});
    }
    return letters;
}

/// How far a place moves up or down to the nearest place on the screen clear of `over` and of `words`; none where there
/// is none.
std::optional<float> nearestClear(const Rect& place, const std::vector<Rect>& over, const std::vector<Rect>& words) {
    const float screen = director().getWinSize().height;
    // The nearest place clear of them stays where it was asked, or lies just past an edge of one of them, or of the
    // screen: a hair's breadth past it, so as not to touch it.
    constexpr float kHair = 0.01f;
    std::vector<float> lifts{0, -place.minY(), screen - place.maxY()};
    for (const std::vector<Rect>* obstacles : {&over, &words}) {
        for (const Rect& other : *obstacles) {
            lifts.push_back(other.maxY() + kHair - place.minY());
            lifts.push_back(other.minY() - kHair - place.maxY());
        }
    }
    // The nearest first, and of two as near, the lower.
    std::ranges::sort(lifts, {}, [](float lift) { return std::pair{std::abs(lift), lift}; });
    for (const float lift : lifts) {
        const Rect moved{place.origin + Vec2{0, lift}, place.size};
        if (moved.minY() >= 0 && moved.maxY() <= screen && isClearOf(over, moved) && isClearOf(words, moved)) {
            return lift;
        }
    }
    return std::nullopt;
}

/// How far a message asked for at a place moves up or down.
struct Lift {
    float distance = 0;
    /// Whether it then covers none of the words.
    bool isClear = true;
};

/// A message on a popup would hide what the player reads or touches there, such as a ticket's days left under its
/// thanks or the field in which he types a name: it moves to the nearest place on the screen clear of the obstacles.
/// Where there is none, as over a panel's rows, it takes the nearest place clear of what is drawn over it and of the
/// bars, which is the place asked for unless that lies under the tabs.
Lift liftClear(const Rect& place, const Obstacles& obstacles) {
    if (const auto lift = nearestClear(place, obstacles.over, obstacles.words)) return {*lift, true};
    if (const auto lift = nearestClear(place, obstacles.over, trimmed(obstacles.words))) return {*lift, true};
    return {nearestClear(place, obstacles.over, {}).value_or(0), false};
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
        if (isComing(Surveys().around(*this))) return;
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
    Surveys surveys;
    const Survey::Around around = surveys.around(*box);
    if (isComing(around)) return box->joinOnceOpen();
    if (!box->asked()) box->askFor(box->getWorldBox());
    const Rect asked = *box->asked();
    // Beneath a popup it keeps the place that the game gave it, as the hub's tips do beneath every popup: lifted, it
    // would only come out half covered or read through the popup's shade.
    const float lift =
        around.isBeneath ? 0 : liftClear(asked, obstaclesFor(around, othersBeside(box, surveys))).distance;
    moveTo(*box, asked.origin + Vec2{0, lift});
    makeRoomBeside(box);
    waiting_.emplace_back(box);
    showWhatHasRoom();
}

void MessageQueue::standClear(MessageBox* box) {
    if (!holds(box)) return;
    Surveys surveys;
    const Survey::Around around = surveys.around(*box);
    if (isComing(around)) return box->standClearOnceOpen();
    if (around.isBeneath) return;
    std::vector<Rect> others = othersBeside(box, surveys);
    // Nor does it move over another that shows, whatever place that one asked for.
    for (const auto& shown : showing_) {
        if (shown && shown.get() != box && isSeen(*shown, surveys)) others.push_back(shown->getWorldBox());
    }
    const Obstacles obstacles = obstaclesFor(around, std::move(others));
    const Rect place = box->getWorldBox();
    const bool isUncovered = isClearOf(obstacles.over, place);
    if (isUncovered && isClearOf(trimmed(obstacles.words), place)) return;
    const Lift lift = liftClear(*box->asked(), obstacles);
    // Where no place is clear of the words, it moves only out from under what is drawn over it or off a bar.
    if (!lift.isClear && isUncovered) return;
    moveTo(*box, box->asked()->origin + Vec2{0, lift.distance});
    showWhatHasRoom();
}

void MessageQueue::gone(const MessageBox* box) {
    std::erase_if(showing_, [box](const auto& shown) { return !shown || shown.get() == box; });
    showWhatHasRoom();
}

bool MessageQueue::isSeen(const MessageBox& box, Surveys& surveys) {
    return box.isRunning() && surveys.isSeen(box);
}

std::vector<Rect> MessageQueue::othersBeside(const MessageBox* box, Surveys& surveys) const {
    // Those that asked for its place it waits for, and those that asked for another it keeps clear of, where they are
    // seen: one beneath a popup takes no room.
    std::vector<Rect> others;
    const auto addFrom = [box, &others, &surveys](const auto& queue) {
        for (const auto& queued : queue) {
            if (queued && queued->asked() && !queued->asked()->intersects(*box->asked()) && isSeen(*queued, surveys))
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
    if (waiting_.empty()) return;
    Surveys surveys;
    std::vector<Rect> taken;
    for (const auto& shown : showing_) {
        if (isSeen(*shown, surveys)) taken.push_back(shown->getWorldBox());
    }
    for (auto next = waiting_.begin(); next != waiting_.end();) {
        MessageBox* box = *next;
        // One whose layer has left the stage joins again when it comes back, and held news when it is free.
        if (!box || !box->isRunning() || box->isHeld()) {
            next = waiting_.erase(next);
            continue;
        }
        // One that no one sees takes no room, and needs none.
        const Rect place = box->getWorldBox();
        const bool isInSight = isSeen(*box, surveys);
        const bool hasRoom =
            !isInSight || std::ranges::none_of(taken, [&place](const Rect& other) { return other.intersects(place); });
        // Whether it shows or waits, those after it in its place come after it.
        if (isInSight) taken.push_back(place);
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
