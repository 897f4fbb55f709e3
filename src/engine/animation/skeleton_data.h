// What a skeleton's .json and .atlas files hold. It never changes, so all skeletons of one file share it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/timeline.h"
#include "engine/render/sprite_frames.h"

namespace engine {

struct SkeletonData {
    struct BonePose {
        Transform toParent() const { return Transform::of(position, -rotation, scale); }

        Vec2 position;
        /// In degrees, anticlockwise.
        float rotation = 0;
        Vec2 scale{1, 1};
    };

    struct Bone {
        std::string name;
        /// An earlier bone, or none for the root.
        std::optional<size_t> parent;
        BonePose setup;
    };

    struct Attachment {
        SpriteFrame frame;
        /// From the frame's space to the bone's.
        Transform toBone;
        Color color;
    };

    struct Slot {
        /// Null for a name that the slot lacks.
        const Attachment* find(const std::string& attachmentName) const;

        std::string name;
        size_t bone = 0;
        Color color;
        Blend blend = Blend::Normal;
        std::string setupAttachment;
        std::map<std::string, Attachment> attachments;
    };

    /// Relative to the setup pose.
    struct BoneKeys {
        size_t bone = 0;
        Timeline<Vec2> translate;
        Timeline<float> rotate;
        Timeline<Vec2> scale;
    };

    struct SlotKeys {
        size_t slot = 0;
        Timeline<Color> color;
        Timeline<const Attachment*> attachment;
    };

    struct Animation {
        float duration = 0;
        std::vector<BoneKeys> bones;
        std::vector<SlotKeys> slots;
    };

    /// How many pixels of skeletons that are no longer in use are kept ready: 16 MB of texture.
    static constexpr float kSparePixels = 4e6f;

    /// Shares the pair among all who use it. What is missing or corrupt is reported, and is empty. Only on the main
    /// thread, like the two below.
    static std::shared_ptr<const SkeletonData> load(const std::string& jsonPath, const std::string& atlasPath);
    /// Reads the pair on another thread, for a load to come, which then costs only its look-up, and once it is read has
    /// its pictures decoded on other threads for the texture cache's drawer, which takes them over the frames that
    /// follow: so that the frame that first shows a skeleton neither reads nor decodes it. A pair read already has the
    /// pictures that the drawer let go decoded again. A load that comes first reads the pair itself. Only for what is
    /// sure to be loaded soon: a read is held until that load, and reports what is wrong with the pair only then.
    static void prefetch(const std::string& jsonPath, const std::string& atlasPath);
    /// Whether a load of the pair now would only look it up.
    static bool isReady(const std::string& jsonPath, const std::string& atlasPath);
    /// Whether the other thread has reads still to finish: for tools that play faster than real time, which give it
    /// the time that a frame lasts on a device.
    static bool isReadingAhead();

    std::optional<size_t> findBone(const std::string& name) const;
    std::optional<size_t> findSlot(const std::string& name) const;

    std::string path;
    std::vector<Bone> bones;
    /// In drawing order.
    std::vector<Slot> slots;
    std::map<std::string, Animation> animations;
    /// No pose reaches further from the origin.
    float reach = 0;
    /// The pictures that its regions lie in, each once.
    std::vector<TextureRef> pages;
};

}  // namespace engine
