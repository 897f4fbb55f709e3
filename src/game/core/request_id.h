// Names for the requests that the server counts once: a result, a check-in, a claim. Sent again under its name, such a
// request is answered as the first time, and counts nothing more.
#pragma once

#include <map>
#include <string>

/// A name that no earlier request of this save bore: the second that it was made in and how many names the save has
/// made before, which goes with the save's next write. A clock set back does not bring an old name back, and a game
/// played again the same way names its requests the same way.
std::string newRequestId();

/// The names of requests kept from their first sending to their first answer, so that the player's asking again after
/// a failure is the same request to the server, which may have carried out the first. Asked again while the first is
/// on its way, as by a second tap, it is a request of its own, which the server counts or refuses as ever.
class RequestNames {
public:
    /// The name under which the request known as `what` leaves now.
    std::string sending(const std::string& what);
    /// The server has answered the request sent under `name`.
    void answered(const std::string& what, const std::string& name);
    /// It failed on the way: the next sending bears its name again.
    void unanswered(const std::string& what, const std::string& name);

private:
    struct Kept {
        std::string name;
        bool onItsWay = false;
    };
    std::map<std::string, Kept, std::less<>> kept_;
};
