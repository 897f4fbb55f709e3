/*
 * Moves values between the save store and memory, and bounds counters on the way. A key picks the
 * store's call by type; a held field keeps a copy beside its key, which load() fills and set()
 * writes through at once. Arrays build such fields for a numbered run and catch indices outside
 * it. The free functions for counters change a field through Stored::set, so memory and store move
 * together.
 */
#include "game/player/stored.h"

#include <fmt/format.h>
#include <json/json.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <type_traits>

#include "engine/host/log.h"
#include "game/core/format.h"
#include "game/core/numbers.h"
#include "game/core/one_line_json.h"

namespace {

template <class T>
T sum(const T& a, const T& b) {
    // Signed overflow is undefined, so ints take the saturating way. The other types use their own
    // +: unsigned wraps, strings append, and true plus true stays true.
    if constexpr (std::is_same_v<T, int>) {
        return saturatingAdd(a, b);
    } else {
        return static_cast<T>(a + b);
    }
}

}  // namespace

template <class T>
SaveKey<T>::SaveKey(std::string_view format, int number, std::optional<TimeRange> time)
    : key_(formatText(format, number)), time_(time) {}

template <class T>
T SaveKey<T>::get() const {
    // bool is an integral type too, so it has to be tested first.
    if constexpr (std::is_same_v<T, bool>) {
        return saveStore().getBoolForKey(key_);
    } else if constexpr (std::is_integral_v<T>) {
        if (time_) return static_cast<T>(saveStore().getTimeForKey(key_, time_->latest));
        return static_cast<T>(saveStore().getIntegerForKey(key_));
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(saveStore().getDoubleForKey(key_));
    } else {
        return saveStore().getStringForKey(key_);
    }
}

template <class T>
void SaveKey<T>::set(const T& value, bool flush) const {
    // Without a name nothing reaches the store, while a Stored around such a key still changes in
    // memory.
    if (key_.empty()) return;
    if constexpr (std::is_same_v<T, bool>) {
        saveStore().setBoolForKey(key_, value, flush);
    } else if constexpr (std::is_integral_v<T>) {
        if (time_) return saveStore().setTimeForKey(key_, static_cast<long long>(value), time_->latest, flush);
        // An unsigned above INT_MAX goes out as a negative int: 4294967295 is passed as -1.
        saveStore().setIntegerForKey(key_, static_cast<int>(value), flush);
    } else if constexpr (std::is_floating_point_v<T>) {
        saveStore().setDoubleForKey(key_, value, flush);
    } else {
        saveStore().setStringForKey(key_, value, flush);
    }
}

// Reads the store, adds and writes back. A Stored with the same key keeps its old copy until it
// loads again.
template <class T>
void SaveKey<T>::add(const T& amount, bool flush) const {
    set(sum(get(), amount), flush);
}

template <class T>
Stored<T>::Stored(SaveKey<T> key, bool flush, FieldStart<T> start)
    : key_(std::move(key)), value_(start.initial), floor_(start.floor), ceiling_(start.ceiling), flush_(flush) {}

template <class T>
void Stored<T>::load() {
    value_ = key_.get();
    // Bounds the copy only: a stored 0 with a floor of 1 is held as 1, and the store keeps 0 until
    // the next save. set() does not apply these bounds.
    if (floor_ && value_ < *floor_) value_ = *floor_;
    if (ceiling_ && *ceiling_ < value_) value_ = *ceiling_;
}

template <class T>
void Stored<T>::save(bool flush) {
    key_.set(value_, flush);
    // A flush rounds reals to the digits of the file, and a time that the member cannot keep is written as none.
    if ((std::is_floating_point_v<T> && flush) || key_.holdsTime()) value_ = key_.get();
}

template <class T>
void Stored<T>::set(const T& value, bool flush) {
    value_ = value;
    save(flush);
}

template <class T>
void Stored<T>::add(const T& amount, bool flush) {
    set(sum(value_, amount), flush);
}

// `format` is kept as a pointer and used again for numbers outside the run, so it must outlive the
// run, as a literal does.
template <class T>
SaveKeyRun<T>::SaveKeyRun(const char* format, int count) : format_(format) {
    for (int number = 0; number < count; ++number) keys_.emplace_back(format, number);
}

template <class T>
StoredArray<T>::StoredArray(const char* format, int count, bool flush, FieldStart<T> start, int firstNumber)
    : format_(format) {
    // With a firstNumber of 1, index 0 is stored under number 1 and the last index under `count`.
    for (int i = 0; i < count; ++i) fields_.emplace_back(SaveKey<T>(format, firstNumber + i), flush, start);
}

template <class T>
StoredArray<T>::StoredArray(const char* format, int count, TimeRange time, bool flush) : format_(format) {
    for (int i = 0; i < count; ++i) fields_.emplace_back(SaveKey<T>(format, i, time), flush, FieldStart<T>{});
}

template <class T>
Stored<T>& StoredArray<T>::operator[](int index) {
    // Bad indices share the one spare field, so what is set through one is seen through the next.
    // get() leaves the spare alone and gives T{}.
    return has(index) ? fields_[index] : spare_;
}

template <class T>
T StoredArray<T>::get(int index) const {
    return has(index) ? fields_[index].get() : T{};
}

template <class T>
void StoredArray<T>::load() {
    for (Stored<T>& field : fields_) field.load();
}

template <class T>
void StoredArray<T>::save() {
    for (Stored<T>& field : fields_) field.save();
}

template <class T>
void StoredArray<T>::fill(const T& value) {
    // Each entry is written with its own flush setting, so a flushing run asks for a flush per
    // entry.
    for (Stored<T>& field : fields_) field.set(value);
}

template <class T>
bool StoredArray<T>::has(int index) const {
    if (index >= 0 && index < size()) return true;
    engine::logError("the save has no " + formatText(format_, index));
    return false;
}

// The bodies above are visible only here, so a type used elsewhere must be in this list or the
// program does not link.
template class SaveKeyRun<bool>;
template class SaveKey<bool>;
template class SaveKey<int>;
template class SaveKey<unsigned>;
template class SaveKey<float>;
template class SaveKey<double>;
template class SaveKey<std::string>;

template class Stored<bool>;
template class Stored<int>;
template class Stored<unsigned>;
template class Stored<float>;
template class Stored<double>;
template class Stored<std::string>;

template class StoredArray<bool>;
template class StoredArray<int>;
template class StoredArray<unsigned>;
template class StoredArray<float>;
template class StoredArray<double>;

void addClamped(Stored<int>& field, int amount, int low, int high) {
    // Saturating first keeps a huge amount from wrapping past the clamp. `low` must not exceed
    // `high`.
    field.set(std::clamp(saturatingAdd(field.get(), amount), low, high));
}

bool addOrRefuse(Stored<int>& field, int amount, int low, int high) {
    // The bounds are inclusive, and a refusal leaves field and store untouched. With `high` at
    // INT_MAX, an overflowing sum saturates and is accepted.
    const int result = saturatingAdd(field.get(), amount);
    if (result < low || result > high) return false;
    field.set(result);
    return true;
}

void addOrWrap(Stored<int>& field, int amount, int low, int high) {
    // The excess is not carried over: within 0 to 9, both 9 + 1 and 9 + 5 give 0, and so does 0 -
    // 1.
    if (!addOrRefuse(field, amount, low, high)) field.set(low);
}

void spend(Stored<int>& field, int amount) {
    // The subtraction is done in double, where no pair of ints overflows. Spending 50 of 30 leaves
    // 0.
    field.set(std::max(truncateToInt(static_cast<double>(field.get()) - amount), 0));
}

bool raiseLevel(Stored<int>& level, int levels) {
    // Only the top binds. 198 + 1 is taken, while 195 + 5 is refused whole and stays 195.
    return addOrRefuse(level, levels, INT_MIN, kTopUpgradeLevel);
}

void loadWithin(Stored<double>& field, double low, double high) {
    field.load();
    const std::string& key = field.key().name();
    const Json::Value& member = saveStore().peek(key);
    // An absent member is a new save's, which starts at 0 without a word.
    const bool isNumber = member.isNull() || (member.isNumeric() && !member.isBool());
    // NaN needs its own test: it compares false with both bounds and would pass through the clamp.
    const double sound = !isNumber || std::isnan(field.get()) ? low : std::clamp(field.get(), low, high);
    if (isNumber && sound == field.get()) return;
    // As the save holds it, its letters unescaped.
    engine::logWarning(
        fmt::format("the save's {} was {}; it is held at {}", key, engine::excerpt(oneLineJson(member)), sound));
    // Comes after the warning, which quotes the member as it was.
    field.set(sound, kNoFlush);
}
