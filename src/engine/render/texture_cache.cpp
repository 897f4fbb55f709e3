#include "engine/render/texture_cache.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <future>

#include "engine/files/file_system.h"
#include "engine/host/work_aside.h"

namespace engine {
namespace {

/// So that each picture can use the memory of one before it: fresh memory costs more time than the decoding does.
constexpr size_t kMostDecodedAtOnce = 2;
/// While the window opens, more decode at once; more still would slow the opening, whose thread needs memory too.
constexpr unsigned kMostDecodedAhead = 4;

}  // namespace

/// The pictures decoded ahead, by their files' full paths, and the threads that decode them.
struct AheadDecodes {
    /// Pictures asked for together, largest file first; each thread takes the next one that is left.
    struct Batch {
        struct Picture {
            /// Resolved as it is asked for: another pack may be set before it is decoded.
            std::string full;
            std::uintmax_t bytes = 0;
            std::promise<std::optional<Image>> decoded;
        };

        void decodeTheRest() {
            for (size_t taken = next++; taken < pictures.size(); taken = next++) {
                // The pixels are the future's alone, and go with it if it is let go.
                std::promise<std::optional<Image>> decoded = std::move(pictures[taken].decoded);
                decoded.set_value(decodedFor(pictures[taken].full, alpha));
            }
        }
        /// Those not yet begun are left undecoded.
        void cancel() { next = pictures.size(); }

        std::vector<Picture> pictures;
        Alpha alpha = Alpha::Straight;
        std::atomic<size_t> next = 0;
    };

    ~AheadDecodes() { stop(); }

    /// Waits for the pictures that are being decoded, and forgets them all.
    void stop() {
        for (const auto& batch : batches) batch->cancel();
        threads.clear();
        batches.clear();
        // The pictures that were not begun have broken their promises.
        decoding.clear();
    }

    std::map<std::string, std::future<std::optional<Image>>> decoding;
    std::vector<std::shared_ptr<Batch>> batches;
    /// Each takes the batch's next picture until none is left: those not begun when they are let go are forgotten.
    std::vector<WorkAside<bool>> threads;
};

struct TextureCache::Request {
    void start() {
        if (!needsDecoding || decoding.valid() || aside) return;
        aside.emplace([full = full, alpha = alpha] { return decodedFor(full, alpha); });
    }
    bool isReady() const {
        if (!needsDecoding) return true;
        if (aside) return aside->isDone();
        return decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    bool isDecoded() const { return decoding.valid() || aside; }
    std::optional<Image> decoded() {
        if (aside) return aside->get();
        try {
            return decoding.get();
        } catch (const std::future_error& error) {
            if (error.code() != std::future_errc::broken_promise) throw;
            // Its decoding ahead was stopped before it began.
            return decodedFor(full, alpha);
        }
    }

    TextureRef texture;
    /// The picture's file, resolved as it is asked for: another pack may be set before it is decoded.
    std::string full;
    Loaded onLoaded;
    /// The drawer's, so that its thread is spared the premultiplying.
    Alpha alpha = Alpha::Straight;
    bool needsDecoding = false;
    /// Decoded ahead, or on a kept thread.
    std::future<std::optional<Image>> decoding;
    std::optional<WorkAside<std::optional<Image>>> aside;
};

/// Textures that a drawer is to hold before `ready` is called; those that need it are decoded on other threads.
struct TextureCache::Drawable {
    struct Decoding {
        DrawnTexture drawn;
        WorkAside<std::optional<Image>> pixels;
    };

    std::vector<DrawnTexture> textures;
    std::vector<Decoding> decodings;
    std::function<void()> ready;
};

TextureCache& textures() {
    static TextureCache cache;
    return cache;
}

TextureCache::TextureCache() : ahead_(std::make_unique<AheadDecodes>()) {
    // The kept threads are made first, so that they end after the cache: its end stops what it decodes ahead before
    // they wait for the jobs under way, which would otherwise decode every picture that is left.
    aside::threadsKept();
}
TextureCache::~TextureCache() = default;

TextureRef TextureCache::load(const std::string& path, std::optional<Size> measured) {
    if (TextureRef known = find(path)) return known;
    TextureRef texture = measured ? std::make_shared<Texture>(path, *measured) : Texture::open(path);
    if (!texture) return nullptr;
    textures_[path] = texture;
    if (auto ahead = ahead_->decoding.extract(files::fullPath(path))) texture->supply(ahead.mapped().get());
    return texture;
}

void TextureCache::loadAsync(const std::string& path, Loaded onLoaded, Decode decode) {
    const bool known = textures_.contains(path);
    std::string full = files::fullPath(path);
    auto ahead = ahead_->decoding.extract(full);
    Request request{
        .texture = load(path), .full = std::move(full), .onLoaded = std::move(onLoaded), .alpha = drawer_.alpha};
    if (ahead && request.texture) {
        request.needsDecoding = true;
        request.decoding = std::move(ahead.mapped());
    } else {
        request.needsDecoding = request.texture && !known && preloader_ && decode == Decode::BeforeReporting;
    }
    requests_.push_back(std::move(request));
    if (requests_.size() <= kMostDecodedAtOnce) requests_.back().start();
}

void TextureCache::decodeAhead(const std::vector<std::string>& paths, Alpha alpha) {
    auto batch = std::make_shared<AheadDecodes::Batch>();
    batch->alpha = alpha;
    for (const std::string& path : paths) {
        std::string full = files::fullPath(path);
        if (textures_.contains(path) || ahead_->decoding.contains(full)) continue;
        std::error_code unknown;
        const std::uintmax_t bytes = std::filesystem::file_size(full, unknown);
        batch->pictures.push_back({.full = std::move(full), .bytes = unknown ? 0 : bytes});
    }
    std::ranges::stable_sort(batch->pictures, std::ranges::greater{}, &AheadDecodes::Batch::Picture::bytes);
    for (AheadDecodes::Batch::Picture& picture : batch->pictures) {
        ahead_->decoding[picture.full] = picture.decoded.get_future();
    }
    const unsigned threads = std::min<unsigned>(kMostDecodedAhead, static_cast<unsigned>(batch->pictures.size()));
    for (unsigned thread = 0; thread < threads; ++thread) {
        ahead_->threads.emplace_back([batch] {
            batch->decodeTheRest();
            // The decoders keep a message for each thread that met a broken picture, until asked to free it.
            SDL_TLSCleanup();
            return true;
        });
    }
    ahead_->batches.push_back(std::move(batch));
}

TextureRef TextureCache::find(const std::string& path) const {
    const auto found = textures_.find(path);
    return found == textures_.end() ? nullptr : found->second;
}

void TextureCache::removeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::whenDrawable(const std::vector<DrawnTexture>& textures, std::function<void()> ready) {
    Drawable drawable{.ready = std::move(ready)};
    for (const DrawnTexture& drawn : textures) {
        Texture* texture = drawn.texture.get();
        // A texture made in memory keeps its pixels here, and is uploaded as it changes.
        if (!texture || texture->path().empty() || !drawer_.holds || drawer_.holds(*texture, drawn.copy)) continue;
        drawable.textures.push_back(drawn);
        if (drawer_.has && drawer_.has(*texture, drawn.copy)) continue;
        if (!drawn.copy.grey && texture->isDecoded()) {
            drawer_.take(*texture, drawn.copy, texture->takeImage());
        } else if (!isBeingDecoded(drawn)) {
            drawable.decodings.push_back({drawn, WorkAside<std::optional<Image>>(
                                                     [full = files::fullPath(texture->path()), alpha = drawer_.alpha,
                                                      copy = drawn.copy] { return decodedFor(full, alpha, copy); })});
        }
    }
    if (drawable.textures.empty()) return drawable.ready();
    drawables_.push_back(std::move(drawable));
}

void TextureCache::drawAhead(const std::vector<TextureRef>& pictures) {
    std::vector<DrawnTexture> drawn;
    for (const TextureRef& picture : pictures) drawn.push_back({picture});
    whenDrawable(drawn, [] {});
}

bool TextureCache::isBeingDecoded(const DrawnTexture& drawn) const {
    return std::ranges::any_of(drawables_, [&drawn](const Drawable& drawable) {
        return std::ranges::any_of(drawable.decodings,
                                   [&drawn](const Drawable::Decoding& decoding) { return decoding.drawn == drawn; });
    });
}

void TextureCache::deliverDrawables() {
    for (auto drawable = drawables_.begin(); drawable != drawables_.end();) {
        std::erase_if(drawable->decodings, [this](Drawable::Decoding& decoding) {
            if (!decoding.pixels.isDone()) return false;
            std::optional<Image> pixels = decoding.pixels.get();
            Texture& texture = *decoding.drawn.texture;
            const Copy& copy = decoding.drawn.copy;
            // Drawn meanwhile, it was decoded then.
            if (drawer_.holds && drawer_.holds(texture, copy)) return true;
            if (!drawer_.take) {
                if (!copy.grey && !texture.isDecoded()) texture.supply(std::move(pixels));
                return true;
            }
            // A grey copy's pixels are its own, and the texture's stay for its colours; a colour copy takes the
            // texture's own pixels if it has them, or these.
            drawer_.take(texture, copy,
                         copy.grey || !texture.isDecoded() ? orClearPixel(std::move(pixels), texture.path())
                                                           : texture.takeImage());
            return true;
        });
        const bool held =
            drawable->decodings.empty() && std::ranges::all_of(drawable->textures, [this](const DrawnTexture& drawn) {
                return !drawer_.holds || drawer_.holds(*drawn.texture, drawn.copy);
            });
        if (!held) {
            ++drawable;
            continue;
        }
        // What it calls may ask for more.
        const std::function<void()> ready = std::move(drawable->ready);
        drawable = drawables_.erase(drawable);
        ready();
    }
}

void TextureCache::deliverLoaded() {
    deliverDrawables();
    // What a callback asks for waits for the next frame.
    for (size_t due = requests_.size(); due > 0 && !requests_.empty() && requests_.front().isReady(); --due) {
        Request request = std::move(requests_.front());
        requests_.pop_front();
        if (requests_.size() >= kMostDecodedAtOnce) std::next(requests_.begin(), kMostDecodedAtOnce - 1)->start();
        if (request.isDecoded()) {
            request.texture->supply(request.decoded());
            if (preloader_) preloader_(*request.texture);
        }
        request.onLoaded(request.texture);
    }
}

bool TextureCache::hasLoadsUnderway() const {
    return !requests_.empty() || !ahead_->decoding.empty() || !drawables_.empty();
}

void TextureCache::removeAll() {
    drawables_.clear();
    textures_.clear();
    ahead_->stop();
}

void TextureCache::cancelLoads() {
    drawables_.clear();
    requests_.clear();
    ahead_->stop();
}

}  // namespace engine
