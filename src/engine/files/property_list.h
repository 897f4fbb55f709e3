// Reads XML property lists, the format of atlases and particle definitions.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A dictionary or a single value. Absent members read as empty, so a damaged file never throws.
class PropertyList {
public:
    static std::optional<PropertyList> load(std::string_view path);

    bool has(std::string_view key) const { return members.contains(key); }
    const PropertyList& operator[](std::string_view key) const;

    float number() const;
    bool flag() const { return text == "true"; }
    /// The numbers of a text such as "{{2,4},{30,40}}", padded with zeros to at least `count`.
    std::vector<float> numbers(size_t count) const;

    std::string text;
    std::map<std::string, PropertyList, std::less<>> members;
};

}  // namespace engine
