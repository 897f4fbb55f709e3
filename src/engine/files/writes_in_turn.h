// Whole files of the writable directory, written in the order asked by one thread of their own. While a frame is being
// made its writes do not hold it up: the host waits for them before it shows the frame, and a request to a server waits
// for every write asked before it, so that nothing a player sees or a server hears runs ahead of the disk.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/files/pieced_text.h"

namespace engine::files {

/// Writes as a Rewriter does, after every write asked before. Within a frame (while a FrameWrites lives) it
/// returns at once; otherwise once the file is written. False when the write is known to have failed: it never is
/// within a frame, whose failures lastWriteFailed tells later.
bool writeInTurn(std::string path, PiecedText content);
bool writeInTurn(std::string path, std::string content);
/// A text that the writing thread makes in its turn, just before it writes it, from what the making holds alone: for
/// one that costs time to make, such as one that holds its own digest. A write that gives way to a later one is never
/// made; one that a watch is told of is made at once, on the thread that asks.
using TextMaking = std::function<PiecedText()>;
bool writeInTurn(std::string path, TextMaking make);
/// Removes the file before last that the writes keep beside the file, as Rewriter::removeSpare does: after every write
/// asked before and before any asked after. Within a frame it returns at once, otherwise once it is done. A failure is
/// logged, and is no write's.
void removeSpareInTurn(std::string path);
/// How many writes have been asked for so far.
std::uint64_t writesAsked();
/// Returns once the first `count` writes asked for have ended, written or failed.
void awaitWrites(std::uint64_t count);
/// Returns once every write asked for so far has ended.
void awaitWrites();

/// What a task run in its turn hands back, once that turn has ended.
template <typename Answer>
class Turn {
public:
    Turn(std::uint64_t number, std::shared_ptr<std::optional<Answer>> answer)
        : number_(number), answer_(std::move(answer)) {}

    /// Waits for the turn to end, and hands over the task's answer: once (a second take throws, where it would hand
    /// over what the first left), and never on the writing thread.
    Answer take() {
        awaitWrites(number_);
        Answer taken = std::move(answer_->value());
        answer_->reset();
        return taken;
    }

private:
    std::uint64_t number_;
    std::shared_ptr<std::optional<Answer>> answer_;
};

namespace detail {
std::uint64_t runInTurn(std::function<void()> task);
}

/// Runs the task on the writing thread after every write asked before and before any asked after, such as a read of a
/// file that those writes reach, and returns at once with its turn. It may touch only what it owns.
template <typename Task>
Turn<std::invoke_result_t<Task&>> inTurn(Task task) {
    auto answer = std::make_shared<std::optional<std::invoke_result_t<Task&>>>();
    const std::uint64_t number =
        detail::runInTurn([answer, task = std::move(task)]() mutable { answer->emplace(task()); });
    return {number, std::move(answer)};
}

/// Whether the last write of the file to have ended failed. Neither waits for the writes still to come.
bool lastWriteFailed(std::string_view path);
/// How many writes of the file have failed so far. Each failure is logged as it happens.
std::uint64_t failedWrites(std::string_view path);
/// The CPU time, in milliseconds, that the writing thread has spent on the writes that have ended: what a measure of
/// the main thread's CPU no longer sees of the game's writes.
double writingCpuMilliseconds();

/// Told of each write as it is asked for, on the thread that asks, with the path and the text that it leaves: what a
/// kill after that write would leave of the file. A text to be made is made for it there. None is told by default; an
/// empty one ends the telling.
using WriteWatch = std::function<void(std::string_view path, std::string_view content)>;
void watchWrites(WriteWatch watch);

/// Marks the making of a frame on the main thread: writes asked meanwhile are left to their thread.
class FrameWrites {
public:
    FrameWrites();
    ~FrameWrites();
    FrameWrites(const FrameWrites&) = delete;
    FrameWrites& operator=(const FrameWrites&) = delete;
};

}  // namespace engine::files
