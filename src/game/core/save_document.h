// One JSON object in the format of the save files. Each member's text is kept between writes, so that writing a large
// save costs little more than copying it.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

class SaveDocument {
public:
    /// Replaces the members with those of a JSON object.
    void assign(const Json::Value& object);
    void clear() { members_.clear(); }

    /// Null (the JSON value) when absent.
    const Json::Value& get(std::string_view key) const;
    bool contains(std::string_view key) const { return members_.contains(key); }
    void set(std::string_view key, Json::Value value);
    void remove(std::string_view key);
    /// A number that a member is given anew whenever its value may have changed, unique among all documents; 0 when
    /// absent. Whatever was derived from a member holds for as long as its revision stays the same.
    std::uint64_t revision(std::string_view key) const;

    /// The file's text: members in key order, three spaces a level, reals with 16 significant digits. Reals held in
    /// the document are rounded to what the text says, as if it had been read back.
    std::string styledText();
    /// The same text in pieces, in order, for a reader that needs no whole copy of it (a digest).
    void styledPieces(const std::function<void(std::string_view)>& take);

private:
    struct Member {
        Json::Value value;
        std::uint64_t revision = 0;
        std::string line;  // Empty until styledText has seen this value.
    };

    /// Styles what changed since the last time. The length of the text.
    std::size_t styleLines();

    std::map<std::string, Member, std::less<>> members_;
};
