// What the killer and the game's process share: memory that both see, the kill itself, and the save as the kill left
// it on disk.
#pragma once

#include <sys/types.h>

#include <memory>

class C_JSON_MGR;

namespace killing {

/// Memory that a forked game's process and the killer both see, to hold a T made of atomics.
void* sharedMemory(std::size_t size);
template <typename T>
T& shared() {
    return *std::construct_at(static_cast<T*>(sharedMemory(sizeof(T))));
}

/// Kills the game's process, and waits for it to end by that kill.
void killAndAwait(pid_t game);

/// The save as it is on disk, which must have its digest.
std::unique_ptr<C_JSON_MGR> readSave();

}  // namespace killing
