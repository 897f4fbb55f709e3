// One frame's triangles in drawing order, batched by material. A painter or the screenshot turns it into pixels.
#pragma once

#include <span>
#include <vector>

#include "engine/render/image.h"
#include "engine/scene/geometry.h"

namespace engine {

class Texture;

enum class Blend { Normal, Additive };
/// Whether a scaled picture blends its neighbouring pixels, or keeps their hard edges.
enum class Sampling { Smooth, Nearest };

/// Which of a drawer's copies of a texture a picture is drawn from: the texture whole in its own colours, or in grey
/// the part of it that the picture shows, so that a grey button costs the drawer its own pixels, not its atlas's.
struct Copy {
    auto operator<=>(const Copy&) const = default;

    bool grey = false;
    /// Of a grey copy, the texture's pixels that it holds (`greyPartOf`); empty for all of them.
    PixelBox part;
};

/// Of a picture drawn in grey from the part `uv` of a texture of `pixels` (in shares from its top left), the pixels
/// that its grey copy holds: those, and one more about them, which smooth sampling reads along their edges. Empty where
/// that is the whole texture, so that a picture of a whole file has one grey copy however it is drawn.
PixelBox greyPartOf(Size pixels, Rect uv);

/// Compared on every fan that a frame adds, so it holds nothing that only a grey picture needs: the part of a grey
/// copy goes with its batch (`DrawList::addGreyFan`).
struct Material {
    bool operator==(const Material&) const = default;

    /// Null for plain colour. Its owner must outlive the frame.
    Texture* texture = nullptr;
    Blend blend = Blend::Normal;
    bool grey = false;
    Sampling sampling = Sampling::Smooth;
};

struct Vertex {
    /// In world points.
    Vec2 position;
    Color color;
    /// In shares of the texture, from its top left.
    Vec2 uv;
};

class DrawList {
public:
    struct Batch {
        Copy copy() const { return {.grey = material.grey, .part = material.grey ? greyPart : PixelBox{}}; }

        Material material;
        /// Of a grey batch, the part of the texture that the drawer's grey copy holds; the vertices' coordinates stay
        /// in shares of the whole texture, which a drawer maps into its copy.
        PixelBox greyPart;
        Rect clip;
        size_t firstVertex = 0;
        size_t vertexCount = 0;
        /// The indices count from the batch's first vertex.
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };

    /// Empties the list for a frame that shows `view`.
    void begin(Rect view);

    /// `rect` is in the space that `toWorld` starts from; the origin of `uv` is the top left of the part shown.
    void addQuad(const Material& material, const Transform& toWorld, Rect rect, Rect uv, Color color);
    /// Triangles that share the first vertex: any convex outline, or a sweep about its centre.
    void addFan(const Material& material, std::span<const Vertex> fan);
    /// The same of a grey material, drawn from the grey copy of `part` of its texture (`greyPartOf`); an empty part is
    /// all of it.
    void addGreyFan(const Material& material, PixelBox part, std::span<const Vertex> fan);

    /// Whether anything inside this world box could be seen. Lets a costly node skip its work.
    bool canShow(const Rect& box) const;
    void pushClip(Rect box) { clips_.push_back(clips_.back().intersection(box)); }
    void popClip() { clips_.pop_back(); }
    Rect clip() const { return clips_.back(); }

    Rect view() const { return clips_.front(); }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    bool carriesOn(const Material& material) const {
        return !batches_.empty() && batches_.back().material == material && batches_.back().clip == clips_.back();
    }

    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Batch> batches_;
    std::vector<Rect> clips_{Rect{}};
};

}  // namespace engine
