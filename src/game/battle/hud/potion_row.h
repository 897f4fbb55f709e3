// The six potion buttons along the bottom edge, and the icons of the buffs that are running.
#pragma once

#include "game/battle/hud/hint_mark.h"
#include "game/battle/hud/tenths_text.h"
#include "game/battle/party.h"
#include "game/ui/builders.h"

class PotionRow : public Layer {
public:
    /// Messages appear on `screen`. The potions are those that the party carries.
    PotionRow(Node* screen, Party& party);

    /// Drinks one of each kind that is called for; with `sparesHp`, no health potion.
    void autoPotion(bool sparesHp);
    bool isEmpty() const { return m_party.bag().isEmpty(); }
    void showBuffs();

    void lock();
    void showHints();

private:
    struct Place {
        C_Button* button = nullptr;
        Label* count = nullptr;
        // Null for the two restoring potions.
        Sprite* buffIcon = nullptr;
        /// Keeps the countdown legible on the potion's picture.
        Sprite* buffShade = nullptr;
        Label* buffTime = nullptr;
        TenthsText buffTimeText;
        HintMark mark;
    };

    void addPlace(int kind);
    void press(int kind);
    bool drink(int kind);
    void showDrunk(int kind);
    static void setPotionParticle(C_Button* button);

    Node* m_pScreen;
    Party& m_party;
    std::array<Place, NAMEINFO::kPotionCount> m_places;
};
