// The six potion buttons along the bottom edge, and the icons of the buffs that are running.
#pragma once

#include "game/battle/hud/hint_mark.h"
#include "game/battle/party.h"
#include "game/battle/potion_bag.h"
#include "game/ui/builders.h"

class PotionRow : public Layer {
public:
    /// Messages appear on `screen`.
    PotionRow(Node* screen, const Party& party, const PotionBag& bag);

    /// Drinks one of each kind that is called for; with `sparesHp`, no health potion.
    void autoPotion(bool sparesHp);
    bool isEmpty() const { return m_bag.isEmpty(); }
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
        HintMark mark;
    };

    void addPlace(int kind);
    void press(int kind);
    bool drink(int kind);
    static void setPotionParticle(C_Button* button);

    Node* m_pScreen;
    const Party& m_party;
    PotionBag m_bag;
    std::array<Place, NAMEINFO::kPotionCount> m_places;
};
