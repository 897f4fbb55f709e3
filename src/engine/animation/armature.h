// A figure of pictures on bones, from a registered armature, whose animations are played by their index.
// It has size zero and stands on its position; tint and fade it as any node, and a negative scale mirrors it.
#pragma once

#include <map>

#include "engine/animation/armature_store.h"
#include "engine/render/sprite_frames.h"
#include "engine/scene/node.h"

namespace engine {

class Armature final : public Node {
public:
    /// Never null: a name that has not been registered is reported, and gives an armature that shows nothing.
    static Armature* create(const std::string& name);
    explicit Armature(const ArmatureData* data, std::string name);

    const std::string& getName() const { return name_; }
    /// Whether it was made from registered data.
    bool isLoaded() const { return data_ != nullptr; }

    // Playing
    static constexpr int kAsTheDataSay = -1;
    /// Starts the animation of that index from its first frame; `loop` 0 plays it once, holding the last frame, 1
    /// for ever. An index that it lacks is reported and stops it.
    void play(int index, int loop = kAsTheDataSay);
    /// Holds the pose where it is.
    void stop();
    /// The index last played, or -1.
    int getPlaying() const { return playing_; }
    /// Whether a one-shot has reached its end, or it is stopped.
    bool isComplete() const;
    float getSpeedScale() const { return speed_; }
    void setSpeedScale(float scale) { speed_ = scale; }
    int animationCount() const;

    // Bones. An unknown bone is reported, and changes nothing.
    bool hasBone(const std::string& bone) const;
    /// Puts a frame at `index` among the bone's pictures, in place of one that was there.
    void addDisplay(const std::string& bone, const std::string& frame, int index, Sampling sampling = Sampling::Smooth);
    /// -1 shows nothing; an index that the bone lacks is reported.
    void changeDisplay(const std::string& bone, int index);
    int getDisplay(const std::string& bone) const;
    void setBoneOpacity(const std::string& bone, int opacity);
    int getBoneOpacity(const std::string& bone) const;

    void setBlend(Blend blend) { blend_ = blend; }
    Blend getBlend() const { return blend_; }

    void onEnter() override { schedule(&Armature::advance); }
    void paint(DrawList& list, const Appearance& look) override;
    Description describe() const override { return {Description::Kind::Picture, name_}; }

private:
    struct BoneState {
        std::vector<SpriteFrame> displays;
        std::vector<Sampling> sampling;
        int display = 0;
        int opacity = 255;
    };

    std::optional<size_t> boneIndex(const std::string& bone) const;
    ArmatureData::Pose poseOf(size_t bone) const;
    void advance(float dt);

    const ArmatureData* data_;
    std::string name_;
    std::vector<BoneState> bones_;
    int playing_ = -1;
    bool running_ = false;
    bool loop_ = false;
    /// In frames.
    float time_ = 0;
    float speed_ = 1;
    Blend blend_ = Blend::Normal;
};

}  // namespace engine
