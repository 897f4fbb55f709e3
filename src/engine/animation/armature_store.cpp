#include "engine/animation/armature_store.h"

#include "engine/files/file_system.h"
#include "engine/files/json_file.h"
#include "engine/host/log.h"
#include "engine/render/sprite_frames.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

std::vector<std::string> namesOf(const Json::Value& list) {
    std::vector<std::string> names;
    for (const auto& entry : list) names.push_back(json::text(entry, "name"));
    return names;
}

}  // namespace

ArmatureStore& armatures() {
    static ArmatureStore store;
    return store;
}

void ArmatureStore::add(const std::string& picture, const std::string& sheet, const std::string& description) {
    if (const TextureRef texture = textures().load(picture)) spriteFrames().addAtlas(sheet, texture);
    if (!descriptions_.contains(files::fullPath(description))) readDescription(description);
}

void ArmatureStore::readDescription(const std::string& path) {
    const Json::Value root = json::load(path).value_or(Json::Value());
    if (json::member(root, "armature_data").empty()) return reportMissing("armature", path);
    descriptions_.insert(files::fullPath(path));
    for (const auto& armature : json::member(root, "armature_data")) {
        armatures_[json::text(armature, "name")] = {path, namesOf(json::member(armature, "bone_data"))};
    }
    for (const auto& animations : json::member(root, "animation_data")) {
        const auto found = armatures_.find(json::text(animations, "name"));
        if (found != armatures_.end()) found->second.animations = namesOf(json::member(animations, "mov_data"));
    }
}

const ArmatureData* ArmatureStore::find(const std::string& name) const {
    const auto found = armatures_.find(name);
    if (found != armatures_.end()) return &found->second;
    reportMissing("armature", name);
    return nullptr;
}

}  // namespace engine
