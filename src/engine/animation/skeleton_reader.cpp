/*
 * Turns a skeleton's JSON tree and its atlas regions into one SkeletonData. The regions are
 * counted and their textures gathered first; then a Reader takes them over and fills in bones,
 * slots, attachments and animations. Names become indices or pointers along the way, and unknown
 * ones are reported. The reach is measured last, from the filled data.
 */
#include "engine/animation/skeleton_reader.h"

#include <algorithm>
#include <charconv>

#include "engine/animation/region_atlas.h"
#include "engine/files/json_file.h"
#include "engine/host/log.h"

namespace engine {
namespace {

using json::member;
using json::number;
using json::text;
using Regions = std::map<std::string, SpriteFrame>;

/// "rrggbbaa"; white when absent.
Color colorOf(const Json::Value& entry) {
    // A text that is not eight characters long leaves the colour white, as does one that starts
    // with no hex digit. "ff000080" gives 255, 0, 0 and an alpha of 128.
    const std::string digits = text(entry, "color");
    unsigned value = 0xFFFFFFFF;
    if (digits.size() == 8) std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    const auto channel = [value](int shift) { return static_cast<int>(value >> shift & 0xFF); };
    return {channel(24), channel(16), channel(8), channel(0)};
}

SkeletonData::BonePose poseOf(const Json::Value& entry) {
    return {{number(entry, "x"), number(entry, "y")},
            number(entry, "rotation"),
            {number(entry, "scaleX", 1), number(entry, "scaleY", 1)}};
}

Curve curveOf(const Json::Value& key) {
    const Json::Value& curve = member(key, "curve");
    if (curve.isArray())
        return {Curve::Kind::Bezier, {number(curve[0]), number(curve[1])}, {number(curve[2]), number(curve[3])}};
    return {curve == "stepped" ? Curve::Kind::Stepped : Curve::Kind::Linear};
}

void forEachMember(const Json::Value& object, auto visit) {
    for (auto entry = object.begin(); entry != object.end(); ++entry) visit(entry.name(), *entry);
}

class Reader {
public:
    Reader(SkeletonData& data, Regions regions) : data_(data), regions_(std::move(regions)) {}

    void read(const Json::Value& root) {
        // The order matters, because names are looked up at once: slots need the bones, skins the
        // slots, and attachment keys the attachments already in their slots.
        for (const auto& bone : member(root, "bones")) readBone(bone);
        for (const auto& slot : member(root, "slots")) readSlot(slot);
        forEachMember(member(member(root, "skins"), "default"), [&](const std::string& name, const Json::Value& list) {
            if (const auto slot = known(data_.findSlot(name), "slot", name)) readAttachments(data_.slots[*slot], list);
        });
        forEachMember(member(root, "animations"), [&](const std::string& name, const Json::Value& entry) {
            readAnimation(data_.animations[name], entry);
        });
    }

private:
    std::optional<size_t> known(std::optional<size_t> index, std::string_view kind, const std::string& name) const {
        if (!index) reportMissing(kind, name + " in " + data_.path);
        return index;
    }

    void readBone(const Json::Value& entry) {
        const std::string parent = text(entry, "parent");
        // The parent is looked up before the bone is added, so its index is the lower one, which
        // reachOf relies on. A bone that names a later one is reported and becomes a root.
        data_.bones.push_back({text(entry, "name"),
                               parent.empty() ? std::nullopt : known(data_.findBone(parent), "bone", parent),
                               poseOf(entry)});
    }

    void readSlot(const Json::Value& entry) {
        const auto bone = known(data_.findBone(text(entry, "bone")), "bone", text(entry, "bone"));
        if (!bone) return;
        data_.slots.push_back({.name = text(entry, "name"),
                               .bone = *bone,
                               .color = colorOf(entry),
                               .blend = text(entry, "blend") == "additive" ? Blend::Additive : Blend::Normal,
                               .setupAttachment = text(entry, "attachment")});
    }

    void readAttachments(SkeletonData::Slot& slot, const Json::Value& list) const {
        forEachMember(list, [&](const std::string& name, const Json::Value& entry) {
            // The region goes by the path, else the name, else the member's name; the slot files
            // the attachment under the last.
            const std::string region = text(entry, "path", text(entry, "name", name));
            const auto found = regions_.find(region);
            if (found == regions_.end()) return reportMissing("region", region + " in " + data_.path);
            const Size pixels = found->second.size;
            // An empty region is passed over without a report, as the scale below divides by its
            // size.
            if (pixels.width <= 0 || pixels.height <= 0) return;
            const Size size{number(entry, "width", pixels.width), number(entry, "height", pixels.height)};
            // Puts the picture's centre on the attachment's origin, at the size asked for. A
            // region of 100 by 50 with a width of 200 is scaled by 2 and 1 and moved by -100 and
            // -25, so it spans -100 to 100 across.
            const Transform centred =
                Transform::of(-size.centre(), 0, {size.width / pixels.width, size.height / pixels.height});
            slot.attachments[name] = {found->second, poseOf(entry).toParent() * centred, colorOf(entry)};
        });
    }

    void readAnimation(SkeletonData::Animation& animation, const Json::Value& entry) const {
        // Fills one timeline. Its keys stay sorted, so the back one is the latest whatever the
        // file's order, and the animation lasts as long as its longest timeline.
        const auto keys = [&](auto& timeline, const Json::Value& list, auto valueOf) {
            for (const auto& key : list) {
                timeline.add({number(key, "time"), valueOf(key), curveOf(key)});
                animation.duration = std::max(animation.duration, timeline.keys.back().time);
            }
        };
        forEachMember(member(entry, "bones"), [&](const std::string& name, const Json::Value& lines) {
            const auto bone = known(data_.findBone(name), "bone", name);
            if (!bone) return;
            auto& keyed = animation.bones.emplace_back(SkeletonData::BoneKeys{*bone});
            keys(keyed.translate, member(lines, "translate"), [](auto& key) {
                return Vec2{number(key, "x"), number(key, "y")};
            });
            keys(keyed.rotate, member(lines, "rotate"), [](auto& key) { return number(key, "angle"); });
            keys(keyed.scale, member(lines, "scale"), [](auto& key) {
                return Vec2{number(key, "x", 1), number(key, "y", 1)};
            });
        });
        forEachMember(member(entry, "slots"), [&](const std::string& name, const Json::Value& lines) {
            const auto slot = known(data_.findSlot(name), "slot", name);
            if (!slot) return;
            auto& keyed = animation.slots.emplace_back(SkeletonData::SlotKeys{*slot});
            keys(keyed.color, member(lines, "color"), colorOf);
            // Points into the slot's own map, so a copy of the data would still refer to the
            // original's attachments. A name that the slot lacks gives a null key without a
            // report.
            keys(keyed.attachment, member(lines, "attachment"),
                 [&](auto& key) { return data_.slots[*slot].find(text(key, "name")); });
        });
    }

    SkeletonData& data_;
    Regions regions_;
};

float largerSide(Vec2 scale) {
    return std::max(std::abs(scale.x), std::abs(scale.y));
}

/// As if every bone were fully stretched, in line with its parent.
float reachOf(const SkeletonData& data) {
    struct Extreme {
        float distance = 0;
        float scale = 1;
    };
    // At first these hold each bone's own longest keyed offset and largest keyed scale; the scale
    // starts at 1, so that an unkeyed bone counts at its setup size.
    std::vector<Extreme> extremes(data.bones.size());
    for (const auto& [name, animation] : data.animations) {
        for (const auto& keyed : animation.bones) {
            Extreme& bone = extremes[keyed.bone];
            for (const auto& key : keyed.translate.keys) bone.distance = std::max(bone.distance, key.value.length());
            for (const auto& key : keyed.scale.keys) bone.scale = std::max(bone.scale, largerSide(key.value));
        }
    }
    // Turns them in place into totals from the origin; a parent comes earlier, so its total is
    // ready. Under a parent at distance 10 and scale 2, a bone set up 20 away and keyed by up to 5
    // gets 10 + 2 * 25 = 60.
    for (size_t i = 0; i < data.bones.size(); ++i) {
        const auto& bone = data.bones[i];
        const Extreme parent = bone.parent ? extremes[*bone.parent] : Extreme{};
        extremes[i] = {parent.distance + parent.scale * (extremes[i].distance + bone.setup.position.length()),
                       parent.scale * extremes[i].scale * largerSide(bone.setup.scale)};
    }
    float reach = 0;
    for (const auto& slot : data.slots) {
        for (const auto& [name, attachment] : slot.attachments) {
            const Rect box = attachment.toBone.apply(attachment.frame.stored);
            // The centre's distance plus half the diagonal covers the furthest corner: a box of 60
            // by 80 centred 30 away counts as 30 + 50 = 80.
            const float furthest = box.centre().length() + box.size.centre().length();
            reach = std::max(reach, extremes[slot.bone].distance + extremes[slot.bone].scale * furthest);
        }
    }
    return reach;
}

}  // namespace

ParsedSkeleton readSkeleton(const std::string& jsonPath, const std::string& atlasPath) {
    const auto data = std::make_shared<SkeletonData>(SkeletonData{.path = jsonPath});
    float pixels = 0;
    // Without the JSON the atlas is not read either, and the data keeps its path but has no bones.
    if (const auto root = json::load(jsonPath)) {
        Regions regions = loadRegionAtlas(atlasPath);
        for (const auto& [name, frame] : regions) {
            // Regions that no attachment uses count too. This has to come before the regions are
            // moved away.
            pixels += frame.stored.size.width * frame.stored.size.height;
            if (std::ranges::find(data->pages, frame.texture) == data->pages.end())
                data->pages.push_back(frame.texture);
        }
        Reader(*data, std::move(regions)).read(*root);
    }
    data->reach = reachOf(*data);
    return {data, pixels};
}

}  // namespace engine
