#include "game/ui/turns.h"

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
};

Turns& turns() {
    static Turns all;
    return all;
}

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
        if (!isShowing()) parent->unschedule(kWatch);
    });
}

void openNext() {
    Turns& all = turns();
    while (!all.waiting.empty() && !isShowing()) {
        const Turn next = all.waiting.front();
        all.waiting.pop_front();
        Node* parent = next.parent.get();
        if (!parent) continue;
        all.showing = openPopup(next.id, parent);
        if (isShowing()) watchFrom(parent);
    }
}

}  // namespace

void openInTurn(E_POPUPLIST id, Node* parent) {
    turns().waiting.push_back({id, parent});
    openNext();
}

}  // namespace ui
