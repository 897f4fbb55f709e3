/*
 * Parses a server's reply and keeps it only if it is an object with the needed members. read()
 * parses and passes on to adopt(), which stores the document first and empties the holder if the
 * test fails.
 */
#include "game/online/held_reply.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/host/log.h"

namespace {

// Anything but a number or a text becomes NaN, which fails each comparison, so Count and Positive
// refuse it. As a Count, "7" passes while 7.5 and 0 do not.
bool isAsNeeded(const JsonReader& member, Needed::Kind kind) {
    const double number = member.isNumber() || member.isString() ? member.asReal(std::nan("")) : std::nan("");
    switch (kind) {
        case Needed::Kind::Text: return member.isString() && !member.asString().empty();
        case Needed::Kind::Count:
            return number >= 1 && number <= std::numeric_limits<int>::max() && number == std::trunc(number);
        case Needed::Kind::Positive: return number > 0 && std::isfinite(number);
        case Needed::Kind::List: return member.isArray();
    }
    return false;
}

}  // namespace

bool holds(const JsonReader& document, std::span<const Needed> needs) {
    return document.isObject() &&
           std::ranges::all_of(needs, [&](const Needed& need) { return isAsNeeded(document[need.key], need.kind); });
}

bool HeldReply::read(std::string_view text, std::span<const Needed> needs) {
    return adopt(JsonReader::parse(text), needs);
}

bool HeldReply::adopt(JsonReader document, std::span<const Needed> needs) {
    document_ = std::move(document);
    const bool parsed = holds(document_, needs);
    if (!parsed) clear();
    engine::log(parsed ? "parser success!!!" : "parser failed!!!");
    return parsed;
}
