#pragma once

#include "game/combat/rules/hit_rules.h"

namespace engine {
class Node;
}

/// Floats a hit's numbers and marks up from a unit's body; they remove themselves. `element` is the unit's own.
void showHitLabels(engine::Node* body, const rules::Hit& hit, int element);
/// Has the pictures of their numbers decoded ahead for a battle that is about to show its first hit.
void readAheadHitNumbers();
