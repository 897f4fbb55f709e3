// Shows the hero in one costume after another, owned or not. It changes nothing.
#pragma once

#include "game/screens/growth/costumes.h"
#include "game/ui/effects.h"
#include "game/ui/frames.h"

class PopupCostumePreview final : public Custom_Pop {
public:
    /// Steps through the list, which wraps round.
    void setCostumePreview(int step);

private:
    void onInit() override;

    const CostumeList* list_ = nullptr;
    int shown_ = 0;
    Sprite* stage_ = nullptr;
    Label* name_ = nullptr;
    Skeleton* figure_ = nullptr;
};
