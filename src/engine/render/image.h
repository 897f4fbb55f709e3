// Pixels in memory, and their PNG and JPEG files.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"

namespace engine {

enum class Alpha { Straight, Premultiplied };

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
    /// As JPEG when the name ends in ".jpg", otherwise as PNG.
    [[nodiscard]] bool save(const std::string& path) const;
    /// Each colour times its alpha. Once only.
    void premultiply();

    Color& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    Color at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
    bool premultiplied = false;
};

constexpr Color greyOf(Color color) {
    const int level = (color.r * 54 + color.g * 183 + color.b * 19) / 256;
    return {level, level, level, color.a};
}

}  // namespace engine
