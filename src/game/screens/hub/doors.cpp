/*
 * Both leadsTo overloads pass a lookup to one helper that shows the toast on a miss, and open goes
 * on to the popup manager only after a hit.
 */
#include "game/screens/hub/doors.h"

#include "game/ui/message.h"

namespace doors {
namespace {

bool explainUnless(bool exists, Node* hub) {
    if (!exists) ui::toast(hub, "This is not in the game yet.");
    return exists;
}

}  // namespace

bool leadsTo(E_POPUPLIST popup, Node* hub) {
    return explainUnless(ui::hasPopup(popup), hub);
}

bool leadsTo(SceneId scene, Node* hub) {
    return explainUnless(ui::hasScene(scene), hub);
}

Custom_Pop* open(E_POPUPLIST popup, Node* hub) {
    return leadsTo(popup, hub) ? ui::openPopup(popup, hub) : nullptr;
}

}  // namespace doors
