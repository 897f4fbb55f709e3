// The save store: the user document and the time document, held in memory and read and written by key.
#pragma once

#include <json/forwards.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/singleton.h"

class SaveDigest;
class SaveDocument;

// Names for the `flush` argument of the store and the player state.
inline constexpr bool kFlush = true;
inline constexpr bool kNoFlush = false;

/// A set without flush changes memory only; it reaches the file with the next flush, and a bare read discards it.
/// Files are replaced in one step, so a killed process leaves the old save or the new one. A failed write keeps the
/// document in memory and the next flush tries again.
class C_JSON_MGR : public Singleton<C_JSON_MGR> {
public:
    static constexpr const char* kUserFile = "user_data.json";
    static constexpr const char* kTimeFile = "user_time_data.json";
    static constexpr const char* kImportFile = "user_data1.json";
    /// What a text that was never written reads as.
    static constexpr const char* kMissingText = "Default";

    C_JSON_MGR();
    ~C_JSON_MGR();

    /// While one lives, the flushes asked for become a single one as the last of them ends: for changes that must
    /// reach the file together or not at all, such as a price and what it bought.
    class OneWrite {
    public:
        OneWrite();
        ~OneWrite();
        OneWrite(const OneWrite&) = delete;
        OneWrite& operator=(const OneWrite&) = delete;
    };

    /// Runs `then` once the changes made so far are on their way to the file: at once, or, while a OneWrite holds
    /// their flush, just after the flush at its end. For what reads the file, such as the save's upload.
    void afterOneWrite(std::function<void()> then);

    // The user document's file
    /// saveJson, then readJson(false). Within a OneWrite, at its end.
    void flush();
    void saveJson();
    /// A file that does not hold an object is set aside as "<name>.broken" (or "<name>.2.broken" and so on, never
    /// over an earlier one) and an empty document is loaded.
    void readJson(bool ignoreDigest);
    /// Where a read last set the damaged save aside, once; empty when none was.
    std::string takeDamagedSave();
    /// False until the first read: flushing before that would replace the player's save with an empty one.
    bool hasBeenRead() const { return hasBeenRead_; }
    /// Called by a read that finds the digest wrong. The document stays loaded.
    void onDigestMismatch(std::function<void()> reaction) { onDigestMismatch_ = std::move(reaction); }
    /// The text of a file in the save directory; empty when there is none.
    std::string getUserData(const std::string& fileName) const;

    // Members. One that is absent or of the wrong kind reads as false, 0 or the fallback.
    bool getBoolForKey(std::string_view key) const;
    int getIntegerForKey(std::string_view key) const;
    double getDoubleForKey(std::string_view key) const;
    std::string getStringForKey(std::string_view key, std::string_view fallback = kMissingText) const;
    /// A copy of a record. Asking for an absent one adds a null member.
    Json::Value getArrayForKey(std::string_view key);
    /// The record itself, valid until the next change. Like getArrayForKey, it adds a null member for an absent one.
    const Json::Value& record(std::string_view key);
    /// A record without the copy, valid until the next change; null when absent.
    const Json::Value& peek(std::string_view key) const;
    /// Changes whenever the member may have; 0 when absent. What was read from a member holds while this stays.
    std::uint64_t revision(std::string_view key) const;

    void setBoolForKey(std::string_view key, bool value, bool flush);
    void setIntegerForKey(std::string_view key, int value, bool flush);
    void setDoubleForKey(std::string_view key, double value, bool flush);
    /// A time of the server's (a clock, a stamp, an end, a day or a month) as a member may hold it: a whole number from
    /// 0 to `latest`. Anything else (a word, a fraction, a number below 0 or past `latest`) reads as 0, none, as an
    /// absent member does; written, it is logged as an error and written as none.
    int getTimeForKey(std::string_view key, int latest) const;
    void setTimeForKey(std::string_view key, long long value, int latest, bool flush);
    void setStringForKey(std::string_view key, const std::string& value, bool flush);
    /// Stores a record and empties the caller's. A null record is refused.
    void setArrayForKey(std::string_view key, Json::Value& value, bool flush);
    /// Appends {key: value} to the array "item" and empties the caller's value.
    void setArrayForKeyItem(const char* key, Json::Value& value, bool flush);
    void setRemoveForKey(std::string_view key, bool flush);

    // Importing a backup. Both tell whether it replaced the save; if not, the save is as it was.
    bool backupJson(const std::string& text);
    bool backupReadAndSaveJson();

    // The time document
    void readTimeJson();
    void saveTimeJson();
    /// Its members are times, read and written as getTimeForKey and setTimeForKey do.
    int getTimeForTimeKey(std::string_view key, int latest) const;
    void setTimeForTimeKey(std::string_view key, long long value, int latest, bool flush);

private:
    /// How the user document relates to its file.
    enum class Sync { Unknown, JustWritten, WriteFailed };

    /// A write of the user file left to its thread may have failed since: then the next flush writes it again.
    void noticeFailedWrite();
    /// Returns once every write asked for has ended, and notices whether the user file's last one failed.
    void awaitWrites();
    void set(std::string_view key, Json::Value value, bool flush);
    void changed(bool changedDocument, bool flush);
    void addSalt();

    std::unique_ptr<SaveDocument> user_;
    std::unique_ptr<SaveDocument> time_;
    std::function<void()> onDigestMismatch_;
    std::string damagedSave_;
    Sync sync_ = Sync::Unknown;
    /// Shared with the writes, which make the user file's digest.
    std::shared_ptr<SaveDigest> digests_;
    /// The lines of the document that the file holds, as this game wrote it; null when unknown.
    std::shared_ptr<const std::vector<std::shared_ptr<const std::string>>> writtenLines_;
    bool writtenDigestMatches_ = false;
    /// Whether the file holds the document as memory has it, so that a flush has nothing to do: true from a write
    /// until the next change.
    bool fileIsCurrent_ = false;
    bool timeWriteFailed_ = false;
    /// The failed writes of the user file seen so far.
    std::uint64_t noticedFailures_ = 0;
    bool hasBeenRead_ = false;
    int oneWrites_ = 0;
    bool flushHeld_ = false;
    std::vector<std::function<void()>> afterOneWrite_;
};

inline C_JSON_MGR& saveStore() {
    return C_JSON_MGR::instance();
}
