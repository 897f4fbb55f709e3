// Reads a skeleton's .json and .atlas files. Beyond its reports, it shares nothing that changes once the pack's root
// is set, so it may run on any thread that holds its reports back (`HeldReports`).
#pragma once

#include <memory>
#include <string>

#include "engine/animation/skeleton_data.h"

namespace engine {

struct ParsedSkeleton {
    std::shared_ptr<const SkeletonData> data;
    /// Of all its regions, as they are stored.
    float pixels = 0;
};

/// What is missing or corrupt is reported, and left out; a skeleton without a .json file has no bones.
ParsedSkeleton readSkeleton(const std::string& jsonPath, const std::string& atlasPath);

}  // namespace engine
