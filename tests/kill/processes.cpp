/*
 * Gives two processes one memory across a fork, ends the child by SIGKILL and loads the save it
 * left.
 */
#include "kill/processes.h"

#include <sys/mman.h>
#include <sys/wait.h>

#include <csignal>

#include "driver/game.h"
#include "game/core/json_manager.h"

namespace killing {

void* sharedMemory(std::size_t size) {
    // Must be mapped before the fork, as MAP_SHARED pages are inherited in common; they start
    // zeroed.
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw driver::Failure("there is no shared memory");
    return memory;
}

void killAndAwait(pid_t game) {
    kill(game, SIGKILL);
    // Stays 0 if waitpid fails, which reads as a plain exit and so throws below.
    int status = 0;
    waitpid(game, &status, 0);
    // A child that had already ended still takes the signal as a zombie; only its status tells.
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) throw driver::Failure("the game ended by itself");
}

std::unique_ptr<C_JSON_MGR> readSave() {
    auto store = std::make_unique<C_JSON_MGR>();
    store->onDigestMismatch([] { throw driver::Failure("the digest is wrong"); });
    store->readJson(false);
    return store;
}

}  // namespace killing
