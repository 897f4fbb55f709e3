// Draws frames into memory. It needs no window or graphics driver, and gives the same pixels everywhere.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/image.h"

namespace engine {

/// The list's view, filling an opaque picture of that many pixels.
Image rasterise(const DrawList& list, Size pixels);

/// What the stage shows now, at the screen's resolution.
Image takeScreenshot();

}  // namespace engine
