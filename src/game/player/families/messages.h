// Short on-screen messages and the opening animation of popups. A null parent stands for the running scene.
#pragma once

#include <string>

#include "game/player/node_types.h"

struct TextId;

namespace family {

class Language;

class Messages {
public:
    explicit Messages(const Language& language) : language_(language) {}

    /// One line.
    static void setSimplePopup(Node* parent, const Vec2& position, int width, int height, const std::string& text,
                               float stay, float fontSize, float delay);
    /// A title above a line.
    static void setSimplePopup(Node* parent, const Vec2& position, int width, int height, const std::string& title,
                               const std::string& text, float stay, float fontSize);
    /// An icon beside a line.
    static void setSimplePopupGrocery(Node* parent, const Vec2& position, int width, int height,
                                      const std::string& icon, const std::string& text, float stay, float fontSize,
                                      float delay);
    /// The same, for callers that may have no icon.
    static void setSimplePopupAni(Node* parent, const Vec2& position, int width, int height, const std::string& icon,
                                  const std::string& text, float stay, float fontSize, float delay);

    static void setPopupAnimation(Sprite* board);

    // The messages that the player state shows of its own accord, in the middle of the screen.
    struct Manner {
        float stay;
        int fontStep;
        float delay = 0;
        bool isNews = false;
    };
    void announce(Layer* layer, TextId what, Manner manner) const;
    static void announceMaterial(Layer* layer, int material, int amount, float delay);

private:
    const Language& language_;
};

}  // namespace family
