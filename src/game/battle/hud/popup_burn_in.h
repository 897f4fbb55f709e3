// A dark veil that spares the screen while the battle goes on beneath it. The third tap lifts it.
#pragma once

#include "game/ui/custom_pop.h"

class PopupBurnIn final : public Custom_Pop {
public:
    void onTouchEnded(const Touch&) override {
        if (--m_nTapsLeft <= 0) close();
    }

private:
    void onInit() override { addChild(ColorLayer::create(kBlack.withAlpha(140)), kBottomZ); }

    int m_nTapsLeft = 3;
};
