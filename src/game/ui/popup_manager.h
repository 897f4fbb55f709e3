// Makes popups by number, keeps the open ones on a stack and closes them. Features register their popup classes.
#pragma once

#include <array>

#include "game/core/popup_list.h"
#include "game/core/singleton.h"
#include "game/ui/custom_pop.h"

namespace engine {
class Sprite;
}
class PopupOk;

class C_POPUP_MGR : public Singleton<C_POPUP_MGR> {
public:
    /// The hub's panels stay at the bottom of the stack.
    static constexpr size_t kHubPanelCount = 6;

    // Making
    /// Null for a number without a class; that null goes on the stack too.
    Custom_Pop* createPopup(E_POPUPLIST id);
    /// Makes the hub's panels and puts them beneath whatever is open already. One without a class is null.
    std::array<Custom_Pop*, kHubPanelCount> createPanels(const std::array<E_POPUPLIST, kHubPanelCount>& ids);
    /// The two message boxes, Ok and Battle; null for any other number. `board` may be null.
    PopupOk* createPopup(E_POPUPLIST id, Sprite* board, Sprite* picture);

    // Closing
    /// Does nothing for a popup that is not on the stack.
    void deletePopup(Custom_Pop* popup);
    /// Closes every popup above the hub's panels.
    void resetPopup();
    void deleteAll();
    /// Takes a popup off the stack without closing it: it has gone with its scene or its parent.
    void forget(const Custom_Pop* popup);

    // The stack
    /// The newest popup above the hub's panels, or null.
    Custom_Pop* getLastPopup() const { return stack_.size() > kHubPanelCount ? stack_.back() : nullptr; }
    size_t getPopupNowCount() const { return stack_.size(); }
    /// From the bottom of the stack; null for a number without a class.
    Custom_Pop* popupAt(size_t position) const { return stack_.at(position); }
    /// Whether a popup or one of the hub's panels is in sight, or waiting for its pictures to come in sight.
    bool isAnyInSight() const;

    // The popup that server replies refresh; null again once it is closed.
    void setCheckPopup(Custom_Pop* popup) { checkPopup_ = popup; }
    Custom_Pop* getCheckPopup() const { return checkPopup_; }

private:
    void closeFrom(size_t position);

    std::vector<Custom_Pop*> stack_;
    Weak<Custom_Pop> checkPopup_;
};

inline C_POPUP_MGR& popups() {
    return C_POPUP_MGR::instance();
}

namespace ui {

/// Returns a popup whose `init` has not run yet.
using PopupFactory = std::function<Custom_Pop*()>;
using ResultHandler = std::function<void(int result)>;

/// An empty factory takes the number off the register.
void registerPopupFactory(E_POPUPLIST id, PopupFactory factory);
bool hasPopup(E_POPUPLIST id);
/// Every number with a class, in order.
std::vector<E_POPUPLIST> registeredPopups();
/// A popup of that number, neither initialised nor stacked nor shown; null for a number without a class. Tools that
/// list the game's popups learn their classes so.
Custom_Pop* makeUnopened(E_POPUPLIST id);

/// Every popup of that number is made as `Popup(args...)`.
template <class Popup, class... Args>
void registerPopup(E_POPUPLIST id, Args... args) {
    registerPopupFactory(id, [=] { return make<Popup>(args...); });
}

/// Makes a popup and shows it over `parent` (null: the running scene). When it reports, it is closed and then
/// `onResult` is called. A number that nobody has registered opens nothing and gives null.
Custom_Pop* openPopup(E_POPUPLIST id, Node* parent, ResultHandler onResult = {});

/// The second half of openPopup, for a popup that has been made already.
void showUntilResult(Custom_Pop* popup, Node* parent, ResultHandler onResult);

}  // namespace ui
