// Pixels in memory, and their PNG and JPEG files.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/geometry.h"

namespace engine {

enum class Alpha { Straight, Premultiplied };

/// A rectangle of an image's pixels, from its top left.
struct PixelBox {
    auto operator<=>(const PixelBox&) const = default;
    bool isEmpty() const { return width <= 0 || height <= 0; }

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// An image's colours, row after row: in memory of its own, or in the memory that its decoder wrote them to, which
/// saves the largest pictures a copy of many megabytes. A copy has memory of its own.
class Pixels {
public:
    Pixels() = default;
    Pixels(std::size_t count, Color fill) : own_(count, fill), data_(own_.data()), size_(count) {}
    /// Memory that `keeper` frees once no image holds it.
    Pixels(Color* data, std::size_t count, std::shared_ptr<void> keeper)
        : data_(data), size_(count), keeper_(std::move(keeper)) {}
    Pixels(const Pixels& other) : own_(other.begin(), other.end()), data_(own_.data()), size_(other.size_) {}
    Pixels(Pixels&& other) noexcept { *this = std::move(other); }
    Pixels& operator=(const Pixels& other) { return *this = Pixels(other); }
    Pixels& operator=(Pixels&& other) noexcept {
        own_ = std::move(other.own_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        keeper_ = std::move(other.keeper_);
        return *this;
    }

    Color* data() { return data_; }
    const Color* data() const { return data_; }
    std::size_t size() const { return size_; }
    Color* begin() { return data_; }
    Color* end() { return data_ + size_; }
    const Color* begin() const { return data_; }
    const Color* end() const { return data_ + size_; }
    Color& operator[](std::size_t index) { return data_[index]; }
    Color operator[](std::size_t index) const { return data_[index]; }

private:
    std::vector<Color> own_;
    Color* data_ = nullptr;
    std::size_t size_ = 0;
    std::shared_ptr<void> keeper_;
};

/// Rows from the top; alpha is premultiplied only where `premultiplied` says so.
struct Image {
    Image() = default;
    Image(int w, int h, Color fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}

    /// Safe on any thread.
    static std::optional<Image> load(std::string_view path);
    /// From the content of such a file.
    static std::optional<Image> decode(std::string_view bytes);
    /// The size in pixels, read from the file's header alone.
    static std::optional<Size> measure(std::string_view path);
    /// The same, from a file's first bytes: nothing when its header is not whole in them.
    static std::optional<Size> measure(std::istream& header);
    /// As JPEG when the name ends in ".jpg", otherwise as PNG.
    [[nodiscard]] bool save(const std::string& path) const;
    /// Each colour times its alpha. Once only.
    void premultiply();
    /// Each colour its grey, as a picture drawn in grey shows it: before premultiplying, so that the two agree.
    void turnGrey();
    /// The two in one pass over the pixels, as a grey copy is drawn.
    void turnGreyAndPremultiply();
    /// The pixels of `box` that lie within the image, as an image of their own; a clear pixel where none do.
    Image cropped(PixelBox box) const;

    Color& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    Color at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    Pixels pixels;
    bool premultiplied = false;
};

constexpr Color greyOf(Color color) {
    const int level = (color.r * 54 + color.g * 183 + color.b * 19) / 256;
    return {level, level, level, color.a};
}

inline void Image::turnGrey() {
    for (Color& pixel : pixels) pixel = greyOf(pixel);
}

}  // namespace engine
