#include "engine/render/texture_cache.h"

#include <future>

namespace engine {
namespace {

/// So that each picture can use the memory of one before it: fresh memory costs more time than the decoding does.
constexpr size_t kMostDecodedAtOnce = 2;

}  // namespace

struct TextureCache::Request {
    void start() {
        if (!needsDecoding || decoding.valid()) return;
        decoding = std::async(std::launch::async, [path = texture->path()] { return Image::load(path); });
    }
    bool isReady() const {
        if (!needsDecoding) return true;
        return decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    TextureRef texture;
    Loaded onLoaded;
    bool needsDecoding = false;
    std::future<std::optional<Image>> decoding;
};

TextureCache& textures() {
    static TextureCache cache;
    return cache;
}

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

TextureRef TextureCache::load(const std::string& path) {
    if (TextureRef known = find(path)) return known;
    TextureRef texture = Texture::open(path);
    if (texture) textures_[path] = texture;
    return texture;
}

void TextureCache::loadAsync(const std::string& path, Loaded onLoaded) {
    const bool known = textures_.contains(path);
    Request request{.texture = load(path), .onLoaded = std::move(onLoaded)};
    request.needsDecoding = request.texture && !known && preloader_;
    requests_.push_back(std::move(request));
    if (requests_.size() <= kMostDecodedAtOnce) requests_.back().start();
}

TextureRef TextureCache::find(const std::string& path) const {
    const auto found = textures_.find(path);
    return found == textures_.end() ? nullptr : found->second;
}

void TextureCache::removeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::deliverLoaded() {
    // What a callback asks for waits for the next frame.
    for (size_t due = requests_.size(); due > 0 && !requests_.empty() && requests_.front().isReady(); --due) {
        Request request = std::move(requests_.front());
        requests_.pop_front();
        if (requests_.size() >= kMostDecodedAtOnce) std::next(requests_.begin(), kMostDecodedAtOnce - 1)->start();
        if (request.decoding.valid()) {
            request.texture->supply(request.decoding.get());
            if (preloader_) preloader_(*request.texture);
        }
        request.onLoaded(request.texture);
    }
}

void TextureCache::cancelLoads() {
    requests_.clear();
}

}  // namespace engine
