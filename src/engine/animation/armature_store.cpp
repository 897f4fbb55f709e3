/*
 * Turns armature descriptions in JSON into ArmatureData, registered by name along with their
 * sprite sheets. describe() parses a file into a Described without touching the registry, which
 * lets readAhead() run it aside; file() then enters the result. add() takes up a read made ahead
 * for the same full path, or reads the file there and then. Textures, sheets and the registry are
 * changed only from add(), not from the work set aside.
 */
#include "engine/animation/armature_store.h"

#include <algorithm>
#include <ranges>

#include "engine/files/file_system.h"
#include "engine/files/json_file.h"
#include "engine/files/property_list.h"
#include "engine/host/log.h"
#include "engine/host/work_aside.h"
#include "engine/render/image.h"
#include "engine/render/sprite_frames.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

using json::member;
using json::number;
using json::text;

/// A bone's place, or a key's change to it: x and y, the turn kX in degrees clockwise, the scales cX and cY.
ArmatureData::Pose armaturePoseOf(const Json::Value& entry) {
    // A missing scale counts as 1, since a key's scale multiplies the bone's own.
    return {{number(entry, "x"), number(entry, "y")},
            number(entry, "kX"),
            {number(entry, "cX", 1), number(entry, "cY", 1)}};
}

ArmatureData::Bone boneOf(const Json::Value& entry, const ArmatureData& armature) {
    ArmatureData::Bone bone{.name = text(entry, "name"),
                            .setup = armaturePoseOf(entry),
                            .z = static_cast<int>(number(entry, "z")),
                            .display = static_cast<int>(number(entry, "dI"))};
    const std::string parent = text(entry, "parent");
    if (!parent.empty()) {
        // Only the bones read so far are searched, so a parent must stand before its children in
        // the file. That gives it the smaller index, which Armature::paint() depends on. A parent
        // not found is reported, and the bone then hangs from the figure itself.
        bone.parent = armature.findBone(parent);
        if (!bone.parent) reportMissing("bone", parent + " in " + armature.path);
    }
    for (const auto& display : member(entry, "display_data")) bone.displays.push_back(text(display, "name"));
    return bone;
}

ArmatureData::Animation animationOf(const Json::Value& entry, const ArmatureData& armature) {
    // At least one frame, because Armature::advance() takes a loop's time modulo this number.
    ArmatureData::Animation animation{.name = text(entry, "name"),
                                      .frames = std::max(1, static_cast<int>(number(entry, "dr", 1))),
                                      .loop = member(entry, "lp").asBool()};
    for (const auto& moved : member(entry, "mov_bone_data")) {
        const auto bone = armature.findBone(text(moved, "name"));
        if (!bone) {
            reportMissing("bone", text(moved, "name") + " in " + armature.path);
            continue;
        }
        // Makes the entry even if no frames follow, so a bone's keys may be empty and readers must
        // allow for that. A bone listed twice gathers all its keys in one list.
        auto& keys = animation.keys[*bone];
        for (const auto& frame : member(moved, "frame_data")) {
            ArmatureData::Key key{.frame = static_cast<int>(number(frame, "fi")), .offset = armaturePoseOf(frame)};
            // Left unset when absent: such a key moves the bone but does not change its picture.
            if (frame.isMember("dI")) key.display = static_cast<int>(number(frame, "dI"));
            keys.push_back(key);
        }
        // The searches in the armature need rising frames. Keys on the same frame keep the file's
        // order, so the later one wins.
        std::ranges::stable_sort(keys, {}, &ArmatureData::Key::frame);
    }
    return animation;
}

}  // namespace

/// What a description's file holds, read into armatures on whichever thread reads the file.
struct ArmatureStore::Described {
    bool found = false;
    std::vector<ArmatureData> armatures;
    /// Animations of armatures that the file does not hold: they go to those of the name that are registered.
    std::vector<Json::Value> others;
    std::vector<HeldReports::Report> reports;
};

namespace {

ArmatureStore::Described describe(const std::string& path, const std::optional<Json::Value>& root) {
    // A file that could not be read and one without armatures count alike as not found; file()
    // reports both.
    ArmatureStore::Described described{.found = root && !member(*root, "armature_data").empty()};
    if (!described.found) return described;
    // Collects what goes missing during the parse, for file() to report when the result is
    // registered.
    HeldReports held;
    for (const auto& entry : member(*root, "armature_data")) {
        // Put in the list first and filled in place, so that boneOf() can look up parents among
        // the bones already added.
        ArmatureData& armature =
            described.armatures.emplace_back(ArmatureData{.name = text(entry, "name"), .path = path});
        for (const auto& bone : member(entry, "bone_data")) armature.bones.push_back(boneOf(bone, armature));
    }
    // A second pass, since an animation refers to bones by name and needs its armature complete.
    for (const auto& entry : member(*root, "animation_data")) {
        // The last of the name, which its registration keeps.
        const auto found =
            std::ranges::find(described.armatures | std::views::reverse, text(entry, "name"), &ArmatureData::name);
        if (found == std::ranges::end(described.armatures | std::views::reverse)) {
            described.others.push_back(entry);
            continue;
        }
        for (const auto& animation : member(entry, "mov_data"))
            found->animations.push_back(animationOf(animation, *found));
    }
    described.reports = held.take();
    return described;
}

}  // namespace

// If two bones share a name, the first is found.
std::optional<size_t> ArmatureData::findBone(const std::string& boneName) const {
    for (size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == boneName) return i;
    }
    return std::nullopt;
}

/// The descriptions being read, by full path, each with its picture's size and its sheet if they were named.
struct ArmatureStore::Ahead {
    struct Read {
        /// Full paths, so that the same files however named take what was read, and another pack's do not.
        std::string picture;
        std::optional<Size> pictureSize;
        std::string sheet;
        std::optional<PropertyList> atlas;
        Described described;
    };
    std::map<std::string, WorkAside<Read>> reads;
};

ArmatureStore::ArmatureStore() : ahead_(std::make_unique<Ahead>()) {}
// Waits for the reads under way.
ArmatureStore::~ArmatureStore() = default;

// Pointers that find() gave out end here, so no figure made from them may be used afterwards.
void ArmatureStore::clear() {
    ahead_->reads.clear();
    armatures_.clear();
    descriptions_.clear();
}

ArmatureStore& armatures() {
    static ArmatureStore store;
    return store;
}

void ArmatureStore::add(const std::string& picture, const std::string& sheet, const std::string& description) {
    const std::string full = files::fullPath(description);
    // Takes the read out of the map, so it serves one add(); a later one for the same description
    // takes the other way.
    auto ahead = ahead_->reads.extract(full);
    if (!ahead) {
        // The picture and sheet are loaded even if the description is already registered; only the
        // description is not read twice. Without a texture the sheet is left out, but the
        // armatures are still registered.
        if (const TextureRef texture = textures().load(picture)) spriteFrames().addAtlas(sheet, texture);
        if (!descriptions_.contains(full)) file(description, describe(description, json::load(description)));
        return;
    }
    Ahead::Read read = ahead.mapped().get();
    // The description fits by its key, but the picture and sheet may differ from those named
    // ahead. Each is compared by full path, and what does not match is loaded as if it had not
    // been read.
    const bool sameSheet = read.sheet == files::fullPath(sheet);
    const TextureRef texture =
        textures().load(picture, read.picture == files::fullPath(picture) ? read.pictureSize : std::nullopt);
    if (texture && sameSheet) spriteFrames().addAtlas(sheet, read.atlas, texture);
    if (texture && !sameSheet) spriteFrames().addAtlas(sheet, texture);
    file(description, std::move(read.described));
}

void ArmatureStore::readAhead(const std::string& description, const std::string& picture, const std::string& sheet) {
    const std::string full = files::fullPath(description);
    // Nothing to do for a description that is registered or already being read, so asking again is
    // cheap.
    if (descriptions_.contains(full) || ahead_->reads.contains(full)) return;
    // The paths are the pack's now: another may be set before the read begins.
    ahead_->reads.try_emplace(full, [full, description, picture, sheet, fullPicture = files::fullPath(picture),
                                     fullSheet = files::fullPath(sheet)] {
        // Loads by the full path fixed above, but keeps the name as given, which the reports then
        // show.
        Ahead::Read read{
            .picture = fullPicture, .sheet = fullSheet, .described = describe(description, json::load(full))};
        if (!picture.empty()) read.pictureSize = Image::measure(fullPicture);
        if (!sheet.empty()) read.atlas = PropertyList::load(fullSheet);
        return read;
    });
}

ArmatureStore::ReadAhead ArmatureStore::readingAhead(const std::string& description) const {
    const auto read = ahead_->reads.find(files::fullPath(description));
    // Also the answer once add() has taken the read.
    if (read == ahead_->reads.end()) return ReadAhead::None;
    return read->second.isDone() ? ReadAhead::Over : ReadAhead::UnderWay;
}

void ArmatureStore::file(const std::string& path, Described described) {
    reportAll(described.reports);
    // Returns before the path is noted, so a later add() tries the file again.
    if (!described.found) return reportMissing("armature", path);
    descriptions_.insert(files::fullPath(path));
    // std::move is only a cast, so the name is still whole when it is used as the key; the
    // contents move in the assignment after that. An armature already registered under the name is
    // replaced.
    for (ArmatureData& armature : described.armatures) armatures_[armature.name] = std::move(armature);
    for (const Json::Value& entry : described.others) {
        const auto found = armatures_.find(text(entry, "name"));
        if (found == armatures_.end()) continue;
        for (const auto& animation : member(entry, "mov_data"))
            found->second.animations.push_back(animationOf(animation, found->second));
    }
}

// The result points into the registry: it is not the caller's to delete. An unknown name is
// reported and gives null.
const ArmatureData* ArmatureStore::find(const std::string& name) const {
    const auto found = armatures_.find(name);
    if (found != armatures_.end()) return &found->second;
    reportMissing("armature", name);
    return nullptr;
}

}  // namespace engine
