// How each kind of gift looks in the mail box, and how much room claiming it needs.
#pragma once

#include <optional>
#include <string>

#include "game/core/text.h"
#include "game/online/mail_gift.h"

struct GiftLook {
    std::string picture;
    /// None for a gift that the box does not know.
    std::optional<TextId> name{};
    float scale = 1;
};

GiftLook lookOf(Mailbox box, GiftType type);

/// Free places in the two inventories.
struct GiftRoom {
    int items = 0;
    int stones = 0;

    bool operator==(const GiftRoom&) const = default;
};

GiftRoom roomNeededBy(Mailbox box, GiftType type);
