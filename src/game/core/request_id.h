// Names for the requests that the server counts once: a battle's start or result, a guild boss entry, a check-in, a
// claim. Sent again under its name, such a request is answered as the first time, and counts nothing more.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

/// A name that no earlier request of this save bore: the second that it was made in and how many names the save has
/// made before, which goes with the save's next write. A clock set back does not bring an old name back, and a game
/// played again the same way names its requests the same way.
std::string newRequestId();
/// Whether `newRequestId` could have made the name: the server refuses any other, at every sending.
bool isMadeRequestId(std::string_view name);

/// The names of requests kept in the save from their first sending to their first answer, so that the player's asking
/// again after a failure, or after a kill before the answer, is the same request to the server, which may have carried
/// out the first. Asked again while the first is on its way, as by a second tap after a slow answer, it bears the same
/// name: the server answers both alike and counts one.
class RequestNames {
public:
    /// Which names of the family stay kept as a request leaves for a new `what`.
    enum class Outdated {
        /// Those for another `what`, which is asked no more, such as the entry of an earlier day or another guild.
        Others,
        /// None: each `what` is a request of its own, such as a start on each ladder.
        None,
    };
    /// Of the requests whose `what` begins with `family`.
    explicit RequestNames(std::string family, Outdated outdated = Outdated::Others)
        : family_(std::move(family)), outdated_(outdated) {}

    /// The name under which the request known as `what` leaves now; one newly kept reaches the file before it leaves,
    /// with the names that it outdates gone, but for those still on their way.
    std::string sending(const std::string& what);
    /// The server has answered the request sent under `name`: the next sending bears a new one.
    void answered(const std::string& what, const std::string& name);
    /// It failed on the way, or its answer was not heeded: the next sending bears its name again.
    void unanswered(const std::string& what);
    /// How many sendings of the request are on their way in this game.
    int onItsWay(const std::string& what) const;
    /// Whether the save keeps `name` for the request: it has not been answered.
    bool keeps(const std::string& what, const std::string& name) const;

private:
    /// One sending of `what` has ended.
    void ended(const std::string& what);

    std::string family_;
    Outdated outdated_;
    /// Of the names kept, how many sendings of each are on their way in this game.
    std::map<std::string, int, std::less<>> onItsWay_;
};
