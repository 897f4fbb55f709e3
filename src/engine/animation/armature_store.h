// The armatures that the game has registered, by name.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

struct ArmatureData {
    /// The .ExportJson file that describes it.
    std::string path;
    std::vector<std::string> bones;
    /// By index.
    std::vector<std::string> animations;
};

class ArmatureStore {
public:
    /// Adds a sheet's frames, and the armatures of a description. A description with two sheets is added with each.
    void add(const std::string& picture, const std::string& sheet, const std::string& description);
    /// Null, and reported, for a name that has not been registered.
    const ArmatureData* find(const std::string& name) const;

private:
    void readDescription(const std::string& path);

    std::map<std::string, ArmatureData> armatures_;
    std::set<std::string> descriptions_;
};

ArmatureStore& armatures();

}  // namespace engine
