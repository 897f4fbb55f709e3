#include "game/core/request_id.h"

#include <fmt/format.h>
#include <json/value.h>

#include <algorithm>
#include <cctype>

#include "game/core/clock.h"
#include "game/core/json_manager.h"

namespace {

constexpr std::string_view kNamesMade = "request_names_made";
/// Each request's name by what it asks, as `RequestNames` keeps them.
constexpr std::string_view kNamesKept = "request_names_kept";
/// Longer than any name that `newRequestId` makes.
constexpr std::size_t kLongestName = 40;

/// The names kept, as the save holds them; what another hand wrote in their place counts as none.
const Json::Value& keptNames() {
    static const Json::Value kNone(Json::objectValue);
    const Json::Value& names = saveStore().peek(kNamesKept);
    return names.isObject() ? names : kNone;
}

/// Nothing for a name that the game never makes, which the server would refuse at every sending.
std::string keptName(const std::string& what) {
    const Json::Value* name = keptNames().find(what.data(), what.data() + what.size());
    if (!name || !name->isString()) return {};
    std::string kept = name->asString();
    return isMadeRequestId(kept) ? kept : std::string();
}

}  // namespace

bool isMadeRequestId(std::string_view name) {
    return !name.empty() && name.size() <= kLongestName &&
           std::ranges::all_of(name, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '-'; });
}

std::string newRequestId() {
    const int made = saveStore().getIntegerForKey(kNamesMade) + 1;
    saveStore().setIntegerForKey(kNamesMade, made, kNoFlush);
    return fmt::format("{}-{}", deviceClock::now(), made);
}

std::string RequestNames::sending(const std::string& what) {
    ++onItsWay_[what];
    if (std::string kept = keptName(what); !kept.empty()) return kept;
    Json::Value names(Json::objectValue);
    const Json::Value& kept = keptNames();
    for (auto at = kept.begin(); at != kept.end(); ++at) {
        const std::string other = at.name();
        const bool outdated = outdated_ == Outdated::Others && other.starts_with(family_);
        if (!outdated || onItsWay_.contains(other)) names[other] = *at;
    }
    const std::string name = newRequestId();
    names[what] = name;
    saveStore().setArrayForKey(kNamesKept, names, kFlush);
    return name;
}

void RequestNames::answered(const std::string& what, const std::string& name) {
    ended(what);
    // A save that holds another name, as one written over meanwhile, keeps it for the next sending.
    if (keptName(what) != name) return;
    Json::Value names = keptNames();
    names.removeMember(what);
    if (names.empty()) return saveStore().setRemoveForKey(kNamesKept, kFlush);
    saveStore().setArrayForKey(kNamesKept, names, kFlush);
}

void RequestNames::unanswered(const std::string& what) {
    ended(what);
}

int RequestNames::onItsWay(const std::string& what) const {
    const auto sent = onItsWay_.find(what);
    return sent == onItsWay_.end() ? 0 : sent->second;
}

bool RequestNames::keeps(const std::string& what, const std::string& name) const {
    return keptName(what) == name;
}

void RequestNames::ended(const std::string& what) {
    const auto sent = onItsWay_.find(what);
    if (sent != onItsWay_.end() && --sent->second <= 0) onItsWay_.erase(sent);
}
