// A JSON reply that a client keeps for the screens, and what such a reply must hold to be read at all.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "game/core/json_reader.h"

/// A member that a reply must hold before the game acts on it, and what it must be.
struct Needed {
    enum class Kind {
        /// A string of at least one character.
        Text,
        /// A whole number from 1, such as an identifier, a kind or a level; a text that is one counts too.
        Count,
        /// A finite number above 0, such as hit points.
        Positive,
        /// An array, such as a rank list, which may be empty.
        List,
    };
    std::string_view key;
    Kind kind;
};

/// Whether `document` is a JSON object that holds every member of `needs` as it must be. A reply that does not is
/// unreadable, as garbage is: an object of any other shape would start a battle against nobody.
bool holds(const JsonReader& document, std::span<const Needed> needs);
inline bool holds(const JsonReader& document, std::initializer_list<Needed> needs) {
    return holds(document, std::span(needs.begin(), needs.size()));
}

class HeldReply {
public:
    /// Replaces the document. Anything but a JSON object that holds `needs` is unreadable, and leaves the holder empty.
    bool read(std::string_view text, std::span<const Needed> needs = {});
    bool read(std::string_view text, std::initializer_list<Needed> needs) {
        return read(text, std::span(needs.begin(), needs.size()));
    }
    /// The same for a document that has been read already.
    bool adopt(JsonReader document, std::span<const Needed> needs = {});
    void clear() { document_ = {}; }

    // For a reply that a later request of its kind may overtake, such as one raid's ranking after another's.
    /// Drops the document, and names the request about to be sent the newest.
    [[nodiscard]] int awaitNewest() {
        clear();
        return ++newest_;
    }
    /// Whether the request of `ticket` is still the newest, so that its reply may fill the holder.
    bool isNewest(int ticket) const { return ticket == newest_; }

    bool empty() const { return document_.empty(); }
    /// Stays as it is when the holder changes, so it serves as a copy.
    JsonReader document() const { return document_; }

private:
    JsonReader document_;
    int newest_ = 0;
};
