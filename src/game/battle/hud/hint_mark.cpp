/*
 * Places a looping mark over a button's centre, in the coordinates of another layer, and hides it
 * on dismissal.
 */
#include "game/battle/hud/hint_mark.h"

#include "game/ui/effects.h"

void HintMark::pointAt(const Node* button, Node* layer) {
    const Vec2 spot = layer->convertToNodeSpace(button->convertToWorldSpace(ui::centre().in(button)));
    m_pMark = ui::skeleton("ui/spine/mark/btn_mark").loop("idle", 1).scale(0.2f).at(spot).addTo(layer);
}

void HintMark::dismiss() {
    if (m_pMark) m_pMark->setVisible(false);
}
