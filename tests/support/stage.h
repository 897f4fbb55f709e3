// An empty running scene of 270 x 480 points with no window, for tests of nodes.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/file_system.h"
#include "engine/host/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite_frames.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/input.h"

/// Inherit from it beside testing::Test, or hold it as a member.
class Stage {
public:
    static constexpr float kFrame = 1.f / 60;

    Stage() {
        engine::setMissingHandler([this](const std::string& what) { missing.push_back(what); });
        engine::director().setFrameSize({540, 960});
        engine::director().setDesignResolution({270, 480}, engine::Fit::Width);
        engine::director().pushScene(engine::Scene::create());
        step();
    }
    ~Stage() {
        engine::director().reset();
        engine::spriteFrames().clear();
        engine::textures().removeAll();
        engine::setMissingHandler({});
    }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    /// Switches to the default pack and adds all its atlases.
    static void usePack() {
        engine::files::setAssetRoot(ZARVOLUN_ASSETS_DIR);
        std::error_code none;
        for (const auto& file : std::filesystem::directory_iterator(engine::files::fullPath("ui/plist"), none)) {
            if (file.path().extension() != ".plist") continue;
            engine::spriteFrames().addAtlas("ui/plist/" + file.path().filename().string());
        }
    }

    static engine::Scene* scene() { return engine::director().getRunningScene(); }
    template <class T>
    static T* add(T* node, int z = 0) {
        scene()->addChild(node, z);
        return node;
    }

    static void step(int frames = 1) {
        while (frames-- > 0) engine::director().runFrame(kFrame);
    }
    static void wait(float seconds) { step(static_cast<int>(std::lround(seconds / kFrame))); }

    static engine::Input& input() { return engine::director().input(); }
    static void tap(engine::Vec2 at) {
        input().touchBegan(at);
        step();
        input().touchEnded(at);
        step();
    }

    static engine::Color colorAt(engine::Vec2 at) {
        const engine::Image image = engine::takeScreenshot();
        const float scale = engine::director().screenScale();
        return image.at(static_cast<int>(at.x * scale), image.height - 1 - static_cast<int>(at.y * scale));
    }
    /// Each corner of what the node and all on it draw, as the frame draws them, wherever they lie.
    static std::vector<engine::Vertex> drawnBy(engine::Node& node) {
        constexpr float kFar = 10000;
        engine::DrawList list;
        list.begin({-kFar, -kFar, 2 * kFar, 2 * kFar});
        node.paintTree(list, {node.getParent()->toWorld(), {}});
        return list.vertices();
    }
    /// Writes NAME.png into the directory that ZARVOLUN_SHOTS names, if it is set.
    static void shot(const std::string& name) {
        const char* folder = std::getenv("ZARVOLUN_SHOTS");
        if (!folder) return;
        const std::string path = std::string(folder) + "/" + name + ".png";
        if (!engine::takeScreenshot().save(path)) engine::logError("cannot write " + path);
    }

    /// What was asked of the pack and is not in it.
    std::vector<std::string> missing;
};
