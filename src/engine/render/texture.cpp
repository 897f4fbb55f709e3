/*
 * Holds a picture's pixels, decoded on demand, and notes which rows the edits touched. Opening a
 * file only measures it; the pixels come on first use, or are supplied from a decode done
 * elsewhere. An empty path marks a texture made in memory, whose pixels have no file to come back
 * from, so taking them copies and forgetting leaves them.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

#include "engine/host/log.h"

namespace engine {

Image inDrawnForm(Image pixels, Alpha alpha, bool grey) {
    const bool premultiplies = alpha == Alpha::Premultiplied;
    if (grey && premultiplies) {
        pixels.turnGreyAndPremultiply();
    } else if (grey) {
        pixels.turnGrey();
    } else if (premultiplies) {
        pixels.premultiply();
    }
    return pixels;
}

std::optional<Image> decodedFor(const std::string& path, Alpha alpha, const Copy& copy) {
    std::optional<Image> image = Image::load(path);
    if (!image) return image;
    // The part before the pass over the pixels, so that a grey button's pass is over its own.
    if (!copy.part.isEmpty()) image = image->cropped(copy.part);
    return inDrawnForm(std::move(*image), alpha, copy.grey);
}

TextureRef Texture::open(const std::string& path) {
    if (const auto size = Image::measure(path)) return std::make_shared<Texture>(path, *size);
    reportMissing("picture", path);
    return nullptr;
}

TextureRef Texture::of(Image image) {
    auto texture = std::make_shared<Texture>("", Size{image.width, image.height});
    texture->supply(std::move(image));
    return texture;
}

const Image& Texture::image() {
    // Supplying puts in a clear pixel when decoding fails, so there is a value to return and the
    // file is not tried again on every call.
    if (!image_) supply(Image::load(path_));
    return *image_;
}

Image& Texture::edit() {
    return edit({0, image_->height});
}

Image& Texture::edit(Rows changed) {
    ++revision_;
    rowRevisions_.resize(static_cast<std::size_t>(image_->height));
    const int first = std::clamp(changed.first, 0, image_->height);
    // Rows beyond the picture are cut off: at height 10, first 8 and count 5 mark rows 8 and 9.
    const int end = std::clamp(changed.first + changed.count, first, image_->height);
    std::fill(rowRevisions_.begin() + first, rowRevisions_.begin() + end, revision_);
    return *image_;
}

Texture::Rows Texture::changedSince(int revision) const {
    if (revision >= revision_) return {};
    const auto newer = [revision](int row) { return row > revision; };
    const auto first = std::ranges::find_if(rowRevisions_, newer);
    if (first == rowRevisions_.end()) return {};
    // One span takes in the unchanged rows between: edits to rows 2 and 7 give first 2, count 6.
    const auto end = std::ranges::find_if(rowRevisions_.rbegin(), rowRevisions_.rend(), newer).base();
    return {static_cast<int>(first - rowRevisions_.begin()), static_cast<int>(end - first)};
}

Image orClearPixel(std::optional<Image> decoded, const std::string& path) {
    if (decoded) return std::move(*decoded);
    reportMissing("picture", path);
    return {1, 1, kBlack.withAlpha(0)};
}

void Texture::supply(std::optional<Image> decoded) {
    image_ = orClearPixel(std::move(decoded), path_);
}

Image Texture::takeImage() {
    const Image& pixels = image();
    if (path_.empty()) return pixels;
    // Leaves the texture undecoded, so asking for its image later reads the file again unless
    // pixels are supplied first.
    return *std::exchange(image_, std::nullopt);
}

void Texture::forgetImage() {
    if (!path_.empty()) image_.reset();
}

}  // namespace engine
