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

    bool empty() const { return document_.empty(); }
    /// Stays as it is when the holder changes, so it serves as a copy.
    JsonReader document() const { return document_; }

private:
    JsonReader document_;
};
