// How the process holds on to the memory that it frees while the game launches, and when it gives it back.
#pragma once

#include <chrono>
#include <optional>

namespace desktop {

/// The launch decodes its largest pictures on several threads at once, and frees each once the window has taken it.
/// A block given back to the system and taken anew changes the process's memory map, which every thread then waits
/// for, the one that loads the graphics driver included. Kept in the process, a freed block serves the next one.
/// The threads share a few heaps: each thread's own would keep, for good, what that thread had freed.
void keepFreedMemoryWhileLaunching();

/// Once loads have ended, the launch's pictures all with the graphics card the first time: what the heaps have free
/// goes back to the system, on a thread of its own. From the first call on, a freed block of a picture's size goes
/// back at once, and so does what a heap has free at its end.
void giveBackFreedMemory();

/// Gives back what the heaps have free after each frame at which the pictures' loads and the skeletons' reads ahead,
/// and the caller's own loads, have all ended, as the hub or a battle has been set up; at most once a second, for the
/// giving walks every heap, freed block by freed block, holding each heap meanwhile.
class FreedMemory {
public:
    void afterFrame(bool ownLoadsUnderway = false);

private:
    bool loading_ = true;
    std::optional<std::chrono::steady_clock::time_point> lastGiven_;
};

}  // namespace desktop
