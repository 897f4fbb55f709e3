#include "game/ui/message_queue.h"

#include <algorithm>

#include "game/ui/popup_manager.h"

namespace ui {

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

void MessageBox::watchCover() {
    if (turn_ == Turn::Due && !isHeld()) MessageQueue::instance().join(this);
    if (turn_ == Turn::Showing && isHeld()) removeFromParent();
}

void MessageBox::show() {
    turn_ = Turn::Showing;
    setVisible(true);
    appear_(*this);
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

MessageQueue& MessageQueue::instance() {
    static MessageQueue queue;
    return queue;
}

void MessageQueue::join(MessageBox* box) {
    const auto isThis = [box](const auto& queued) { return queued.get() == box; };
    if (std::ranges::any_of(waiting_, isThis) || std::ranges::any_of(showing_, isThis)) return;
    if (isSaid(box->words())) return box->removeFromParent();
    makeRoomBeside(box);
    waiting_.emplace_back(box);
    showWhatHasRoom();
}

void MessageQueue::gone(const MessageBox* box) {
    std::erase_if(showing_, [box](const auto& shown) { return !shown || shown.get() == box; });
    showWhatHasRoom();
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
