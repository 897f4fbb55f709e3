/*
 * Keeps one queue of popups for the whole program and opens the front one when none is on the
 * screen. A request joins the queue and tries to open at once. While a popup shows, a schedule on
 * its parent looks for its closing and then takes the next from the queue.
 */
#include "game/ui/turns.h"

#include <algorithm>
#include <deque>

#include "game/ui/popup_manager.h"

namespace ui {
namespace {

constexpr std::string_view kWatch = "turns";

struct Turn {
    E_POPUPLIST id;
    Weak<Node> parent;
};

struct Turns {
    std::deque<Turn> waiting;
    Weak<Custom_Pop> showing;
    E_POPUPLIST showingId{};
};

Turns& turns() {
    static Turns all;
    return all;
}

// A popup that still exists but has left its parent counts as closed.
bool isShowing() {
    const Custom_Pop* popup = turns().showing.get();
    return popup && popup->getParent();
}

void openNext();

/// Until the popup has closed, and the next one has opened in its place on the frame after. The schedule ends with
/// the parent, which the popup cannot outlive.
void watchFrom(Node* parent) {
    parent->schedule(std::string(kWatch), [parent](float) {
        if (!isShowing()) openNext();
        // Asked again because openNext may just have put up another popup; the watch ends only
        // when nothing took the place.
        if (!isShowing()) parent->unschedule(kWatch);
    });
}

void openNext() {
    Turns& all = turns();
    // Goes on past a dead parent: if the first of two entries has lost its parent, it is dropped
    // and the second opens in the same call.
    while (!all.waiting.empty() && !isShowing()) {
        const Turn next = all.waiting.front();
        all.waiting.pop_front();
        Node* parent = next.parent.get();
        if (!parent) continue;
        all.showing = openPopup(next.id, parent);
        all.showingId = next.id;
        if (isShowing()) watchFrom(parent);
    }
}

}  // namespace

void openInTurn(E_POPUPLIST id, Node* parent) {
    turns().waiting.push_back({id, parent});
    openNext();
}

void openOnceInTurn(E_POPUPLIST id, Node* parent) {
    const Turns& all = turns();
    // showingId keeps its number after the popup closes, so it counts only while one shows.
    const bool isQueued = (isShowing() && all.showingId == id) ||
                          std::ranges::any_of(all.waiting, [id](const Turn& turn) { return turn.id == id; });
    if (!isQueued) openInTurn(id, parent);
}

bool waitsInTurn(E_POPUPLIST id) {
    return std::ranges::any_of(turns().waiting,
                               [id](const Turn& turn) { return turn.id == id && turn.parent.get() != nullptr; });
}

}  // namespace ui
