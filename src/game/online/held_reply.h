// A JSON reply that a client keeps for the screens.
#pragma once

#include <string_view>

#include "game/core/json_reader.h"

class HeldReply {
public:
    /// Replaces the document. Anything but a JSON object is a failed parse, which leaves the holder empty.
    bool read(std::string_view text);
    /// The same for a document that has been read already.
    bool adopt(JsonReader document);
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
