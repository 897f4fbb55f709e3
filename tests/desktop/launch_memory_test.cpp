#include "desktop/launch_memory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// The sanitizers' own allocator keeps freed memory as it will.
#if !defined(__SANITIZE_ADDRESS__)

namespace {

double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// A decoder's picture: taken on a thread of its own and freed there, as the launch's largest are freed once they
/// are on the graphics card, at the end of that thread's heap. What the thread leaves behind, such as a table's rows,
/// keeps the heap in use.
std::unique_ptr<std::string> decodeAndFreeOnAThreadOfItsOwn(std::size_t bytes) {
    std::unique_ptr<std::string> leftBehind;
    std::thread([bytes, &leftBehind] {
        leftBehind = std::make_unique<std::string>(100, 'x');
        auto* picture = static_cast<char*>(std::malloc(bytes));
        std::memset(picture, 1, bytes);
        // So that the pixels are written before they are freed.
        asm volatile("" : : "r"(picture) : "memory");
        std::free(picture);
    }).join();
    return leftBehind;
}

}  // namespace

// Each of the decoders' heaps kept the end that its last picture had freed, about 100 MB in all behind a late
// player's hub.
TEST(LaunchMemory, WhatTheDecodersFreedGoesBackOnceTheLaunchIsOver) {
    constexpr std::size_t kPicture = 24 << 20;
    desktop::keepFreedMemoryWhileLaunching();
    const double before = residentMegabytes();
    std::vector<std::unique_ptr<std::string>> leftBehind;
    for (int picture = 0; picture < 4; ++picture) leftBehind.push_back(decodeAndFreeOnAThreadOfItsOwn(kPicture));
    const double kept = residentMegabytes() - before;
    EXPECT_GT(kept, 20) << "the launch keeps what it frees, for its next pictures";

    desktop::giveBackFreedMemory();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (residentMegabytes() - before > 4 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_LT(residentMegabytes() - before, 4) << "of " << kept << " MB kept";
}

#endif
