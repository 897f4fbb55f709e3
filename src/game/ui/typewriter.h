// A label that reveals its text one character at a time.
#pragma once

#include <optional>

#include "game/ui/builders.h"

class Typewriter : public Label {
public:
    static constexpr float kStoryPace = 0.05f;
    static constexpr float kTutorialPace = 0.02f;

    /// `pace` is the seconds from one character to the next.
    Typewriter(ui::TextSize size, float pace);

    /// Starts after a short pause, during which the old text stays.
    void write(std::string words);
    /// From now on each text is written in letters narrow enough for its widest row to fit `room`.
    void keepWithin(float room) { room_ = room; }
    /// Shows the whole text at once, and silences all sound effects.
    void viewAllText();
    /// Whether the whole text stands.
    bool isDone() const { return !isScheduled(&Typewriter::writeLetter); }
    /// Called when a text has been written to its end without being hurried.
    void onWritten(std::function<void()> listener) { onWritten_ = std::move(listener); }

private:
    void writeLetter();
    void fitRoom();

    std::string fullText_;
    size_t letters_ = 0;
    float pace_;
    float widest_;
    std::optional<float> room_;
    std::function<void()> onWritten_;
};

namespace ui {

/// The arrow that nudges the reader on, at the right of a band of text.
C_Button* addNextArrow(Node* band, std::function<void()> onTap, float inset = 25, float scale = 1.25f);

}  // namespace ui
