/*
 * Moves a requested key from the queue to the hand and then to the finished reads, with the lock
 * let go during the read itself. A take strikes the key out wherever it stands, and run notices by
 * comparing inHand_ once its read is over.
 */
#include "engine/animation/skeleton_worker.h"

#include <algorithm>

namespace engine {

SkeletonWorker::SkeletonWorker(Told onRead)
    : onRead_(std::move(onRead)), thread_([this](std::stop_token stop) { run(std::move(stop)); }) {}

SkeletonWorker::~SkeletonWorker() {
    thread_.request_stop();
}

void SkeletonWorker::request(Job job) {
    {
        const std::scoped_lock lock(mutex_);
        if (knows(job.key)) return;
        queued_.push_back(std::move(job));
    }
    wake_.notify_one();
}

std::optional<SkeletonWorker::Result> SkeletonWorker::take(const Key& key) {
    const std::scoped_lock lock(mutex_);
    std::erase_if(queued_, [&](const Job& job) { return job.key == key; });
    // Makes run drop the read when it ends. The same key may be requested anew meanwhile, as knows
    // no longer finds it.
    if (inHand_ == key) inHand_.reset();
    const auto found = std::ranges::find(finished_, key, &Finished::key);
    if (found == finished_.end()) return std::nullopt;
    Result result = std::move(found->result);
    finished_.erase(found);
    return result;
}

bool SkeletonWorker::isReady(const Key& key) const {
    return readyData(key) != nullptr;
}

std::shared_ptr<const SkeletonData> SkeletonWorker::readyData(const Key& key) const {
    const std::scoped_lock lock(mutex_);
    const auto found = std::ranges::find(finished_, key, &Finished::key);
    return found == finished_.end() ? nullptr : found->result.parsed.data;
}

bool SkeletonWorker::isBusy() const {
    const std::scoped_lock lock(mutex_);
    return inHand_ || !queued_.empty();
}

// The caller holds mutex_, which one thread cannot lock twice.
bool SkeletonWorker::knows(const Key& key) const {
    return inHand_ == key || std::ranges::find(queued_, key, &Job::key) != queued_.end() ||
           std::ranges::find(finished_, key, &Finished::key) != finished_.end();
}

void SkeletonWorker::run(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return !queued_.empty(); })) {
        const Job job = std::move(queued_.front());
        queued_.pop_front();
        inHand_ = job.key;
        lock.unlock();

        Result result;
        {
            HeldReports held;
            result.parsed = readSkeleton(job.jsonPath, job.atlasPath);
            result.reports = held.take();
        }

        lock.lock();
        // Taken meanwhile by the main thread, which read it itself.
        if (inHand_ != job.key) continue;
        inHand_.reset();
        // Kept apart, because a take may remove the finished entry before onRead_ gets its data.
        std::shared_ptr<const SkeletonData> read = result.parsed.data;
        finished_.push_back({job.key, std::move(result)});
        if (!onRead_) continue;
        // Let go so that the callback neither holds up the main thread nor deadlocks if it calls
        // into this object; the wait above needs the lock again.
        lock.unlock();
        onRead_(std::move(read));
        lock.lock();
    }
}

}  // namespace engine
