// One JSON object in the format of the save files. Each member's text is kept between writes, and so is the digest of
// the text up to the first member that has changed since, so that writing a large save costs little more than handing
// over its members' texts, which are shared with the write and never changed.
#pragma once

#include <json/value.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/pieced_text.h"

class SaveDocument {
public:
    /// Replaces the members with those of a JSON object.
    void assign(const Json::Value& object);
    void clear();

    /// Null (the JSON value) when absent.
    const Json::Value& get(std::string_view key) const;
    bool contains(std::string_view key) const { return members_.contains(key); }
    /// Both tell whether the document has changed: setting the value that a member holds already changes nothing.
    bool set(std::string_view key, Json::Value value);
    bool remove(std::string_view key);
    /// A number that a member is given anew whenever its value may have changed, unique among all documents; 0 when
    /// absent. Whatever was derived from a member holds for as long as its revision stays the same.
    std::uint64_t revision(std::string_view key) const;

    /// The file's text: members in key order, three spaces a level, reals with 16 significant digits. Reals held in
    /// the document are rounded to what the text says, as if it had been read back.
    std::string styledText();
    /// The text as if `added` stood in the document, in the place of any member of its key, and `leftOut` did not.
    std::string styledText(std::string_view addedKey, Json::Value added, std::string_view leftOut);
    /// Both as pieces, which hold whatever the document does afterwards.
    engine::files::PiecedText styledPieces();
    engine::files::PiecedText styledPieces(std::string_view addedKey, Json::Value added, std::string_view leftOut);
    /// The MD5 digest of styledText(), without building it.
    std::array<unsigned char, 16> digest();

private:
    struct Member {
        Json::Value value;
        std::uint64_t revision = 0;
        /// Null until the text has been styled with this value.
        std::shared_ptr<const std::string> line;
    };
    /// The digest's state after the line of a member that was not the last.
    struct Checkpoint;

    /// Styles the members that changed since the last time.
    void styleLines();
    /// Forgets the digest from this member on.
    void changedFrom(std::string_view key);

    std::map<std::string, Member, std::less<>> members_;
    /// Those whose line is empty: a write changes a few members of hundreds, and finds them here.
    std::set<std::string, std::less<>> unstyled_;
    /// In key order. They hold for as long as no member up to theirs changes.
    std::vector<std::shared_ptr<const Checkpoint>> checkpoints_;
};

/// A real as the file keeps it and reads it back: to 16 significant digits.
double savedReal(double real);
