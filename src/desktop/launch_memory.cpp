#include "desktop/launch_memory.h"

#include <malloc.h>

#include <thread>
#include <utility>

namespace desktop {

namespace {

/// The pack's largest picture takes 33 MB decoded.
constexpr int kAboveTheLargestPicture = 64 << 20;
/// Each growth of the heap takes this much more, so that a few pictures fit in it without growing it again.
constexpr int kHeapGrowth = 16 << 20;

}  // namespace

void keepFreedMemoryWhileLaunching() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kAboveTheLargestPicture);
    mallopt(M_TRIM_THRESHOLD, 2 * kAboveTheLargestPicture);
    mallopt(M_TOP_PAD, kHeapGrowth);
#endif
}

void giveBackWhatTheLaunchFreed() {
#ifdef __GLIBC__
    static bool given = false;
    if (std::exchange(given, true)) return;
    // Trimming walks every heap, freed block by freed block, which the window's frames need not wait for.
    std::thread([] { malloc_trim(0); }).detach();
#endif
}

}  // namespace desktop
