#include "engine/animation/skeleton_data.h"

#include <list>

#include "engine/animation/skeleton_worker.h"
#include "engine/files/file_system.h"
#include "engine/host/log.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"

namespace engine {
namespace {

template <class Named>
std::optional<size_t> indexOf(const std::vector<Named>& list, const std::string& name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? std::nullopt : std::optional<size_t>(found - list.begin());
}

struct Loaded {
    SkeletonWorker::Key key;
    ParsedSkeleton parsed;
};

/// The skeletons that have been loaded, the most recent first.
std::list<Loaded>& recentFirst() {
    static std::list<Loaded> loaded;
    return loaded;
}

/// Started by the first prefetch, so that a game that asks for none has no thread for it.
std::unique_ptr<SkeletonWorker>& worker() {
    static std::unique_ptr<SkeletonWorker> running;
    return running;
}

/// Hands the skeleton's pictures to the drawer, decoded on other threads, unless it has them: a frame that shows the
/// skeleton afterwards decodes none of them.
void drawAhead(const SkeletonData& data) {
    textures().drawAhead(data.pages);
}

/// A read that the worker has finished has its pictures decoded from the main thread, at the next frame.
void drawAheadOnMainThread(std::shared_ptr<const SkeletonData> read) {
    director().post([read = std::move(read)] { drawAhead(*read); });
}

SkeletonWorker::Key keyOf(const std::string& jsonPath, const std::string& atlasPath) {
    return {files::fullPath(jsonPath), atlasPath};
}

std::list<Loaded>::iterator findLoaded(const SkeletonWorker::Key& key) {
    return std::ranges::find(recentFirst(), key, &Loaded::key);
}

/// Skeletons that no node uses stay ready, the most recent first, for as long as their pictures fit the allowance.
void dropSurplus(std::list<Loaded>& loaded) {
    float allowance = SkeletonData::kSparePixels;
    for (auto entry = loaded.begin(); entry != loaded.end();) {
        const float spare = entry->parsed.data.use_count() == 1 ? entry->parsed.pixels : 0;
        if (spare > allowance) {
            entry = loaded.erase(entry);
        } else {
            allowance -= spare;
            ++entry;
        }
    }
}

/// The worker's read if it has finished one, with the reports that it held back; otherwise a read here and now.
ParsedSkeleton takeOrRead(const SkeletonWorker::Key& key, const std::string& jsonPath, const std::string& atlasPath) {
    if (worker()) {
        if (auto done = worker()->take(key)) {
            reportAll(done->reports);
            return std::move(done->parsed);
        }
    }
    return readSkeleton(jsonPath, atlasPath);
}

}  // namespace

const SkeletonData::Attachment* SkeletonData::Slot::find(const std::string& attachmentName) const {
    const auto found = attachments.find(attachmentName);
    return found == attachments.end() ? nullptr : &found->second;
}

std::optional<size_t> SkeletonData::findBone(const std::string& name) const {
    return indexOf(bones, name);
}

std::optional<size_t> SkeletonData::findSlot(const std::string& name) const {
    return indexOf(slots, name);
}

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& jsonPath, const std::string& atlasPath) {
    auto& loaded = recentFirst();
    const SkeletonWorker::Key key = keyOf(jsonPath, atlasPath);
    if (const auto found = findLoaded(key); found != loaded.end()) {
        loaded.splice(loaded.begin(), loaded, found);
    } else {
        dropSurplus(loaded);
        loaded.push_front({key, takeOrRead(key, jsonPath, atlasPath)});
    }
    const auto& data = loaded.front().parsed.data;
    if (data->bones.empty()) reportMissing("skeleton", jsonPath);
    return data;
}

void SkeletonData::prefetch(const std::string& jsonPath, const std::string& atlasPath) {
    const SkeletonWorker::Key key = keyOf(jsonPath, atlasPath);
    if (const auto found = findLoaded(key); found != recentFirst().end()) return drawAhead(*found->parsed.data);
    if (!worker()) worker() = std::make_unique<SkeletonWorker>(drawAheadOnMainThread);
    if (const auto read = worker()->readyData(key)) return drawAhead(*read);
    worker()->request({key, jsonPath, atlasPath});
}

bool SkeletonData::isReadingAhead() {
    return worker() && worker()->isBusy();
}

bool SkeletonData::isReady(const std::string& jsonPath, const std::string& atlasPath) {
    const SkeletonWorker::Key key = keyOf(jsonPath, atlasPath);
    return findLoaded(key) != recentFirst().end() || (worker() && worker()->isReady(key));
}

}  // namespace engine
