#pragma once

/// Registers the prototype stage as a scene that nothing in the game opens, under the name "prototype_stage".
void registerPrototype();
