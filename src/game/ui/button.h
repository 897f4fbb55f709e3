// The game's button: the engine's, with a click sound, a notice badge and a grey look.
#pragma once

#include "engine/widgets/button.h"
#include "game/core/engine_names.h"

class C_Button : public Button {
public:
    static constexpr const char* kClickSound = "sounds/button2.mp3";

    C_Button() = default;
    /// `picture` is an atlas frame's name or a file's path.
    explicit C_Button(const std::string& picture) : soundName_(kClickSound) { setPicture(picture); }

    static C_Button* create(const std::string& picture) { return make<C_Button>(picture); }
    /// Has neither picture nor sound.
    static C_Button* create() { return make<C_Button>(); }

    void setSoundName(std::string name) { soundName_ = std::move(name); }
    void setIsSound(bool on) { soundOn_ = on; }

    /// The red badge in the top right corner.
    void setIsNotify(bool shown);
    bool getIsNotify() const { return badge_ && badge_->isVisible(); }

    /// Changes only the look; the button still takes touches.
    void setGray(bool on) { setGrey(on); }
    /// An unusable button is grey and takes no touches.
    void setUsable(bool usable) {
        setTouchEnabled(usable);
        setGrey(!usable);
    }
    /// An inactive button is faint and takes no touches.
    void setActive(bool active);

protected:
    void releaseUpEvent() override;

private:
    std::string soundName_;
    Weak<Node> badge_;
    bool soundOn_ = true;
};

namespace ui {

/// Makes a step at the touch and, from half a second on, one every `interval` with a click, until the finger lifts or
/// `step` returns false.
void repeatWhileHeld(Widget* button, std::function<bool()> step, float interval);

}  // namespace ui
