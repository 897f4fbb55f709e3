#include "game/core/request_id.h"

#include <fmt/format.h>

#include "game/core/clock.h"
#include "game/core/json_manager.h"

namespace {
constexpr std::string_view kNamesMade = "request_names_made";
}

std::string newRequestId() {
    const int made = saveStore().getIntegerForKey(kNamesMade) + 1;
    saveStore().setIntegerForKey(kNamesMade, made, kNoFlush);
    return fmt::format("{}-{}", deviceClock::now(), made);
}

std::string RequestNames::sending(const std::string& what) {
    const auto found = kept_.find(what);
    if (found == kept_.end()) return kept_.emplace(what, Kept{newRequestId(), true}).first->second.name;
    if (found->second.onItsWay) return newRequestId();
    found->second.onItsWay = true;
    return found->second.name;
}

void RequestNames::answered(const std::string& what, const std::string& name) {
    const auto found = kept_.find(what);
    if (found != kept_.end() && found->second.name == name) kept_.erase(found);
}

void RequestNames::unanswered(const std::string& what, const std::string& name) {
    const auto found = kept_.find(what);
    if (found != kept_.end() && found->second.name == name) found->second.onItsWay = false;
}
