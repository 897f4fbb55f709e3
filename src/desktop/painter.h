// Draws a frame's triangles into a window, and keeps the graphics card's copies of the textures.
#pragma once

#include <SDL.h>

#include <chrono>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

namespace desktop {

/// What the graphics side holds of the textures that a painter has made, by kind, in bytes and counts, and what the
/// textures keep of their pixels on this side besides.
struct TextureAccount {
    struct Share {
        std::size_t bytes = 0;
        int count = 0;
        void add(std::size_t more) { bytes += more, ++count; }
    };

    /// The atlases that the start screen decodes for the hub and the battles, which stay for good: those drawn since,
    /// and those not yet drawn. The panels' atlases count among the other pictures.
    Share atlasesDrawn, atlasesNotDrawn;
    /// Other pictures of the pack: drawn within the last second, and drawn before that and kept.
    Share picturesShown, picturesKept;
    /// Textures made in memory, such as the fonts' glyph pages, whose pixels stay here too for their changes.
    Share madeInMemory;
    Share greyCopies;
    /// A file whose picture is on the graphics side more than once, in another texture of the same path: the copies
    /// beyond the first.
    Share sameFileAgain;
    /// Pixels still on this side of textures that are on the graphics side already.
    Share keptAfterUpload;
};

class Painter {
public:
    /// A copy that has not been drawn for two minutes of frames is freed, but for those preloaded: a night of battles
    /// passes through every landscape and monster, hundreds of megabytes in all.
    static constexpr Uint64 kFramesKeptUndrawn = 2 * 60 * 60;

    /// Throws std::runtime_error when the window cannot be drawn to.
    explicit Painter(SDL_Window* window);

    engine::Size outputSize() const;
    /// Where a view lies in the output, in pixels from the top left: as large as fits, and centred.
    engine::Rect placeOf(engine::Size view) const;

    /// Uploads the pixels of the texture's copy in its colours or of a part in grey, decoded elsewhere (a grey copy's
    /// part, grey already), a band of rows after each frame that has been shown, so that no frame waits for all of a
    /// large picture; a frame that draws it before the last band uploads the rest then. It is freed as any other
    /// picture is, once it has not been drawn for a while. A copy whole or on its way already is left as it is.
    void prepare(engine::Texture& texture, const engine::Copy& copy, engine::Image pixels);
    /// As `prepare` with the texture's own pixels, in the same queue; but the copy stays for as long as the texture
    /// does.
    void preload(engine::Texture& texture);
    /// While textures are still being uploaded a band at a time.
    bool hasUploadsUnderway() const { return !prepared_.empty(); }
    /// Whether the graphics side has the pixels of the texture's copy as they are now, whole.
    bool holds(const engine::Texture& texture, const engine::Copy& copy = {}) const;
    /// Whether it holds them, or has them and is uploading them: nothing need decode them for it again.
    bool has(const engine::Texture& texture, const engine::Copy& copy = {}) const;
    /// The form of the pixels that it is best handed.
    engine::Alpha alpha() const { return premultiplies_ ? engine::Alpha::Premultiplied : engine::Alpha::Straight; }
    /// The painter as the texture cache's drawer, for as long as it lives.
    engine::TextureCache::Drawer asDrawer();
    void present(const engine::DrawList& list);
    /// Of the last frame presented: the pictures that it decoded itself to draw them, and what that took.
    struct Decoded {
        int pictures = 0;
        std::chrono::steady_clock::duration took{};
    };
    Decoded decodedInLastFrame() const { return decodedInFrame_; }
    /// Of the textures made in memory, such as the pages of letters, since the launch: the copies uploaded whole for
    /// the first time, and of the longest of those uploads, what it took and the memory's pages that it touched for the
    /// first time.
    struct FirstUploads {
        int count = 0;
        std::chrono::steady_clock::duration longest{};
        long faults = 0;
    };
    FirstUploads firstUploadsMadeInMemory() const { return firstUploads_; }
    TextureAccount account() const;
    /// After the graphics device was lost.
    void forgetTextures() { uploads_.clear(); }

private:
    struct Upload {
        std::weak_ptr<engine::Texture> source;
        std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> copy{nullptr, &SDL_DestroyTexture};
        int revision = 0;
        Uint64 lastDrawn = 0;
        bool preloaded = false;
        bool drawn = false;
        /// The copy holds the texture's own pixels as they are, white throughout, as a page of letters is: drawn
        /// straight, with its alpha alone, they blend as the same white premultiplied does, and white is its own grey,
        /// so that they need no pass over them, and go up from where they lie.
        bool white = false;
        /// Of a texture uploaded a band at a time, the pixels and the rows still to go.
        std::optional<engine::Image> rest;
        int nextRow = 0;
    };

    Upload& upload(engine::Texture& texture, const engine::Copy& copy);
    /// The pixels of a copy that a frame draws before they were prepared, in the form that the copy takes: the
    /// texture's own, or a grey copy's part, from the colour copy where there is one, else read from its file. What it
    /// decodes counts in the frame's figure.
    engine::Image pixelsToUpload(engine::Texture& texture, const engine::Copy& copy);
    /// The pixels of `part` of the texture (empty for all of it) in the form of its colour copy, read from that copy
    /// where the window has made it, from its pixels still to go up or from the graphics side: far less than decoding
    /// an atlas to grey a button of it, in the frame that greys it. Nothing where there is no such copy.
    std::optional<engine::Image> partInColours(const engine::Texture& texture, const engine::PixelBox& part);
    /// Pixels for a copy, in the form that it takes; those of a grey copy of a texture made in memory, given in their
    /// colours, are turned grey too.
    engine::Image inItsForm(engine::Image pixels, const engine::Texture& texture, const engine::Copy& copy) const;
    void freeUnusedUploads();
    void uploadNextBand();
    /// Makes the copy, of the size of the pixels, when there is none.
    void makeCopy(Upload& known, const engine::Image& image);
    void uploadRows(Upload& known, int rows);
    /// Of a texture made in memory: all of the copy's pixels, as they are when they are white or in the copy's form
    /// already. Those that may be white are looked at; those known not to be, premultiplied or just seen coloured, are
    /// not.
    void uploadMadeInMemory(Upload& known, engine::Texture& texture, const engine::Copy& copy, bool mayBeWhite);
    /// Whether such pixels are in the form that the copy takes already.
    bool isInDrawnForm(const engine::Image& pixels, bool grey) const;
    /// Of a texture made in memory and edited since its copy was made: the rows that changed, in the copy's form; a
    /// grey copy of a part, which is small, whole.
    void uploadChangedRows(Upload& known, engine::Texture& texture, const engine::Copy& copy);
    void noteFirstUpload(std::chrono::steady_clock::duration took, long faults);
    void draw(const engine::DrawList& list, const engine::DrawList::Batch& batch, const engine::Transform& toScreen);
    void setSampling(SDL_Texture* texture, engine::Sampling sampling);
    /// Of a copy whose pixels are premultiplied, unless it is drawn straight; a renderer that cannot blend them draws
    /// every copy straight.
    SDL_BlendMode blendMode(engine::Blend blend, bool straight) const;
    static engine::Color premultiplied(engine::Color color);

    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_;
    /// By texture, and which copy of it: its colours, or the grey one of a part.
    std::map<std::pair<const engine::Texture*, engine::Copy>, Upload> uploads_;
    /// The copies to upload a band at a time, in turn: by texture, and which copy of it.
    std::deque<std::pair<std::weak_ptr<engine::Texture>, engine::Copy>> prepared_;
    std::vector<SDL_Vertex> vertices_;
    Uint64 frame_ = 0;
    Decoded decodedInFrame_;
    FirstUploads firstUploads_;
    /// Premultiplied alpha keeps dark fringes off scaled pictures; SDL's software renderer cannot blend it.
    bool premultiplies_ = true;
};

}  // namespace desktop
