/*
 * Keeps the values as one JSON object in a file in the writable folder, with no copy in memory.
 * Each get reads and parses the whole file, and each set reads it, changes one key and writes it
 * all back.
 */
#include "game/core/user_store.h"

#include <json/json.h>

#include "engine/files/file_system.h"
#include "engine/host/log.h"

namespace {

std::string path() {
    return engine::files::writablePath() + "user_store.json";
}

Json::Value load() {
    Json::Value values;
    // Text that does not parse, or whose top level is a list or a plain value, counts as an empty
    // store, because values can be looked up by key only in an object.
    const bool sound = Json::Reader().parse(engine::files::read(path()).value_or(""), values) && values.isObject();
    return sound ? values : Json::objectValue;
}

template <class T>
T get(const std::string& key, const T& fallback) {
    // Copied, because the object that load() returns is gone after this line. An absent key gives
    // a null value, which is none of the types asked for.
    const Json::Value value = load()[key];
    return value.is<T>() ? value.as<T>() : fallback;
}

void set(const std::string& key, const Json::Value& value) {
    Json::Value values = load();
    values[key] = value;
    // A failed write is just logged: the caller is not told, and later gets read what the file
    // still holds.
    if (!engine::files::writeAtomically(path(), values.toStyledString())) engine::logError("Cannot write " + path());
}

}  // namespace

// clang-format off
bool CustomUserStore::getBoolForKey(const std::string& key, bool fallback) const { return get(key, fallback); }
int CustomUserStore::getIntegerForKey(const std::string& key, int fallback) const { return get(key, fallback); }
double CustomUserStore::getDoubleForKey(const std::string& key, double fallback) const { return get(key, fallback); }
std::string CustomUserStore::getStringForKey(const std::string& key, const std::string& fallback) const {
    return get(key, fallback);
}

void CustomUserStore::setBoolForKey(const std::string& key, bool value) { set(key, value); }
void CustomUserStore::setIntegerForKey(const std::string& key, int value) { set(key, value); }
void CustomUserStore::setDoubleForKey(const std::string& key, double value) { set(key, value); }
void CustomUserStore::setStringForKey(const std::string& key, const std::string& value) { set(key, value); }
// clang-format on
