// The pulsing mark that points a new player at a button until it has been touched.
#pragma once

#include "engine/scene/node.h"
#include "game/core/engine_names.h"

class HintMark {
public:
    /// The mark goes on `layer`, so that it shows even while the button is hidden.
    void pointAt(const Node* button, Node* layer);
    void dismiss();

private:
    Weak<Node> m_pMark;
};
