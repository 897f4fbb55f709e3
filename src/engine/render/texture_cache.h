// The textures in use, by path. Evicting one never takes it from a sprite that shows it.
#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

struct AheadDecodes;

class TextureCache {
public:
    /// Gets null when the load has failed.
    using Loaded = std::function<void(const TextureRef&)>;

    TextureCache();
    ~TextureCache();

    /// Null, and reported, when the picture is missing. With its size measured already, the file is not opened to
    /// measure it again.
    TextureRef load(const std::string& path, std::optional<Size> measured = std::nullopt);
    /// With a preloader, whether an asynchronous load decodes the picture before it is reported, or leaves it to be
    /// decoded when it is first drawn, as a texture that is loaded at once is.
    enum class Decode { BeforeReporting, WhenFirstDrawn };

    /// Calls back on the main thread on a later frame, in the order asked.
    void loadAsync(const std::string& path, Loaded onLoaded, Decode decode = Decode::BeforeReporting);
    /// Starts decoding pictures on a few threads, the largest first, for loads of them that are to come: at the
    /// launch, while the window opens. A load of one of them takes its pixels when they are ready. Pictures that are
    /// loaded already are left out. A painter that draws premultiplied pixels is spared the work on its own thread.
    void decodeAhead(const std::vector<std::string>& paths, Alpha alpha = Alpha::Straight);
    TextureRef find(const std::string& path) const;
    void add(const std::string& name, TextureRef texture) { textures_[name] = std::move(texture); }
    void remove(const std::string& path) { textures_.erase(path); }
    void removeUnused();
    void removeAll();

    // For the director and the host.
    /// With a preloader, asynchronous loads that decode do so on other threads, and pass through it before they are
    /// reported.
    void setPreloader(std::function<void(Texture&)> preloader) { preloader_ = std::move(preloader); }
    /// A host that draws, of its copy of a texture in colour or of a part in grey: whether it draws it without
    /// decoding or uploading it in the frame that draws it, whether it has its pixels already, held or still uploading
    /// them, and how it takes the copy's pixels decoded elsewhere, in the form that it draws, to make it so.
    struct Drawer {
        std::function<bool(const Texture&, const Copy&)> holds;
        std::function<bool(const Texture&, const Copy&)> has;
        std::function<void(Texture&, const Copy&, Image pixels)> take;
        Alpha alpha = Alpha::Straight;
    };
    void setDrawer(Drawer drawer) { drawer_ = std::move(drawer); }
    /// Calls `ready` once the drawer can draw every one of these textures as they are drawn, in colour or in grey,
    /// without decoding or uploading them then: at once without a drawer or when it holds them all, otherwise in a
    /// later frame, once those still to be decoded have been decoded on other threads and the drawer has taken them.
    /// A copy that the drawer has already, or that is being decoded for it, is not decoded again; a grey one is always
    /// decoded from the file, so that the texture's own pixels stay for its colours, and holds only its part.
    void whenDrawable(const std::vector<DrawnTexture>& textures, std::function<void()> ready);
    /// Has the drawer take the pictures in their colours over the frames that follow, decoded on other threads, unless
    /// it has them already: for a screen that will draw them soon, whose frames then decode none of them. Without a
    /// drawer nothing is decoded.
    void drawAhead(const std::vector<TextureRef>& pictures);
    void deliverLoaded();
    /// While a load is still to be reported, or a picture decoded ahead is still to be loaded.
    bool hasLoadsUnderway() const;
    void cancelLoads();

private:
    struct Request;
    struct Drawable;

    std::map<std::string, TextureRef> textures_;
    void deliverDrawables();
    bool isBeingDecoded(const DrawnTexture& drawn) const;

    std::list<Request> requests_;
    std::unique_ptr<AheadDecodes> ahead_;
    std::function<void(Texture&)> preloader_;
    Drawer drawer_;
    std::list<Drawable> drawables_;
};

TextureCache& textures();

}  // namespace engine
