// The building blocks of the player state: members of the save file, read through or held in memory.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/json_manager.h"

/// What a member that holds a time of the server's (a clock, a stamp, an end, a day or a month) keeps: a whole number
/// from 0 to `latest`, which `family::ServerStatus` names for each kind. Anything else reads as 0, none, as an absent
/// member does: an edited save, or one written by a clock that no server could tell.
struct TimeRange {
    int latest;
};

/// A member of the save file with no copy in memory. `T` is bool, int, unsigned, float, double or std::string.
template <class T>
class SaveKey {
public:
    explicit SaveKey(std::string key) : key_(std::move(key)) {}
    /// A member that holds a time; `T` is int or unsigned.
    SaveKey(std::string key, TimeRange time) : key_(std::move(key)), time_(time) {}
    /// One of a numbered run: `SaveKey<int>("boss_count_%02d", 3)`.
    SaveKey(std::string_view format, int number, std::optional<TimeRange> time = {});

    T get() const;
    void set(const T& value, bool flush) const;
    void add(const T& amount, bool flush) const;
    const std::string& name() const { return key_; }
    bool holdsTime() const { return time_.has_value(); }

private:
    std::string key_;
    std::optional<TimeRange> time_;
};

/// Numbered members with no copy in memory, whose keys are written out once: for those asked after again and again, as
/// a battle's setting up does. A number outside the run has its key written out when it is asked for.
template <class T>
class SaveKeyRun {
public:
    /// Numbers from 0 to `count - 1`.
    SaveKeyRun(const char* format, int count);

    T get(int number) const { return has(number) ? keys_[number].get() : SaveKey<T>(format_, number).get(); }
    void set(int number, const T& value, bool flush) const {
        has(number) ? keys_[number].set(value, flush) : SaveKey<T>(format_, number).set(value, flush);
    }

private:
    bool has(int number) const { return number >= 0 && number < static_cast<int>(keys_.size()); }

    const char* format_;
    std::vector<SaveKey<T>> keys_;
};

/// What a held field is before it has been loaded, and the least and the most that loading gives it.
template <class T>
struct FieldStart {
    T initial{};
    std::optional<T> floor{};
    std::optional<T> ceiling{};
};

/// A member of the save file with a copy in memory. `flush` is what its writes do unless the caller says otherwise.
template <class T>
class Stored {
public:
    Stored(const char* key, bool flush, FieldStart<T> start = {}) : Stored(SaveKey<T>(key), flush, start) {}
    /// A member that holds a time.
    Stored(const char* key, TimeRange time, bool flush) : Stored(SaveKey<T>(key, time), flush, {}) {}
    Stored(SaveKey<T> key, bool flush, FieldStart<T> start);

    const T& get() const { return value_; }
    /// Changes memory only.
    void hold(const T& value) { value_ = value; }

    void load();
    void save() { save(flush_); }
    void save(bool flush);
    void set(const T& value) { set(value, flush_); }
    void set(const T& value, bool flush);
    void add(const T& amount) { add(amount, flush_); }
    void add(const T& amount, bool flush);

    /// Changes memory, and the save too if asked.
    void change(const T& value, bool save) { save ? set(value) : hold(value); }
    const SaveKey<T>& key() const { return key_; }

private:
    SaveKey<T> key_;
    T value_;
    std::optional<T> floor_;
    std::optional<T> ceiling_;
    bool flush_;
};

/// A numbered run of held fields, indexed from 0. Indices also arrive from the server, so one out of range is logged
/// and gives a spare field that reaches no file.
template <class T>
class StoredArray {
public:
    /// Entry i is stored under the key with the number `firstNumber + i`.
    StoredArray(const char* format, int count, bool flush, FieldStart<T> start = {}, int firstNumber = 0);
    /// Entries that hold times.
    StoredArray(const char* format, int count, TimeRange time, bool flush);

    Stored<T>& operator[](int index);
    T get(int index) const;
    int size() const { return static_cast<int>(fields_.size()); }

    void load();
    void save();
    void fill(const T& value);

private:
    bool has(int index) const;

    const char* format_;
    std::vector<Stored<T>> fields_;
    Stored<T> spare_{"", kNoFlush};
};

// The overflow rules of counters and levels.

/// Adds, stopping at the bounds.
void addClamped(Stored<int>& field, int amount, int low, int high);
/// Adds unless the result would leave the bounds, and tells whether it did.
bool addOrRefuse(Stored<int>& field, int amount, int low, int high);
/// Adds; a step past either bound gives `low`.
void addOrWrap(Stored<int>& field, int amount, int low, int high);
/// Subtracts, stopping at 0.
void spend(Stored<int>& field, int amount);
/// Loads an amount that must lie within [low, high]. One outside, or a member that is not a number, is held at the
/// nearest sound value, which the log warns of and the next flush writes.
void loadWithin(Stored<double>& field, double low, double high);

inline constexpr int kTopUpgradeLevel = 199;

/// Raises a level unless that would pass kTopUpgradeLevel, and tells whether it did.
bool raiseLevel(Stored<int>& level, int levels);
