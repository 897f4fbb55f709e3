// The guild master's choice of a new mark for the guild: a scrolling grid of the hundred marks, a frame on the chosen
// one, and a confirmation before the mark is asked of the server, which takes the diamonds when it agrees.
#pragma once

#include <array>

#include "game/ui/custom_pop.h"

namespace engine {
class Sprite;
}
class C_Button;

class PopupGuildMark final : public Custom_Pop {
public:
    static constexpr int kMarkCount = 100;
    /// The answers of the confirmation.
    static constexpr int kChange = 200;
    static constexpr int kKeep = 201;

    /// The mark that a confirmation sends, 1 to kMarkCount.
    int selectedMark() const { return selected_; }
    void chooseMark(int mark);

private:
    void onInit() override;
    void initList();
    void askToChange();
    void popCallback_Ok(int result);

    Sprite* board_ = nullptr;
    Sprite* frame_ = nullptr;
    std::array<C_Button*, kMarkCount> marks_{};
    int selected_ = 1;
};
