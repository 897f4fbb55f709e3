#include "desktop/painter.h"

#include <sys/resource.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/files/writes_in_turn.h"

namespace desktop {

using namespace engine;

namespace {

/// Of a texture uploaded over several frames, what one frame uploads after the frame that makes its copy, which takes
/// longest: the graphics driver takes the memory for the copy then. On the software renderer, 8 MB take 1 to 2 ms.
constexpr std::size_t kBytesUploadedAFrame = 8 << 20;

/// The memory's pages that this thread has touched for the first time, since it began.
long faultsSoFar() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

/// Whether every pixel is white, whatever its alpha, as those of a page of letters are. It stops at the first block
/// that is not: a block of a fixed size is read as fast as a whole page read without stopping.
bool isWhite(const Color* pixels, std::size_t count) {
    constexpr std::size_t kBlock = 1024;
    const auto whiteIn = [](const Color* from, std::size_t many) {
        constexpr auto kColours = std::bit_cast<std::uint32_t>(kWhite.withAlpha(0));
        std::uint32_t all = kColours;
        for (std::size_t index = 0; index < many; ++index) all &= std::bit_cast<std::uint32_t>(from[index]);
        return all == kColours;
    };
    std::size_t begun = 0;
    for (; begun + kBlock <= count; begun += kBlock) {
        if (!whiteIn(pixels + begun, kBlock)) return false;
    }
    return whiteIn(pixels + begun, count - begun);
}

/// Where a point of a texture of `pixels`, in shares of it, lies in a copy of its part `part`, in shares of that.
SDL_FPoint inPart(Vec2 uv, const PixelBox& part, Size pixels) {
    const auto share = [](float at, float length, int from, int partLength) {
        const float inCopy = at * length - static_cast<float>(from);
        float share = inCopy / static_cast<float>(partLength);
        // A renderer that turns the share back into pixels of the copy lands on the pixel that the texture's share
        // named, not on the one before it by a rounding.
        if (share * static_cast<float>(partLength) < inCopy) share = std::nextafter(share, 1.f);
        return std::clamp(share, 0.f, 1.f);
    };
    return {share(uv.x, pixels.width, part.x, part.width), share(uv.y, pixels.height, part.y, part.height)};
}

SDL_Rect snapped(const Rect& pixels) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    const int left = round(pixels.minX());
    const int top = round(pixels.minY());
    return {left, top, round(pixels.maxX()) - left, round(pixels.maxY()) - top};
}

}  // namespace

Painter::Painter(SDL_Window* window)
    : renderer_(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC), &SDL_DestroyRenderer) {
    if (!renderer_) throw std::runtime_error(std::string("cannot draw to the window: ") + SDL_GetError());
    premultiplies_ = SDL_SetRenderDrawBlendMode(renderer_.get(), blendMode(Blend::Normal, false)) == 0;
}

Size Painter::outputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

Rect Painter::placeOf(Size view) const {
    const Size output = outputSize();
    const Size shown = view * std::min(output.width / view.width, output.height / view.height);
    const Vec2 margin = output.centre() - shown.centre();
    return {{std::round(margin.x), std::round(margin.y)}, shown};
}

void Painter::preload(Texture& texture) {
    if (!has(texture)) prepare(texture, {}, texture.takeImage());
    uploads_[{&texture, {}}].preloaded = true;
}

bool Painter::holds(const Texture& texture, const Copy& copy) const {
    const auto known = uploads_.find({&texture, copy});
    return known != uploads_.end() && known->second.copy && !known->second.rest &&
           known->second.revision == texture.revision();
}

void Painter::prepare(Texture& texture, const Copy& copy, Image pixels) {
    if (has(texture, copy)) return;
    Upload& known = uploads_[{&texture, copy}];
    known = {.source = texture.weak_from_this(), .lastDrawn = frame_};
    known.rest = inItsForm(std::move(pixels), texture, copy);
    known.revision = texture.revision();
    prepared_.emplace_back(texture.weak_from_this(), copy);
}

bool Painter::has(const Texture& texture, const Copy& copy) const {
    const auto known = uploads_.find({&texture, copy});
    return known != uploads_.end() && !known->second.source.expired() && known->second.revision == texture.revision() &&
           (known->second.copy || known->second.rest);
}

TextureCache::Drawer Painter::asDrawer() {
    return {
        .holds = [this](const Texture& texture, const Copy& copy) { return holds(texture, copy); },
        .has = [this](const Texture& texture, const Copy& copy) { return has(texture, copy); },
        .take = [this](Texture& texture, const Copy& copy, Image pixels) { prepare(texture, copy, std::move(pixels)); },
        .alpha = alpha()};
}

void Painter::uploadNextBand() {
    while (!prepared_.empty()) {
        const std::shared_ptr<Texture> texture = prepared_.front().first.lock();
        const auto known = texture ? uploads_.find({texture.get(), prepared_.front().second}) : uploads_.end();
        if (known == uploads_.end() || !known->second.rest) {
            prepared_.pop_front();
            continue;
        }
        if (!known->second.copy) return makeCopy(known->second, *known->second.rest);
        const std::size_t rowBytes = static_cast<std::size_t>(known->second.rest->width) * sizeof(Color);
        uploadRows(known->second, static_cast<int>(std::max<std::size_t>(1, kBytesUploadedAFrame / rowBytes)));
        if (!known->second.rest) prepared_.pop_front();
        return;
    }
}

void Painter::makeCopy(Upload& known, const Image& image) {
    if (known.copy) return;
    known.copy.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width,
                                       image.height));
    SDL_SetTextureScaleMode(known.copy.get(), SDL_ScaleModeLinear);
}

void Painter::uploadRows(Upload& known, int rows) {
    const Image& image = *known.rest;
    makeCopy(known, image);
    const SDL_Rect band{0, known.nextRow, image.width, std::min(rows, image.height - known.nextRow)};
    SDL_UpdateTexture(known.copy.get(), &band, image.pixels.data() + static_cast<std::size_t>(band.y) * image.width,
                      image.width * static_cast<int>(sizeof(Color)));
    known.nextRow += band.h;
    if (known.nextRow >= image.height) known.rest.reset();
}

void Painter::freeUnusedUploads() {
    std::erase_if(uploads_, [this](const auto& entry) {
        const Upload& known = entry.second;
        return known.source.expired() || (!known.preloaded && frame_ - known.lastDrawn > kFramesKeptUndrawn);
    });
}

void Painter::present(const DrawList& list) {
    ++frame_;
    decodedInFrame_ = {};
    freeUnusedUploads();
    const Rect place = placeOf(list.view().size);
    const float scale = place.size.width / list.view().size.width;
    const Transform toScreen = Transform::of({place.minX(), place.maxY()}, 0, {scale, -scale});

    // Their colours are set as their batches are drawn, in the form of the batch's blending.
    vertices_.clear();
    for (const Vertex& vertex : list.vertices()) {
        const Vec2 at = toScreen.apply(vertex.position);
        vertices_.push_back({{at.x, at.y}, {}, {std::clamp(vertex.uv.x, 0.f, 1.f), std::clamp(vertex.uv.y, 0.f, 1.f)}});
    }

    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    for (const auto& batch : list.batches()) draw(list, batch, toScreen);
    // What the frame shows is on disk before it is shown: its writes went on while it was drawn.
    files::awaitWrites();
    SDL_RenderPresent(renderer_.get());
    uploadNextBand();
}

void Painter::draw(const DrawList& list, const DrawList::Batch& batch, const Transform& toScreen) {
    const SDL_Rect clip = snapped(toScreen.apply(batch.clip));
    if (SDL_RectEmpty(&clip)) return;
    SDL_RenderSetClipRect(renderer_.get(), &clip);

    SDL_Texture* texture = nullptr;
    bool straight = !premultiplies_;
    const Copy copy = batch.copy();
    if (batch.material.texture) {
        Upload& known = upload(*batch.material.texture, copy);
        known.drawn = true;
        texture = known.copy.get();
        if (!texture) return;
        straight = straight || known.white;
        setSampling(texture, batch.material.sampling);
        SDL_SetTextureBlendMode(texture, blendMode(batch.material.blend, straight));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_.get(), blendMode(batch.material.blend, straight));
    }
    for (std::size_t index = batch.firstVertex; index < batch.firstVertex + batch.vertexCount; ++index) {
        const Color color = straight ? list.vertices()[index].color : premultiplied(list.vertices()[index].color);
        vertices_[index].color = {color.r, color.g, color.b, color.a};
        // A grey frame's copy holds its part of the texture alone.
        if (!copy.part.isEmpty()) {
            vertices_[index].tex_coord =
                inPart(list.vertices()[index].uv, copy.part, batch.material.texture->pixelSize());
        }
    }
    // SDL checks every vertex that it is handed, so a batch hands over only its own.
    SDL_RenderGeometry(renderer_.get(), texture, &vertices_[batch.firstVertex], static_cast<int>(batch.vertexCount),
                       &list.indices()[batch.firstIndex], static_cast<int>(batch.indexCount));
}

void Painter::setSampling(SDL_Texture* texture, Sampling sampling) {
    const SDL_ScaleMode wanted = sampling == Sampling::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode present = wanted;
    SDL_GetTextureScaleMode(texture, &present);
    if (present == wanted) return;
    // The mode belongs to the texture, so it would also reach the batches that are still queued.
    SDL_RenderFlush(renderer_.get());
    SDL_SetTextureScaleMode(texture, wanted);
}

Painter::Upload& Painter::upload(Texture& texture, const Copy& copy) {
    Upload& known = uploads_[{&texture, copy}];
    if (known.source.expired()) known = {.source = texture.weak_from_this()};
    known.lastDrawn = frame_;
    if (known.rest && known.revision == texture.revision()) uploadRows(known, known.rest->height);
    if (known.copy && known.revision == texture.revision()) return known;
    if (known.copy && !known.rest && texture.path().empty()) {
        uploadChangedRows(known, texture, copy);
        return known;
    }

    known.rest.reset();
    if (texture.path().empty()) {
        const bool first = !known.copy;
        const auto began = std::chrono::steady_clock::now();
        const long faultsBefore = faultsSoFar();
        uploadMadeInMemory(known, texture, copy, !texture.image().premultiplied);
        if (first) noteFirstUpload(std::chrono::steady_clock::now() - began, faultsSoFar() - faultsBefore);
        return known;
    }
    const Image image = pixelsToUpload(texture, copy);
    makeCopy(known, image);
    SDL_UpdateTexture(known.copy.get(), nullptr, image.pixels.data(), image.width * static_cast<int>(sizeof(Color)));
    known.revision = texture.revision();
    known.white = false;
    return known;
}

void Painter::uploadMadeInMemory(Upload& known, Texture& texture, const Copy& copy, bool mayBeWhite) {
    const std::optional<Image> part =
        copy.part.isEmpty() ? std::nullopt : std::optional(texture.image().cropped(copy.part));
    const Image& own = part ? *part : texture.image();
    known.revision = texture.revision();
    known.white = mayBeWhite && isWhite(own.pixels.data(), own.pixels.size());
    makeCopy(known, own);
    const int pitch = own.width * static_cast<int>(sizeof(Color));
    if (known.white || isInDrawnForm(own, copy.grey)) {
        SDL_UpdateTexture(known.copy.get(), nullptr, own.pixels.data(), pitch);
        return;
    }
    const Image drawn = inItsForm(Image(own), texture, copy);
    SDL_UpdateTexture(known.copy.get(), nullptr, drawn.pixels.data(), pitch);
}

bool Painter::isInDrawnForm(const Image& pixels, bool grey) const {
    return !grey && (pixels.premultiplied || !premultiplies_);
}

void Painter::noteFirstUpload(std::chrono::steady_clock::duration took, long faults) {
    ++firstUploads_.count;
    if (took <= firstUploads_.longest) return;
    firstUploads_.longest = took;
    firstUploads_.faults = faults;
}

void Painter::uploadChangedRows(Upload& known, Texture& texture, const Copy& copy) {
    const Texture::Rows rows = texture.changedSince(known.revision);
    known.revision = texture.revision();
    if (rows.count == 0) return;
    if (!copy.part.isEmpty()) return uploadMadeInMemory(known, texture, copy, !texture.image().premultiplied);
    const Image& whole = texture.image();
    const Color* from = whole.pixels.data() + static_cast<std::size_t>(rows.first) * whole.width;
    const std::size_t count = static_cast<std::size_t>(rows.count) * whole.width;
    // A copy that holds white pixels as they are can take more white ones; one coloured now goes up whole in its form.
    if (known.white && !isWhite(from, count)) return uploadMadeInMemory(known, texture, copy, false);
    const SDL_Rect changed{0, rows.first, whole.width, rows.count};
    if (known.white || isInDrawnForm(whole, copy.grey)) {
        SDL_UpdateTexture(known.copy.get(), &changed, from, whole.width * static_cast<int>(sizeof(Color)));
        return;
    }
    Image band(whole.width, rows.count, kWhite);
    std::copy(from, from + band.pixels.size(), band.pixels.begin());
    band.premultiplied = whole.premultiplied;
    // The rows come in the texture's own colours, whichever copy they are for.
    band = inDrawnForm(std::move(band), alpha(), copy.grey);
    SDL_UpdateTexture(known.copy.get(), &changed, band.pixels.data(), band.width * static_cast<int>(sizeof(Color)));
}

Image Painter::pixelsToUpload(Texture& texture, const Copy& copy) {
    const auto began = std::chrono::steady_clock::now();
    if (copy.grey && !texture.path().empty()) {
        if (std::optional<Image> colours = partInColours(texture, copy.part)) {
            return inDrawnForm(std::move(*colours), alpha(), true);
        }
    }
    // A grey copy is read from the file, so that the texture's pixels stay for its colours.
    const bool fromFile = copy.grey && !texture.path().empty();
    const bool decodes = fromFile || !texture.isDecoded();
    Image image =
        fromFile ? orClearPixel(decodedFor(texture.path(), alpha(), copy), texture.path()) : texture.takeImage();
    image = inItsForm(std::move(image), texture, copy);
    if (decodes) {
        ++decodedInFrame_.pictures;
        decodedInFrame_.took += std::chrono::steady_clock::now() - began;
    }
    return image;
}

std::optional<Image> Painter::partInColours(const Texture& texture, const PixelBox& part) {
    const auto known = uploads_.find({&texture, {}});
    if (known == uploads_.end() || known->second.source.expired() || known->second.revision != texture.revision()) {
        return std::nullopt;
    }
    const Size whole = texture.pixelSize();
    const PixelBox box =
        part.isEmpty() ? PixelBox{0, 0, static_cast<int>(whole.width), static_cast<int>(whole.height)} : part;
    if (known->second.rest) return known->second.rest->cropped(box);
    if (!known->second.copy || !SDL_RenderTargetSupported(renderer_.get())) return std::nullopt;
    const std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> target(
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, box.width, box.height),
        &SDL_DestroyTexture);
    if (!target) return std::nullopt;
    SDL_Texture* colours = known->second.copy.get();
    // The colour copy's own pixels, neither blended nor sampled; the batches that draw it set both again, and those
    // still queued are drawn first, in the way that they were given.
    SDL_RenderFlush(renderer_.get());
    SDL_SetTextureBlendMode(colours, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(colours, SDL_ScaleModeNearest);
    SDL_Texture* const drawnTo = SDL_GetRenderTarget(renderer_.get());
    Image pixels(box.width, box.height, kBlack);
    const SDL_Rect from{box.x, box.y, box.width, box.height};
    const bool read = SDL_SetRenderTarget(renderer_.get(), target.get()) == 0 &&
                      SDL_RenderCopy(renderer_.get(), colours, &from, nullptr) == 0 &&
                      SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.pixels.data(),
                                           box.width * static_cast<int>(sizeof(Color))) == 0;
    SDL_SetRenderTarget(renderer_.get(), drawnTo);
    if (!read) return std::nullopt;
    pixels.premultiplied = premultiplies_;
    return pixels;
}

Image Painter::inItsForm(Image pixels, const Texture& texture, const Copy& copy) const {
    // Pixels premultiplied while they were decoded do not suit a renderer that cannot blend them.
    if (pixels.premultiplied && !premultiplies_) {
        return orClearPixel(decodedFor(texture.path(), alpha(), copy), texture.path());
    }
    // A grey copy of a picture's file was decoded grey; one of a texture made in memory is given its colours.
    return inDrawnForm(std::move(pixels), alpha(), copy.grey && texture.path().empty());
}

TextureAccount Painter::account() const {
    constexpr Uint64 kFramesOfASecond = 60;
    TextureAccount account;
    std::set<std::string> paths;
    for (const auto& [key, known] : uploads_) {
        const std::shared_ptr<Texture> source = known.source.lock();
        int width = 0;
        int height = 0;
        if (!source || !known.copy || SDL_QueryTexture(known.copy.get(), nullptr, nullptr, &width, &height) != 0) {
            continue;
        }
        const std::size_t bytes = static_cast<std::size_t>(width) * height * sizeof(Color);
        if (key.second.grey) {
            account.greyCopies.add(bytes);
        } else if (source->path().empty()) {
            account.madeInMemory.add(bytes);
        } else if (known.preloaded) {
            (known.drawn ? account.atlasesDrawn : account.atlasesNotDrawn).add(bytes);
        } else {
            (frame_ - known.lastDrawn <= kFramesOfASecond ? account.picturesShown : account.picturesKept).add(bytes);
        }
        if (!key.second.grey && !source->path().empty() && !paths.insert(source->path()).second) {
            account.sameFileAgain.add(bytes);
        }
        if (!key.second.grey && source->isDecoded()) {
            account.keptAfterUpload.add(source->image().pixels.size() * sizeof(Color));
        }
    }
    return account;
}

SDL_BlendMode Painter::blendMode(Blend blend, bool straight) const {
    if (!premultiplies_) return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // The window's own alpha is left as it is, either way.
    const auto added = straight ? SDL_BLENDFACTOR_SRC_ALPHA : SDL_BLENDFACTOR_ONE;
    const auto kept = blend == Blend::Additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(added, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDOPERATION_ADD);
}

Color Painter::premultiplied(Color color) {
    return color * Color(color.a, color.a, color.a);
}

}  // namespace desktop
