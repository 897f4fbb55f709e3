#include "driver/atlases.h"

#include <algorithm>
#include <vector>

#include "engine/render/pictures_shown.h"
#include "engine/scene/director.h"
#include "game/screens/startup/main_loading.h"
#include "game/ui/custom_pop.h"
#include "game/ui/scenes.h"

namespace driver {
namespace {

bool drawsAtOnce(SceneId scene) {
    return scene == SceneId::Hub || std::string_view(ui::sceneTitle(scene)).ends_with("Battle");
}

}  // namespace

std::set<std::string> undecodedAtlasesShown() {
    std::set<std::string> undecoded;
    const auto scene = ui::shownSceneId();
    if (!scene || !drawsAtOnce(*scene)) return undecoded;
    static const std::vector<std::string> atlases = C_MAINLOADING::filesShown();
    static const std::vector<std::string> decoded = C_MAINLOADING::picturesDecodedWhileLoading();
    // A popup's atlases are decoded as it first shows them.
    const auto isPopup = [](const engine::Node& node) { return dynamic_cast<const Custom_Pop*>(&node) != nullptr; };
    for (const engine::TextureRef& texture : engine::picturesShown(*engine::director().shownScene(), isPopup)) {
        const std::string& path = texture->path();
        if (std::ranges::find(atlases, path) != atlases.end() && std::ranges::find(decoded, path) == decoded.end()) {
            undecoded.insert(path);
        }
    }
    return undecoded;
}

}  // namespace driver
