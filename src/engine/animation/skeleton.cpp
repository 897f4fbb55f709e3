/*
 * Plays animations on a skeleton's bones and slots, and draws the result. Between frames it keeps
 * the tracks with their times and the attachments chosen by hand; each paint builds a Pose from
 * the setup, lets the tracks change it in order of number, and draws the slots. Where two tracks
 * key the same thing, the higher number wins. Tracks and poses point into the shared data, so it
 * must outlive them.
 */
#include "engine/animation/skeleton.h"

#include "engine/animation/skeleton_data.h"
#include "engine/host/log.h"

namespace engine {
namespace {

Vec2 mixPoints(Vec2 from, Vec2 to, float share) {
    return from + (to - from) * share;
}

/// The shorter way round.
float mixAngles(float from, float to, float share) {
    // From 350 to 10 the difference of -340 becomes 20, so halfway is 360 rather than 180.
    return from + std::remainder(to - from, 360.f) * share;
}

Color mixColors(Color from, Color to, float share) {
    const auto mix = [share](float a, float b) {
        // Adding a half rounds to the nearest, as the cast drops the fraction: 11.5 gives 12.
        return static_cast<int>(std::clamp(std::lerp(a, b, share) + 0.5f, 0.f, 255.f));
    };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

/// Worked out afresh for each paint, so a skeleton that is not seen costs only its clock.
class Pose {
public:
    Pose(const SkeletonData& data, const std::map<size_t, std::string>& chosen) : data_(data) {
        bones_.reserve(data.bones.size());
        slots_.reserve(data.slots.size());
        for (const auto& bone : data.bones) bones_.push_back(bone.setup);
        for (const auto& slot : data.slots) slots_.push_back({slot.color, slot.find(slot.setupAttachment)});
        // A choice replaces the setup attachment, but a track that keys the slot still overrides
        // it in apply.
        for (const auto& [slot, name] : chosen) slots_[slot].attachment = data.slots[slot].find(name);
    }

    // Bone keys are combined with the setup, not with what an earlier track left, so tracks
    // replace each other and never add up: with a setup rotation of 30, turns of 10 and then 5
    // give 35. Where a track has no value, the earlier result stays.
    void apply(const SkeletonData::Animation& animation, float time) {
        for (const auto& keyed : animation.bones) {
            const auto& setup = data_.bones[keyed.bone].setup;
            auto& bone = bones_[keyed.bone];
            if (const auto shift = keyed.translate.at(time, mixPoints)) bone.position = setup.position + *shift;
            if (const auto turn = keyed.rotate.at(time, mixAngles)) bone.rotation = setup.rotation + *turn;
            if (const auto scale = keyed.scale.at(time, mixPoints))
                bone.scale = {setup.scale.x * scale->x, setup.scale.y * scale->y};
        }
        for (const auto& keyed : animation.slots) {
            auto& slot = slots_[keyed.slot];
            slot.color = keyed.color.at(time, mixColors).value_or(slot.color);
            // Attachments cannot be blended, so the earlier key's holds until the next key is
            // reached.
            slot.attachment =
                keyed.attachment.at(time, [](auto from, auto, float) { return from; }).value_or(slot.attachment);
        }
    }

    void paint(DrawList& list, const Appearance& look) const {
        std::vector<Transform> toWorld(bones_.size());
        // One pass is enough only if every parent stands before its children in the data: its
        // world transform must be ready when a child reads it.
        for (size_t i = 0; i < bones_.size(); ++i) {
            const auto parent = data_.bones[i].parent;
            toWorld[i] = (parent ? toWorld[*parent] : look.toWorld) * bones_[i].toParent();
        }
        // Slots are added in index order, which is therefore part of the data's meaning and must
        // be kept.
        for (size_t i = 0; i < slots_.size(); ++i) {
            const auto& [color, attachment] = slots_[i];
            if (!attachment || color.a == 0) continue;
            const auto& slot = data_.slots[i];
            attachment->frame.paint(list, {.blend = slot.blend}, toWorld[slot.bone] * attachment->toBone,
                                    look.tint * color * attachment->color, attachment->frame.stored);
        }
    }

private:
    struct Slot {
        Color color;
        const SkeletonData::Attachment* attachment;
    };

    const SkeletonData& data_;
    std::vector<SkeletonData::BonePose> bones_;
    std::vector<Slot> slots_;
};

}  // namespace

struct Skeleton::Track {
    int number = 0;
    /// Empty once the track is cleared.
    std::string name;
    const SkeletonData::Animation* animation = nullptr;
    bool loop = false;
    float time = 0;
};

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

Skeleton::~Skeleton() = default;

Skeleton* Skeleton::create(const std::string& jsonPath, const std::string& atlasPath) {
    return make<Skeleton>(SkeletonData::load(jsonPath, atlasPath));
}

void Skeleton::setAnimation(int track, const std::string& name, bool loop) {
    if (data_->bones.empty()) return;
    const auto found = data_->animations.find(name);
    if (found == data_->animations.end()) return reportMissing("animation", name + " in " + data_->path);
    // A cleared track held its pose only until there was a new one.
    std::erase_if(tracks_, [track](const Track& old) { return old.number == track || old.name.empty(); });
    // Inserting by number keeps the tracks sorted, which paint relies on for precedence. The new
    // track starts at time 0, even if the same animation was already playing there.
    tracks_.insert(std::ranges::upper_bound(tracks_, track, {}, &Track::number), {track, name, &found->second, loop});
}

void Skeleton::clearTrack(int track) {
    const auto found = std::ranges::find(tracks_, track, &Track::number);
    // Only the name goes. The entry stays, so advance stops its clock while paint still applies
    // its last pose, until setAnimation next succeeds on any track.
    if (found != tracks_.end()) found->name.clear();
}

std::string Skeleton::getAnimation(int track) const {
    const auto found = std::ranges::find(tracks_, track, &Track::number);
    return found == tracks_.end() ? "" : found->name;
}

void Skeleton::setAttachment(const std::string& slot, const std::string& attachment) {
    if (data_->bones.empty()) return;
    const auto index = data_->findSlot(slot);
    if (!index || (!attachment.empty() && !data_->slots[*index].find(attachment))) {
        return reportMissing("attachment", slot + "/" + attachment + " in " + data_->path);
    }
    chosen_[*index] = attachment;
}

std::string Skeleton::getAttachment(const std::string& slot) const {
    const auto index = data_->findSlot(slot);
    if (!index) return "";
    // Gives the choice or the setup, not what an animation may be showing at the moment.
    return chosen_.contains(*index) ? chosen_.at(*index) : data_->slots[*index].setupAttachment;
}

void Skeleton::advance(float dt) {
    for (Track& track : tracks_) {
        if (track.name.empty()) continue;
        const float duration = track.animation->duration;
        const float time = track.time + dt * timeScale_;
        // With a duration of 2, a step of 0.3 from 1.9 wraps to 0.2 when looping and otherwise
        // holds at 2. A looping animation of no length takes the second way, as fmod by zero gives
        // NaN.
        track.time = track.loop && duration > 0 ? std::fmod(time, duration) : std::min(time, duration);
    }
}

void Skeleton::paint(DrawList& list, const Appearance& look) {
    const float reach = data_->reach;
    // Tested before the pose is built, so a skeleton out of view skips that work.
    if (!list.canShow(look.toWorld.apply(Rect{-reach, -reach, 2 * reach, 2 * reach}))) return;
    Pose pose(*data_, chosen_);
    // Cleared tracks are applied too, which is what holds their pose.
    for (const Track& track : tracks_) pose.apply(*track.animation, track.time);
    pose.paint(list, look);
}

Description Skeleton::describe() const {
    return {Description::Kind::Picture, data_->path};
}

}  // namespace engine
