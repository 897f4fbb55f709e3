// A picture that can be drawn with. One from a file is decoded only when it is first shown.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/image.h"

namespace engine {

class Texture;
using TextureRef = std::shared_ptr<Texture>;

/// A texture as nodes draw it: in its own colours, or in grey, of which a drawer makes a copy of its own.
struct DrawnTexture {
    bool operator==(const DrawnTexture&) const = default;

    TextureRef texture;
    Copy copy;
};

/// Pixels in the form that a drawer's copy of them takes, in grey or in their colours: in one pass over them.
Image inDrawnForm(Image pixels, Alpha alpha, bool grey);
/// A picture's file decoded in the form that a drawer's copy of it takes, of its part. Safe on any thread.
std::optional<Image> decodedFor(const std::string& path, Alpha alpha, const Copy& copy = {});
/// The pixels decoded from the file at `path`; when it failed to decode, reported, a clear pixel.
Image orClearPixel(std::optional<Image> decoded, const std::string& path);

class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Rows of its pixels, from the top: the first and how many.
    struct Rows {
        bool operator==(const Rows&) const = default;

        int first = 0;
        int count = 0;
    };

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
    /// The pixels for changing, at their present size, all of them. Only for a texture made in memory.
    Image& edit();
    /// The same, where only the rows `changed` change: a painter sends only the rows that changed since its copy.
    Image& edit(Rows changed);
    /// Rises with every edit, so that a painter knows when its copy is stale.
    int revision() const { return revision_; }
    /// From the first to the last of the rows that the edits after `revision` changed; none when nothing did.
    Rows changedSince(int revision) const;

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
    /// By row, the revision of its last edit; empty until the first.
    std::vector<int> rowRevisions_;
};

}  // namespace engine
