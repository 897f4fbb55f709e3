// A picture that can be drawn with. One from a file is decoded only when it is first shown.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/image.h"

namespace engine {

class Texture;
using TextureRef = std::shared_ptr<Texture>;

class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Null, and reported, when the file is missing or no picture.
    static TextureRef open(const std::string& path);
    static TextureRef of(Image image);

    Texture(std::string path, Size pixels) : path_(std::move(path)), size_(pixels) {}

    /// Empty for a texture made in memory.
    const std::string& path() const { return path_; }
    Size pixelSize() const { return size_; }

    /// A file that fails to decode is reported and gives a clear picture.
    const Image& image();
    bool isDecoded() const { return image_.has_value(); }
    /// The pixels for changing, at their present size. Only for a texture made in memory.
    Image& edit();
    /// Rises with every edit, so that a painter knows when its copy is stale.
    int revision() const { return revision_; }

    /// Takes the result of decoding the file elsewhere.
    void supply(std::optional<Image> decoded);
    /// Gives up pixels that can be read from the file again, and copies any others.
    Image takeImage();
    /// Frees pixels that can be read from the file again; those made in memory stay.
    void forgetImage();

private:
    std::string path_;
    Size size_;
    std::optional<Image> image_;
    int revision_ = 0;
};

}  // namespace engine
