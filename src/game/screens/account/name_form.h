// The field in which a player types a name or a line of text, with its prompt, its hints, the rules for what may be
// sent and the button that sends it.
#pragma once

#include <functional>
#include <vector>

#include "game/ui/text_entry.h"

struct TextForm {
    struct Hint {
        TextId words;
        /// From the board's centre.
        float y;
    };

    TextId prompt;
    float promptY = 34;
    std::vector<Hint> hints;
    TextId caption;
    TextEntry::Look look;
    TextEntry::Rules rules;
    /// Whether the button sends the text in the box, and nothing while it breaks the rules; otherwise it sends the
    /// last text that was long enough, which is empty if there was none.
    bool sendsWhatIsShown = false;
};

/// The name of a new player or of a renamed one.
extern const TextForm kNameForm;

/// Fills a small board.
TextEntry* addTextForm(Node* board, const TextForm& form, std::function<void(const std::string& text)> onSend);

inline TextEntry* addNameForm(Node* board, std::function<void(const std::string& name)> onSend) {
    return addTextForm(board, kNameForm, std::move(onSend));
}
