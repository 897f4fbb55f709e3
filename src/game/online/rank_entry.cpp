#include "game/online/rank_entry.h"

#include <cmath>
#include <limits>

#include "game/core/json_reader.h"
#include "game/online/server_text.h"

namespace rank_entry {
namespace {

constexpr const char* kNoName = "no_name";
/// Beyond this a count or an amount is no record of a game, and would not fit its cell.
constexpr double kLargestAmount = 1e15;

}  // namespace

std::string playerName(const JsonReader& entry) {
    const JsonReader name = entry["user_name"];
    return name.isString() ? server_text::bounded(name.asString(), server_text::kName) : kNoName;
}

double amount(const JsonReader& entry, std::string_view key) {
    const double value = entry[key].asReal(std::numeric_limits<double>::quiet_NaN());
    return std::isfinite(value) && std::abs(value) <= kLargestAmount ? value : 0;
}

int wholeNumber(const JsonReader& entry, std::string_view key) {
    const double value = amount(entry, key);
    constexpr double kLargest = std::numeric_limits<int>::max(), kSmallest = std::numeric_limits<int>::min();
    return value >= kSmallest && value <= kLargest ? static_cast<int>(value) : 0;
}

}  // namespace rank_entry
