#include "desktop/launch_memory.h"

#include <malloc.h>

#include <atomic>
#include <barrier>
#include <chrono>
#include <cstdlib>
#include <iterator>
#include <thread>
#include <utility>
#include <vector>

#include "engine/animation/skeleton_data.h"
#include "engine/render/texture_cache.h"

namespace desktop {

namespace {

/// The pack's largest picture takes 33 MB decoded.
constexpr int kAboveTheLargestPicture = 64 << 20;
/// Each growth of the heap takes this much more, so that a few pictures fit in it without growing it again.
constexpr int kHeapGrowth = 16 << 20;
/// The launch's decoders, the table readers and the main thread share these. One heap alone held a returning
/// player's launch up by about a tenth of a second, which the threads spent waiting for it.
constexpr int kHeaps = 4;
/// After the launch, a block this large comes from the system and goes back to it when freed, and a heap keeps no
/// more than this free at its end.
constexpr int kKeptAfterTheLaunch = 256 << 10;
constexpr auto kLeastBetweenGivings = std::chrono::seconds(1);
/// A block that a heap lends rather than the system, large enough that its freeing looks at what the heap has free
/// at its end.
constexpr std::size_t kBlockThatTrims = kKeptAfterTheLaunch * 3 / 4;

std::atomic<bool> launching = false;

}  // namespace

void keepFreedMemoryWhileLaunching() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, kHeaps);
    mallopt(M_MMAP_THRESHOLD, kAboveTheLargestPicture);
    mallopt(M_TRIM_THRESHOLD, 2 * kAboveTheLargestPicture);
    mallopt(M_TOP_PAD, kHeapGrowth);
    launching = true;
#endif
}

void giveBackFreedMemory() {
#ifdef __GLIBC__
    if (launching.exchange(false)) {
        mallopt(M_MMAP_THRESHOLD, kKeptAfterTheLaunch);
        mallopt(M_TRIM_THRESHOLD, kKeptAfterTheLaunch);
        mallopt(M_TOP_PAD, kKeptAfterTheLaunch);
    }
    // The window's frames need not wait for the walk.
    std::thread([] {
        // The walk gives back the main heap's end, and what lies free amid every heap, but not the end of another: a
        // heap gives that back only as one of its blocks is freed, and one whose threads have all ended, such as the
        // decoders', never frees another. A new thread takes such a heap first, as this one has; so this thread and
        // a thread for each other heap take a block, all at once, which makes each take a heap of its own, and then
        // each block is freed.
        std::vector<void*> blocks(kHeaps);
        blocks.front() = std::malloc(kBlockThatTrims);
        {
            std::barrier allHaveOne(kHeaps - 1);
            std::vector<std::jthread> visits;
            for (auto block = std::next(blocks.begin()); block != blocks.end(); ++block) {
                visits.emplace_back([&allHaveOne, block] {
                    *block = std::malloc(kBlockThatTrims);
                    allHaveOne.arrive_and_wait();
                });
            }
        }
        for (void* block : blocks) std::free(block);
        malloc_trim(0);
    }).detach();
#endif
}

void FreedMemory::afterFrame(bool ownLoadsUnderway) {
    const bool loading =
        ownLoadsUnderway || engine::textures().hasLoadsUnderway() || engine::SkeletonData::isReadingAhead();
    if (!std::exchange(loading_, loading) || loading) return;
    const auto now = std::chrono::steady_clock::now();
    if (lastGiven_ && now - *lastGiven_ < kLeastBetweenGivings) return;
    lastGiven_ = now;
    giveBackFreedMemory();
}

}  // namespace desktop
