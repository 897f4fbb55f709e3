#include "game/ui/tutorial.h"

#include "game/player/data_manager.h"
#include "game/ui/hub.h"

namespace ui {
namespace {

Weak<Custom_Pop>& latestPage() {
    static Weak<Custom_Pop> latest;
    return latest;
}

}  // namespace

bool isTutorialOpen() {
    const auto& latest = latestPage();
    return latest && latest->getParent();
}

bool showTutorialOnce(NAMEINFO::E_POP_TYPE page, Node* parent, ResultHandler onFinished) {
    // A page counts as seen only at its end, and a screen may ask for it again before that.
    auto& latest = latestPage();
    const bool isOpen = isTutorialOpen() && player().getTutorialPopNow() == page;
    if (isOpen || player().getIsTutorialPop(page)) return false;

    player().setTutorialPopNow(page);
    latest = openPopup(E_POPUPLIST::Tutorial, parent ? parent : hub(), std::move(onFinished));
    return latest != nullptr;
}

}  // namespace ui
