// Draws frames into memory. It needs no window or graphics driver, and gives the same pixels everywhere.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/image.h"

namespace engine {

/// The list's view in an opaque picture of that many pixels, centred at one scale for both axes as a window shows it.
Image rasterise(const DrawList& list, Size pixels);

/// What the stage shows now, as large as the frame.
Image takeScreenshot();

}  // namespace engine
