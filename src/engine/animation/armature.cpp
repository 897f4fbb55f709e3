/*
 * Plays and paints a figure of bones from data that the store owns and that must outlive its use
 * here. play() chooses an animation and resets the clock, the scheduled advance() moves the clock
 * and switches pictures, and paint() works out the poses from the clock, parents first, and draws
 * by depth. An unregistered name leaves data_ null and the figure without bones. playing_ is set
 * only once the data and the index have been checked, so 0 or more means that both are good.
 */
#include "engine/animation/armature.h"

#include <algorithm>
#include <cmath>

#include "engine/host/log.h"
#include "engine/render/sprite_frames.h"

namespace engine {
namespace {

using BonePoint = ArmatureData::Pose;
using BoneKey = ArmatureData::Key;

// Rotation is mixed as a plain number, not the shorter way round: from 350 to 10 it passes through
// 180.
BonePoint mixBonePoints(const BonePoint& from, const BonePoint& to, float share) {
    return {from.position + (to.position - from.position) * share, std::lerp(from.rotation, to.rotation, share),
            from.scale + (to.scale - from.scale) * share};
}

/// The keyed change at that frame: the keys on either side, mixed; the last holds.
BonePoint offsetAt(const std::vector<BoneKey>& keys, float frame) {
    // Needs keys that are not empty, which poseOf() checks, and sorted, which the store sees to.
    // `after` is the first key strictly later than `frame`, so the divisor below is above zero
    // even where keys share a frame. With keys at 0, 10 and 20, frame 15 mixes the last two by
    // half. Before the first key, the first one's offset holds.
    const auto after = std::ranges::upper_bound(keys, frame, {}, [](const BoneKey& key) { return float(key.frame); });
    if (after == keys.begin()) return keys.front().offset;
    if (after == keys.end()) return keys.back().offset;
    const BoneKey& before = *std::prev(after);
    return mixBonePoints(before.offset, after->offset, (frame - before.frame) / float(after->frame - before.frame));
}

/// The display of the last key at or before that frame, if one names it.
std::optional<int> displayAt(const std::vector<BoneKey>& keys, float frame) {
    std::optional<int> display;
    for (const BoneKey& key : keys) {
        if (key.frame > frame) break;
        // A key that names no display leaves the earlier one in force.
        if (key.display) display = key.display;
    }
    return display;
}

}  // namespace

Armature* Armature::create(const std::string& name) {
    return make<Armature>(armatures().find(name), name);
}

Armature::Armature(const ArmatureData* data, std::string name) : data_(data), name_(std::move(name)) {
    if (!data_) return;
    for (const auto& bone : data_->bones) {
        BoneState state{.display = bone.display};
        for (const auto& frame : bone.displays) {
            state.displays.push_back(spriteFrames().get(frame));
            state.sampling.push_back(Sampling::Smooth);
        }
        // bones_ runs parallel to data_->bones: one index serves both, here and in all that
        // follows.
        bones_.push_back(std::move(state));
    }
}

int Armature::animationCount() const {
    return data_ ? static_cast<int>(data_->animations.size()) : 0;
}

void Armature::play(int index, int loop) {
    if (!data_) return;
    if (index < 0 || index >= animationCount()) {
        reportMissing("animation", std::to_string(index) + " of " + name_);
        // playing_ keeps its old value, so the figure holds the pose it had.
        return stop();
    }
    playing_ = index;
    running_ = true;
    time_ = 0;
    loop_ = loop == kAsTheDataSay ? data_->animations[index].loop : loop != 0;
    // A key's display holds from its frame on, as if the bone had always shown it.
    for (const auto& [bone, keys] : data_->animations[index].keys) {
        // Done here and not left to advance(), so that a paint before the next advance shows the
        // right pictures. Bones whose keys name no display keep the one they had, even from
        // another animation.
        if (const auto display = displayAt(keys, 0)) bones_[bone].display = *display;
    }
}

void Armature::stop() {
    running_ = false;
}

bool Armature::isComplete() const {
    if (!running_ || playing_ < 0) return true;
    // advance() caps a one-shot's time at exactly `frames`, so this is reached; a loop does not
    // complete until it is stopped.
    return !loop_ && time_ >= data_->animations[playing_].frames;
}

std::optional<size_t> Armature::boneIndex(const std::string& bone) const {
    if (!data_) return std::nullopt;
    const auto index = data_->findBone(bone);
    if (!index) reportMissing("bone", bone + " of " + name_);
    return index;
}

bool Armature::hasBone(const std::string& bone) const {
    // Asks the data directly, because boneIndex() would report a bone that is merely being asked
    // after.
    return data_ && data_->findBone(bone).has_value();
}

void Armature::addDisplay(const std::string& bone, const std::string& frame, int index, Sampling sampling) {
    const auto found = boneIndex(bone);
    if (!found || index < 0) return;
    BoneState& state = bones_[*found];
    // Both lists grow together, since paint() reads them by the same index. Adding at 4 to a bone
    // with two pictures makes five places, with default frames at 2 and 3.
    if (state.displays.size() <= size_t(index)) {
        state.displays.resize(index + 1);
        state.sampling.resize(index + 1, Sampling::Smooth);
    }
    state.displays[index] = spriteFrames().get(frame);
    state.sampling[index] = sampling;
}

void Armature::changeDisplay(const std::string& bone, int index) {
    const auto found = boneIndex(bone);
    if (!found) return;
    // The size is cast to int because -1 compared as unsigned would look too large. If the running
    // animation names displays for this bone, its next advance overrides the choice.
    if (index >= static_cast<int>(bones_[*found].displays.size())) {
        return reportMissing("display", std::to_string(index) + " of " + bone + " in " + name_);
    }
    bones_[*found].display = index;
}

int Armature::getDisplay(const std::string& bone) const {
    const auto found = boneIndex(bone);
    return found ? bones_[*found].display : -1;
}

void Armature::setBoneOpacity(const std::string& bone, int opacity) {
    if (const auto found = boneIndex(bone)) bones_[*found].opacity = std::clamp(opacity, 0, 255);
}

int Armature::getBoneOpacity(const std::string& bone) const {
    const auto found = boneIndex(bone);
    return found ? bones_[*found].opacity : 0;
}

// Places and turns add to the setup pose, while scales multiply it, so a key's scale of 1 changes
// nothing. A setup of x 10 and scale 2 under a key of x 5 and scale 0.5 gives x 15 and scale 1.
BonePoint Armature::poseOf(size_t bone) const {
    BonePoint pose = data_->bones[bone].setup;
    if (playing_ < 0) return pose;
    const auto& keys = data_->animations[playing_].keys;
    const auto keyed = keys.find(bone);
    if (keyed == keys.end() || keyed->second.empty()) return pose;
    const BonePoint offset = offsetAt(keyed->second, time_);
    return {pose.position + offset.position,
            pose.rotation + offset.rotation,
            {pose.scale.x * offset.scale.x, pose.scale.y * offset.scale.y}};
}

void Armature::advance(float dt) {
    if (!running_ || playing_ < 0) return;
    const auto& animation = data_->animations[playing_];
    const float frames = static_cast<float>(animation.frames);
    time_ += dt * speed_ * ArmatureData::kFramesPerSecond;
    // A loop of 24 frames goes from 23.5 by one frame to 0.5, while a one-shot stays at 24. The
    // store makes `frames` at least 1, so fmod does not divide by zero.
    time_ = loop_ ? std::fmod(time_, frames) : std::min(time_, frames);
    for (const auto& [bone, keys] : animation.keys) {
        if (const auto display = displayAt(keys, time_)) bones_[bone].display = *display;
    }
}

void Armature::paint(DrawList& list, const Appearance& look) {
    if (!data_) return;
    std::vector<Transform> toWorld(data_->bones.size());
    for (size_t i = 0; i < data_->bones.size(); ++i) {
        const BonePoint pose = poseOf(i);
        const auto parent = data_->bones[i].parent;
        // Relies on parents standing before their children in the data, as the store ensures;
        // otherwise the parent's transform would not be worked out yet.
        toWorld[i] =
            (parent ? toWorld[*parent] : look.toWorld) * Transform::of(pose.position, pose.rotation, pose.scale);
    }
    std::vector<size_t> order(data_->bones.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Stable, so bones of equal z keep the data's order; a higher z is painted later, on top.
    std::ranges::stable_sort(order, {}, [this](size_t i) { return data_->bones[i].z; });
    for (const size_t i : order) {
        const BoneState& bone = bones_[i];
        if (bone.display < 0 || bone.display >= static_cast<int>(bone.displays.size()) || bone.opacity == 0) continue;
        const SpriteFrame& frame = bone.displays[bone.display];
        if (!frame.texture) continue;
        Color tint = look.tint;
        // Opacities multiply: 200 with a bone at 128 gives 100. `tint` is a fresh copy for each
        // bone, so one bone's fading does not reach the next.
        tint.a = tint.a * bone.opacity / 255;
        // Shifts the picture by half its size, so that its middle sits on the bone.
        const Transform centred = toWorld[i] * Transform::of(-frame.size.centre(), 0, {1, 1});
        frame.paint(list, {.blend = blend_, .sampling = bone.sampling[bone.display]}, centred, tint, frame.stored);
    }
}

}  // namespace engine
