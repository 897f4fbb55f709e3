// A figure of pictures on bones, moved by keyed animations. It has size zero and stands on its position.
// Tint and fade it as any node; a negative horizontal scale mirrors it.
#pragma once

#include <map>

#include "engine/scene/node.h"

namespace engine {

struct SkeletonData;

class Skeleton final : public Node {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    ~Skeleton() override;

    /// Never null: a missing file is reported and gives a skeleton that shows nothing.
    static Skeleton* create(const std::string& jsonPath, const std::string& atlasPath);
    /// From `stem`.json and `stem`.atlas.
    static Skeleton* create(const std::string& stem) { return create(stem + ".json", stem + ".atlas"); }

    /// Starts from the beginning; a one-shot holds its last pose. Where tracks key the same thing, the higher wins.
    /// An unknown name is reported and changes nothing.
    void setAnimation(int track, const std::string& name, bool loop);
    /// Stops the track where it is.
    void clearTrack(int track);
    /// Empty when the track is clear.
    std::string getAnimation(int track) const;
    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    /// Shows that picture in the slot unless an animation keys another. An empty name shows none; an unknown one is
    /// reported and changes nothing.
    void setAttachment(const std::string& slot, const std::string& attachment);
    std::string getAttachment(const std::string& slot) const;

    void onEnter() override { schedule(&Skeleton::advance); }
    void paint(DrawList& list, const Appearance& look) override;
    Description describe() const override;

private:
    struct Track;

    void advance(float dt);

    std::shared_ptr<const SkeletonData> data_;
    /// By rising number.
    std::vector<Track> tracks_;
    /// The attachments that have been set, by slot.
    std::map<size_t, std::string> chosen_;
    float timeScale_ = 1;
};

}  // namespace engine
