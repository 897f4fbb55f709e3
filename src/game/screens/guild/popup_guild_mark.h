// The guild master's choice of a new mark for the guild: a scrolling grid of the hundred marks, a frame on the chosen
// one, and a confirmation before the mark is asked of the server, which takes the diamonds when it agrees.
#pragma once

#include <array>

#include "game/ui/custom_pop.h"

namespace engine {
class Sprite;
}
class C_Button;
class TabStrip;

class PopupGuildMark final : public Custom_Pop {
public:
    static constexpr int kMarkCount = 100;
    /// The answers of the confirmation.
    static constexpr int kChange = 200;
    static constexpr int kKeep = 201;

    /// The mark that a confirmation sends, 1 to kMarkCount.
    int selectedMark() const { return selected_; }
    void chooseMark(int mark);

    /// The picker has no tabs unless initTab has laid them; then it lights the one asked for.
    void setTab(int tab) override;
    /// Lays a pair of tabs along the board's top edge. The picker itself shows one grid and never calls it.
    void initTab();

private:
    void onInit() override;
    void initList();
    void askToChange();
    void popCallback_Ok(int result);

    Sprite* board_ = nullptr;
    Sprite* frame_ = nullptr;
    TabStrip* tabs_ = nullptr;
    std::array<C_Button*, kMarkCount> marks_{};
    int selected_ = 1;
};
