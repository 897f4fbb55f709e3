// Reads skeletons on a thread of its own, ahead of the frame that first shows them.
//
// Why it is free of races: the thread shares only the members below, and touches them only under `mutex_`. A job is
// copied in and its result moved out under the lock, so what the main thread takes was wholly written before it was
// shared, and neither side changes it afterwards (`SkeletonData` is const, and its pictures are only measured here:
// they are decoded elsewhere once the main thread hears of the read). The reading itself uses no state that changes
// during play: its reports are held back on this thread and made by the main thread when it takes the result. The
// thread tells of a finished read only after it was shared, and touches nothing of it afterwards.
//
// The main thread never waits for the worker beyond the lock, which is never held during a read: a skeleton that is
// asked for before it is ready is withdrawn, and read by the caller as if nobody had started it. The destructor stops
// the thread after the read in hand, if any, and joins it.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "engine/animation/skeleton_reader.h"
#include "engine/host/log.h"

namespace engine {

class SkeletonWorker {
public:
    /// The .json file's full path and the .atlas file's, as given.
    using Key = std::pair<std::string, std::string>;

    struct Job {
        Key key;
        std::string jsonPath;
        std::string atlasPath;
    };

    struct Result {
        ParsedSkeleton parsed;
        /// To be made on the main thread, when the skeleton is first used.
        std::vector<HeldReports::Report> reports;
    };

    /// Told on the worker's thread of each read as it becomes ready to take, once, with what was read.
    using Told = std::function<void(std::shared_ptr<const SkeletonData>)>;

    explicit SkeletonWorker(Told onRead = {});
    ~SkeletonWorker();
    SkeletonWorker(const SkeletonWorker&) = delete;
    SkeletonWorker& operator=(const SkeletonWorker&) = delete;

    /// Queues a read, unless that skeleton is queued, in hand or ready already.
    void request(Job job);
    /// The finished read, which leaves the worker; otherwise the job is withdrawn, and a read in hand is dropped.
    std::optional<Result> take(const Key& key);
    bool isReady(const Key& key) const;
    /// What a finished read that has not been taken holds; null for any other.
    std::shared_ptr<const SkeletonData> readyData(const Key& key) const;
    /// Whether a read is queued or in hand.
    bool isBusy() const;

private:
    struct Finished {
        Key key;
        Result result;
    };

    void run(std::stop_token stop);
    bool knows(const Key& key) const;

    const Told onRead_;
    mutable std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> queued_;
    std::optional<Key> inHand_;
    std::vector<Finished> finished_;
    /// Last, so that it is stopped and joined before the members that it uses go.
    std::jthread thread_;
};

}  // namespace engine
