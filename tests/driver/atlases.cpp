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
    // What the start screen shows and leaves to be decoded in the frame that first draws it.
    static const std::set<std::string> leftUndecoded = [] {
        const std::vector<std::string> decoded = C_MAINLOADING::picturesDecodedWhileLoading();
        std::set<std::string> left;
        for (const std::string& file : C_MAINLOADING::filesShown()) {
            if (std::ranges::find(decoded, file) == decoded.end()) left.insert(file);
        }
        return left;
    }();
    // A popup's atlases are decoded as it first shows them.
    const auto isPopup = [](const engine::Node& node) { return dynamic_cast<const Custom_Pop*>(&node) != nullptr; };
    for (const engine::DrawnTexture& drawn : engine::picturesShown(*engine::director().shownScene(), isPopup)) {
        if (leftUndecoded.contains(drawn.texture->path())) undecoded.insert(drawn.texture->path());
    }
    return undecoded;
}

}  // namespace driver
