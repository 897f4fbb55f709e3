#include "engine/render/texture.h"

#include <utility>

#include "engine/host/log.h"

namespace engine {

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
    if (!image_) supply(Image::load(path_));
    return *image_;
}

Image& Texture::edit() {
    ++revision_;
    return *image_;
}

void Texture::supply(std::optional<Image> decoded) {
    if (!decoded) reportMissing("picture", path_);
    image_ = decoded ? std::move(*decoded) : Image(1, 1, kBlack.withAlpha(0));
}

Image Texture::takeImage() {
    const Image& pixels = image();
    if (path_.empty()) return pixels;
    return *std::exchange(image_, std::nullopt);
}

void Texture::forgetImage() {
    if (!path_.empty()) image_.reset();
}

}  // namespace engine
