// The armatures that the game has registered, by name.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"

namespace Json {
class Value;
}

namespace engine {

struct ArmatureData {
    /// Where a bone stands, relative to its parent; an animation's keys add to it, and multiply its scale.
    struct Pose {
        Vec2 position;
        /// Degrees, clockwise.
        float rotation = 0;
        Vec2 scale{1, 1};
    };

    struct Bone {
        std::string name;
        /// An earlier bone, or none for the root.
        std::optional<size_t> parent;
        Pose setup;
        /// The drawing order: higher in front.
        int z = 0;
        /// The frame names that the bone can show, by index.
        std::vector<std::string> displays;
        /// -1 for none.
        int display = 0;
    };

    struct Key {
        int frame = 0;
        Pose offset;
        /// -1 hides the bone; none keeps what it shows.
        std::optional<int> display;
    };

    struct Animation {
        std::string name;
        /// Frames at `kFramesPerSecond`.
        int frames = 1;
        bool loop = false;
        /// By bone, in keyed order.
        std::map<size_t, std::vector<Key>> keys;
    };

    static constexpr float kFramesPerSecond = 60;

    std::optional<size_t> findBone(const std::string& name) const;

    std::string name;
    /// The .ExportJson file that describes it.
    std::string path;
    std::vector<Bone> bones;
    /// By index.
    std::vector<Animation> animations;
};

class ArmatureStore {
public:
    ArmatureStore();
    ~ArmatureStore();
    ArmatureStore(const ArmatureStore&) = delete;
    ArmatureStore& operator=(const ArmatureStore&) = delete;

    /// Adds a sheet's frames, and the armatures of a description. A description with two sheets is added with each.
    void add(const std::string& picture, const std::string& sheet, const std::string& description);
    /// Reads a description's file on another thread, for an add of it to come, which then only takes what was read;
    /// with the picture and sheet that the add will name, those are measured and read there too. What is wrong with
    /// any of them is reported by that add.
    void readAhead(const std::string& description, const std::string& picture = {}, const std::string& sheet = {});
    /// Where a read ahead of the description stands that no add has taken yet: once it is over, its add waits for
    /// nothing and reads nothing.
    enum class ReadAhead { None, UnderWay, Over };
    ReadAhead readingAhead(const std::string& description) const;
    /// Null, and reported, for a name that has not been registered.
    const ArmatureData* find(const std::string& name) const;
    /// Whether the name has been registered; asks without reporting.
    bool has(const std::string& name) const { return armatures_.contains(name); }
    /// Forgets every armature and description, once the sheets that they drew from are gone: the next reads ahead
    /// read them again, sheets and all, as at a first launch. Waits for the reads under way, and forgets those not
    /// begun.
    void clear();

    struct Described;

private:
    /// Registers what a description's file held, and makes the reports that reading it held back.
    void file(const std::string& path, Described described);

    struct Ahead;

    std::map<std::string, ArmatureData> armatures_;
    std::set<std::string> descriptions_;
    std::unique_ptr<Ahead> ahead_;
};

ArmatureStore& armatures();

}  // namespace engine
