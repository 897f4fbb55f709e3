// On request, what the game holds in memory, by part, for the tools that measure it.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "desktop/painter.h"

namespace desktop {

/// From now on, a SIGUSR1 asks for the account; the window writes it to the standard error after its next frame, with
/// the account of its frames on the next line.
void listenForMemoryAccounts();
/// Whether the account has been asked for since the last call.
bool memoryAccountAsked();

/// One line: the heaps, what is in use and what is free in them (resident, or given back to the system within a heap,
/// which the allocator counts alike), and the textures by kind with the pixels that they keep on this side, in MB of
/// 2^20 bytes.
std::string memoryAccount(const Painter& painter);

/// The window's frames since the last account, and where the longest one's time went, from its input to the end of
/// its drawing; and those that decoded pictures to draw them, with the longest of them: for the tools that time it.
class FrameAccount {
public:
    using Clock = std::chrono::steady_clock;
    struct Frame {
        Clock::time_point input, frame, paint, present, end;
        /// Within the drawing.
        Painter::Decoded decoded;
    };

    void add(const Frame& frame);
    /// One line, and a new count.
    std::string takeAccount();

private:
    int count_ = 0;
    std::optional<Frame> longest_;
    int decoding_ = 0;
    int picturesDecoded_ = 0;
    Clock::duration longestDecoding_{};
};

}  // namespace desktop
