/*
 * Turns popup numbers into popups through a map of factories, and keeps what it makes on a stack
 * whose lowest places belong to the hub's panels. Making a popup through the manager runs its init
 * and stacks it; showing it is a separate step. openPopup joins the two and adds a handler for the
 * result.
 */
#include "game/ui/popup_manager.h"

#include <algorithm>

#include "engine/host/log.h"
#include "game/ui/popup_ok.h"

namespace {

std::map<E_POPUPLIST, ui::PopupFactory> factories;

Custom_Pop* build(E_POPUPLIST id) {
    Custom_Pop* popup = ui::makeUnopened(id);
    if (popup) popup->init();
    return popup;
}

}  // namespace

Custom_Pop* C_POPUP_MGR::createPopup(E_POPUPLIST id) {
    // Built before it is stacked: a wait box that it opens meanwhile stays beneath it.
    Custom_Pop* popup = build(id);
    stack_.push_back(popup);
    return popup;
}

std::array<Custom_Pop*, C_POPUP_MGR::kHubPanelCount> C_POPUP_MGR::createPanels(
    const std::array<E_POPUPLIST, kHubPanelCount>& ids) {
    std::array<Custom_Pop*, kHubPanelCount> panels{};
    std::ranges::transform(ids, panels.begin(), build);
    // The empty places of an earlier hub.
    std::erase(stack_, nullptr);
    // Nulls from this call go in as well, so the panels fill exactly six places and
    // closeFrom(kHubPanelCount) begins at the first popup above them.
    stack_.insert(stack_.begin(), panels.begin(), panels.end());
    return panels;
}

PopupOk* C_POPUP_MGR::createPopup(E_POPUPLIST id, Sprite* board, Sprite* picture) {
    if (id != E_POPUPLIST::Ok && id != E_POPUPLIST::Battle) return nullptr;
    PopupOk* popup = id == E_POPUPLIST::Ok ? make<PopupOk>(board, picture) : make<PopupBattle>(board, picture);
    popup->init();
    stack_.push_back(popup);
    return popup;
}

void C_POPUP_MGR::deletePopup(Custom_Pop* popup) {
    // Until it is found on the stack the popup is only compared by address, so closeFrom may pass
    // on one that an earlier close has already taken off.
    if (!popup || std::ranges::find(stack_, popup) == stack_.end()) return;
    // Taken off before it closes: a second deletePopup for it during closePopup finds nothing and
    // returns.
    forget(popup);
    popup->closePopup();
}

void C_POPUP_MGR::resetPopup() {
    closeFrom(kHubPanelCount);
}

void C_POPUP_MGR::deleteAll() {
    closeFrom(0);
    // deletePopup skips nulls, so the empty places are still on the stack here.
    stack_.clear();
}

void C_POPUP_MGR::closeFrom(size_t position) {
    if (position >= stack_.size()) return;
    // A copy, because closing one popup may close others.
    for (Custom_Pop* popup : std::vector(stack_.begin() + static_cast<std::ptrdiff_t>(position), stack_.end())) {
        deletePopup(popup);
    }
}

bool C_POPUP_MGR::isAnyInSight() const {
    return std::ranges::any_of(stack_, [](const Custom_Pop* popup) { return popup && popup->isInSight(); });
}

void C_POPUP_MGR::forget(const Custom_Pop* popup) {
    std::erase(stack_, popup);
    if (checkPopup_.get() == popup) checkPopup_ = nullptr;
}

namespace ui {

void registerPopupFactory(E_POPUPLIST id, PopupFactory factory) {
    // An empty factory overwrites the entry but leaves its key in the map, which is why hasPopup
    // and registeredPopups test the function too.
    factories[id] = std::move(factory);
}

bool hasPopup(E_POPUPLIST id) {
    const auto found = factories.find(id);
    return found != factories.end() && found->second;
}

std::vector<E_POPUPLIST> registeredPopups() {
    std::vector<E_POPUPLIST> ids;
    for (const auto& [id, factory] : factories) {
        if (factory) ids.push_back(id);
    }
    return ids;
}

Custom_Pop* makeUnopened(E_POPUPLIST id) {
    return hasPopup(id) ? factories.at(id)() : nullptr;
}

Custom_Pop* openPopup(E_POPUPLIST id, Node* parent, ResultHandler onResult) {
    // Tested first, because createPopup would stack a null for an unknown number and
    // showUntilResult uses the popup without a test.
    if (!hasPopup(id)) {
        logError("No popup is registered under the number " + std::to_string(static_cast<int>(id)));
        return nullptr;
    }
    Custom_Pop* popup = popups().createPopup(id);
    showUntilResult(popup, parent, std::move(onResult));
    return popup;
}

void showUntilResult(Custom_Pop* popup, Node* parent, ResultHandler onResult) {
    popup->setCallBackFunc2([onResult = std::move(onResult)](Custom_Pop* reporter, int result) {
        reporter->close();
        if (onResult) onResult(result);
    });
    popup->showPopup(parent);
}

}  // namespace ui
