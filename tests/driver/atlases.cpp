#include "driver/atlases.h"

#include <algorithm>
#include <vector>

#include "engine/render/sprite_frames.h"
#include "engine/scene/director.h"
#include "game/screens/startup/main_loading.h"
#include "game/ui/custom_pop.h"
#include "game/ui/scenes.h"

namespace driver {
namespace {

using engine::Node;

/// Every picture node names the frame that it shows.
void collect(const Node& node, const std::vector<std::string>& decoded, std::set<std::string>& undecoded) {
    // A popup's atlases are decoded as it first shows them.
    if (!node.isVisible() || dynamic_cast<const Custom_Pop*>(&node)) return;
    const engine::Description description = node.describe();
    using Kind = engine::Description::Kind;
    const bool shows = description.kind == Kind::Picture || description.kind == Kind::Button;
    if (shows && engine::spriteFrames().has(description.text)) {
        const engine::TextureRef& texture = engine::spriteFrames().get(description.text).texture;
        if (texture && std::ranges::find(decoded, texture->path()) == decoded.end()) undecoded.insert(texture->path());
    }
    for (const auto& child : node.getChildren()) collect(*child, decoded, undecoded);
}

bool drawsAtOnce(SceneId scene) {
    return scene == SceneId::Hub || std::string_view(ui::sceneTitle(scene)).ends_with("Battle");
}

}  // namespace

std::set<std::string> undecodedAtlasesShown() {
    std::set<std::string> undecoded;
    const auto scene = ui::shownSceneId();
    if (!scene || !drawsAtOnce(*scene)) return undecoded;
    static const std::vector<std::string> decoded = C_MAINLOADING::picturesDecodedWhileLoading();
    collect(*engine::director().shownScene(), decoded, undecoded);
    return undecoded;
}

}  // namespace driver
