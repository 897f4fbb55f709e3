// The one line in which the game's short messages wait, so that no two of them are ever drawn over each other.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/nine_slice.h"
#include "game/core/engine_names.h"

namespace ui {

class MessageQueue;
class Surveys;

/// A bar along an edge of the screen, such as the top bar with the player's counts or the hub's tabs: the player reads
/// it through a popup's shade too, and no message stands over it.
class ScreenBar {
public:
    virtual ~ScreenBar() = default;
};

/// The tag of the action that pops a popup's board open (animateOpening). Until it ends, the popup's words stand
/// nearer its middle, smaller than they will: a message waits for it before it takes its place clear of them.
inline constexpr int kOpeningAction = 0x4f50454e;

/// A message's box. It stands on its layer unseen until its turn comes; then `appear` starts its life, which ends in
/// its removal. A box whose layer is covered waits with the layer, and one that is covered while it shows is gone.
/// News, which nobody asked for, also waits while a popup or panel is in sight, and goes when one opens over it.
class MessageBox final : public NineSlice {
public:
    MessageBox(Size size, std::string words, bool isNews, std::function<void(MessageBox&)> appear);

    /// Its delay has passed: it queues, or waits for its layer to come back on stage.
    void becomeDue();
    /// Its turn has come.
    void show();
    const std::string& words() const { return words_; }
    /// The place that its caller gave it, before it moved clear of what it would hide or lie under.
    const std::optional<Rect>& asked() const { return asked_; }
    void askFor(Rect place) { asked_ = place; }
    /// Whether it may not show now, though its layer is on stage.
    bool isHeld() const;
    /// Joins the line once the popups on their way have come in sight and opened.
    void joinOnceOpen();
    /// Takes its place anew once the popups on their way have come in sight and opened.
    void standClearOnceOpen();

    void onEnter() override;
    void onExit() override;

private:
    enum class Turn { Delaying, Due, Showing };

    /// News looks every frame whether it is covered.
    void watchCover();
    /// Hands itself to the queue once the popups on their way have come in sight and opened.
    void onceOpen(void (MessageQueue::*then)(MessageBox*));

    std::string words_;
    bool isNews_;
    std::function<void(MessageBox&)> appear_;
    Turn turn_ = Turn::Delaying;
    std::optional<Rect> asked_;
};

/// Messages stand over the popups of their layer, also over one that comes in sight after them, as the guild's hub
/// comes back over the hub after its boss while the clear is told there.
void liftMessagesOver(Node& layer);

/// Shows the messages in the order in which they fell due, each once those in its way have gone: two of them are never
/// drawn over each other, while a tip at the foot of the screen shows beside an answer in the middle.
class MessageQueue {
public:
    /// More would only be stale by their turn: a newer message pushes out the one in its place that has waited longest.
    static constexpr size_t kMostWaiting = 3;

    static MessageQueue& instance();

    /// Shows the box at once if its place is free, else puts it at the end of the line. A box that says what one that
    /// shows or waits says already is dropped: once is enough.
    ///
    /// Where it stands follows from what the screen paints after it and before it. A box that a popup is painted over
    /// lies beneath it, as the hub's tips lie beneath every popup and panel: it keeps the place that the game gave it,
    /// and takes no room from the messages that are seen. Any other moves to the nearest place clear of what is drawn
    /// over it, as the hub's tabs are over its panels, and of the screen's bars, and there clear of the words, fields
    /// and buttons of the popup painted under it and of the seen messages that asked for another place, where it can;
    /// where it cannot, as over a panel's rows, it keeps to the nearest place clear of the first two.
    void join(MessageBox* box);
    /// A box that shows or waits, and covers the words of the popup now under it, what is drawn over it or a bar, moves
    /// from the place that it asked for to the nearest place clear of them, as it would if it joined now, where there
    /// is one; one that covers only words stays where there is none. What lies beneath it changes as a popup opens
    /// there, a list fills in or a tab shows another page: the guild's notice opened under the mark's change, which hid
    /// its button, and the guild's members came in under the answer that there was no ranking yet. It keeps clear of
    /// the others that are seen, too. A box that stands clear, that lies beneath a popup or that has not joined is left
    /// as it is. A box that shows asks this ten times a second.
    void standClear(MessageBox* box);
    /// The box has run its course, or left the stage: the place that it took is free.
    void gone(const MessageBox* box);

private:
    bool isSaid(const std::string& words) const;
    /// Whether the box waits or shows.
    bool holds(const MessageBox* box) const;
    /// Whether the box is on stage and seen there: on its screen, and beneath no popup.
    static bool isSeen(const MessageBox& box, Surveys& surveys);
    /// The boxes of the messages, shown or waiting and seen, that asked for another place than `box` did.
    std::vector<Rect> othersBeside(const MessageBox* box, Surveys& surveys) const;
    void makeRoomBeside(const MessageBox* box);
    void showWhatHasRoom();

    std::vector<Weak<MessageBox>> showing_;
    std::deque<Weak<MessageBox>> waiting_;
};

}  // namespace ui
