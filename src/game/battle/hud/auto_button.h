// The button that steps through manual play, automatic potions, and automatic potions and skills.
#pragma once

#include "game/battle/hud/hint_mark.h"
#include "game/ui/builders.h"

class AutoButton : public C_Button {
public:
    /// `onChange` follows every change of the player's automatic mode. Messages appear on `screen`.
    AutoButton(Node* screen, std::function<void()> onChange);

    /// Starts reading the glow that every battle's button shows from its first frame.
    static void readAhead();

    void showHint(Node* layer) { m_autoMark.pointAt(this, layer); }

private:
    void step();
    void showMode();

    Node* m_pScreen;
    std::function<void()> m_onChange;
    Node* m_pAutoEffect = nullptr;
    Label* m_pAutoLabel = nullptr;
    HintMark m_autoMark;
};
