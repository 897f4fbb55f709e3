#include "game/online/held_reply.h"

#include "engine/host/log.h"

bool HeldReply::read(std::string_view text) {
    return adopt(JsonReader::parse(text));
}

bool HeldReply::adopt(JsonReader document) {
    document_ = std::move(document);
    const bool parsed = document_.isObject();
    if (!parsed) clear();
    engine::log(parsed ? "parser success!!!" : "parser failed!!!");
    return parsed;
}
