// One JSON object in the format of the save files. Each member's text is kept between writes, so that writing a large
// save costs little more than handing over its members' lines, which are shared with the write and never changed; the
// digest of such a text is kept up to the first line that changes, so that it hashes little more than what changed.
#pragma once

#include <json/value.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/files/pieced_text.h"

class SaveDocument {
public:
    SaveDocument() = default;
    /// The index of its members points into the document's own.
    SaveDocument(const SaveDocument&) = delete;
    SaveDocument& operator=(const SaveDocument&) = delete;
    SaveDocument(SaveDocument&&) = default;
    SaveDocument& operator=(SaveDocument&&) = default;

    /// A member's line of the text: a line break, the indent, its key and value and a comma, which the text's last line
    /// goes without. Shared with whatever holds it, and never changed.
    using Line = std::shared_ptr<const std::string>;
    /// The lines of a text, in key order, shared as they are.
    using Lines = std::shared_ptr<const std::vector<Line>>;

    /// The text as it stands, to be finished later and perhaps on another thread with a member whose value is known
    /// only then, such as the digest of that text: it holds whatever the document does afterwards.
    struct Draft {
        static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

        /// The document's own lines: its text.
        Lines lines;
        std::string addedKey;
        /// The added member stands before this line; that of its own key, and the one left out, are left out.
        std::size_t addedAt = 0;
        std::size_t replaced = kNone;
        std::size_t leftOut = kNone;

        /// The text with `added` in the place of any member of its key, and without the one left out.
        engine::files::PiecedText finish(Json::Value added) const;
    };

    /// Replaces the members with those of a JSON object.
    void assign(const Json::Value& object);
    void clear();

    /// Null (the JSON value) when absent.
    const Json::Value& get(std::string_view key) const;
    bool contains(std::string_view key) const { return index_.contains(key); }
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
    /// The text as pieces, which hold whatever the document does afterwards.
    engine::files::PiecedText styledPieces();
    /// The lines of styledText().
    Lines lines();
    /// The text as it stands, to be finished with a member of `addedKey` in the place of any of that key, and without
    /// `leftOut`.
    Draft draft(std::string_view addedKey, std::string_view leftOut);

private:
    struct Member {
        Json::Value value;
        std::uint64_t revision = 0;
        /// Null until the text has been styled with this value.
        Line line;
    };

    /// Styles the members that changed since the last time.
    void styleLines();

    /// Found by key through the index, which is quicker than the ordered map for the keys that a save has, many of
    /// them alike up to their last digits.
    Member* find(std::string_view key) const;

    std::map<std::string, Member, std::less<>> members_;
    /// Each member by its key, which the map holds.
    std::unordered_map<std::string_view, Member*> index_;
    /// Those whose line is empty: a write changes a few members of hundreds, and finds them here.
    std::set<std::string, std::less<>> unstyled_;
};

/// The MD5 digest of a document's text from its lines. It keeps the digest's state every 16 KB of text, so that the
/// next text is hashed again only from the first line in which it differs from the last one hashed. Any thread may use
/// it, one at a time.
class SaveDigest {
public:
    SaveDigest();
    ~SaveDigest();
    SaveDigest(const SaveDigest&) = delete;
    SaveDigest& operator=(const SaveDigest&) = delete;

    std::array<unsigned char, 16> of(const SaveDocument::Lines& lines);

private:
    /// The digest's state after the first `lines` lines, the last of which was not the text's last.
    struct Checkpoint;

    std::mutex mutex_;
    /// The lines of the text hashed last, which the checkpoints were taken along.
    SaveDocument::Lines hashed_;
    std::vector<Checkpoint> checkpoints_;
};

/// How many lines two texts have alike from their start, held in common or spelt the same.
std::size_t sameLinesAtStart(const std::vector<SaveDocument::Line>& some,
                             const std::vector<SaveDocument::Line>& others);

/// A real as the file keeps it and reads it back: to 16 significant digits.
double savedReal(double real);
