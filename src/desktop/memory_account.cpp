/*
 * Builds two lines of text on request: what the heaps and textures hold, and where the frames'
 * time went. A SIGUSR1 does no more than raise a flag, which memoryAccountAsked takes down for the
 * caller that polls it. The memory line is read afresh each time from the allocator and the
 * painter, while FrameAccount gathers frame by frame and starts anew as its line is taken.
 */
#include "desktop/memory_account.h"

#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace desktop {

namespace {

std::atomic<bool> asked = false;

// A signal may interrupt an allocation halfway, so the handler allocates nothing and prints
// nothing; it just sets the flag.
void ask(int) {
    asked = true;
}

double megabytes(std::size_t bytes) {
    return static_cast<double>(bytes) / (1 << 20);
}

std::string share(const char* name, const TextureAccount::Share& share) {
    return fmt::format("{} {:.1f} ({})", name, megabytes(share.bytes), share.count);
}

#ifdef __GLIBC__
/// In the allocator's description, the size of the first element that begins with `element` between `from` and `end`.
std::size_t sizeIn(const std::string& text, const std::string& element, std::size_t from, std::size_t end) {
    const std::size_t found = text.find(element, from);
    const std::size_t size = found == std::string::npos ? found : text.find("size=\"", found);
    // An element that this heap lacks may be found in a later one, at or beyond `end`, and then
    // counts as 0 here.
    if (size == std::string::npos || size >= end) return 0;
    // Skips the six characters of size=" and reads digits up to the closing quote, so size="4096"
    // gives 4096.
    return std::strtoull(text.c_str() + size + 6, nullptr, 10);
}

/// Each heap's memory from the system, and what lies free in it, as the allocator describes them.
std::string eachHeap() {
    char* buffer = nullptr;
    std::size_t length = 0;
    FILE* out = open_memstream(&buffer, &length);
    if (!out) return "not described";
    malloc_info(0, out);
    // Closing the stream settles the buffer and its length, which are read only afterwards; the
    // buffer is then the caller's to free.
    std::fclose(out);
    const std::string text(buffer, length);
    std::free(buffer);
    std::string each;
    int number = 0;
    for (std::size_t heap = text.find("<heap nr="); heap != std::string::npos; ++number) {
        // A heap's text runs to the start of the next heap, or to the end of the whole for the
        // last one, and each search takes the first match within it.
        const std::size_t next = text.find("<heap nr=", heap + 1);
        const std::size_t end = next == std::string::npos ? text.size() : next;
        const std::size_t free =
            sizeIn(text, "<total type=\"fast\"", heap, end) + sizeIn(text, "<total type=\"rest\"", heap, end);
        each += fmt::format("{}{} {:.1f} ({:.1f} free)", each.empty() ? "" : ", ", number,
                            megabytes(sizeIn(text, "<system type=\"current\"", heap, end)), megabytes(free));
        heap = next;
    }
    return each;
}
#endif

}  // namespace

void listenForMemoryAccounts() {
    std::signal(SIGUSR1, ask);
}

bool memoryAccountAsked() {
    // Reads and clears in one step, so a signal that comes in between is not lost; several before
    // one call make one account.
    return asked.exchange(false);
}

std::string memoryAccount(const Painter& painter) {
    std::string heaps = "heaps: not counted";
#ifdef __GLIBC__
    const struct mallinfo2 heap = mallinfo2();
    heaps = fmt::format(
        "heaps: in use {:.1f}, free, resident or given back, {:.1f} (at the main heap's end {:.1f}), blocks of "
        "their own {:.1f}",
        megabytes(heap.uordblks), megabytes(heap.fordblks), megabytes(heap.keepcost), megabytes(heap.hblkhd));
    heaps += "; each heap from the system: " + eachHeap();
#endif
    const TextureAccount textures = painter.account();
    // Second copies of a file are already counted within these kinds, and pixels kept after upload
    // lie on this side, so neither is added.
    const std::size_t total = textures.atlasesDrawn.bytes + textures.atlasesNotDrawn.bytes +
                              textures.picturesShown.bytes + textures.picturesKept.bytes + textures.madeInMemory.bytes +
                              textures.greyCopies.bytes;
    const Painter::FirstUploads first = painter.firstUploadsMadeInMemory();
    return fmt::format(
        "memory account, MB (count): {}; textures on the graphics side {:.1f}: {}, {}, {}, {}, {}, {}, of which {}; "
        "{}; uploaded whole for the first time since the launch, of those made in memory: {}, the longest {:.2f} ms "
        "with {} faults",
        heaps, megabytes(total), share("atlases drawn", textures.atlasesDrawn),
        share("atlases not yet drawn", textures.atlasesNotDrawn), share("pictures shown", textures.picturesShown),
        share("pictures kept undrawn", textures.picturesKept), share("made in memory", textures.madeInMemory),
        share("grey copies", textures.greyCopies), share("a file's second copy", textures.sameFileAgain),
        share("pixels kept here after upload", textures.keptAfterUpload), first.count,
        std::chrono::duration<double, std::milli>(first.longest).count(), first.faults);
}

void FrameAccount::add(const Frame& frame) {
    ++count_;
    if (!longest_ || frame.end - frame.input > longest_->end - longest_->input) longest_ = frame;
    if (frame.decoded.pictures == 0) return;
    ++decoding_;
    picturesDecoded_ += frame.decoded.pictures;
    longestDecoding_ = std::max(longestDecoding_, frame.end - frame.input);
}

std::string FrameAccount::takeAccount() {
    const auto ms = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    };
    std::string account = fmt::format("frames since the last account: {}", std::exchange(count_, 0));
    if (const std::optional<Frame> frame = std::exchange(longest_, std::nullopt)) {
        // Each time point begins the part it names: with input at 0 ms, frame at 2, paint at 7,
        // present at 10 and end at 16, the line tells 16.0 ms in all, split into 2.0, 5.0, 3.0 and
        // 6.0.
        account += fmt::format(
            ", the longest {:.1f} ms: input {:.1f}, the game's frame {:.1f}, painting {:.1f}, "
            "drawing and showing {:.1f}, of which decoding {} pictures {:.1f}",
            ms(frame->input, frame->end), ms(frame->input, frame->frame), ms(frame->frame, frame->paint),
            ms(frame->paint, frame->present), ms(frame->present, frame->end), frame->decoded.pictures,
            std::chrono::duration<double, std::milli>(frame->decoded.took).count());
    }
    account +=
        fmt::format("; {} frames decoded {} pictures", std::exchange(decoding_, 0), std::exchange(picturesDecoded_, 0));
    // Zero stands for no frame that decoded, and the clause is then left out.
    if (const auto longest = std::exchange(longestDecoding_, {}); longest > Clock::duration{}) {
        account +=
            fmt::format(", the longest of them {:.1f} ms", std::chrono::duration<double, std::milli>(longest).count());
    }
    return account;
}

}  // namespace desktop
