// Names for the requests that the server counts once: a result, a check-in, a claim. Sent again under its name, such a
// request is answered as the first time, and counts nothing more.
#pragma once

#include <set>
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
/// out the first. Asked again while the first is on its way, as by a second tap, it is a request of its own, which the
/// server counts or refuses as ever.
class RequestNames {
public:
    /// Of the requests whose `what` begins with `family`: one kept for another `what` is asked no more once a request
    /// of the family leaves for a new one, such as the entry of an earlier day or another guild.
    explicit RequestNames(std::string family) : family_(std::move(family)) {}

    /// The name under which the request known as `what` leaves now; one newly kept reaches the file before it leaves,
    /// with the names kept for the family's other requests gone, but for those still on their way.
    std::string sending(const std::string& what);
    /// The server has answered the request sent under `name`.
    void answered(const std::string& what, const std::string& name);
    /// It failed on the way: the next sending bears its name again.
    void unanswered(const std::string& what, const std::string& name);

private:
    std::string family_;
    /// Of the names kept, those on their way in this game.
    std::set<std::string, std::less<>> onItsWay_;
};
