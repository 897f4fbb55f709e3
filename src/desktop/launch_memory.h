// How the process holds on to the memory that it frees while the game launches, and when it gives it back.
#pragma once

namespace desktop {

/// The launch decodes its largest pictures on several threads at once, and frees each once the window has taken it.
/// A block given back to the system and taken anew changes the process's memory map, which every thread then waits
/// for, the one that loads the graphics driver included. Kept in the process, a freed block serves the next one.
void keepFreedMemoryWhileLaunching();

/// Once the launch's pictures are all with the graphics card: what it freed goes back to the system, on a thread of
/// its own. Only the first call does anything.
void giveBackWhatTheLaunchFreed();

}  // namespace desktop
