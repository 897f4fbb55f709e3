// The quest progress that items bring. A daily quest stops counting at the most it can ask for.
#pragma once

namespace itemQuests {

void countInfinityDrop();
void countComposition();
void countEnhancement(bool succeeded);

}  // namespace itemQuests
