// The pictures that sprites show: named frames of atlases (.plist), or whole files.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {

class PropertyList;

/// A picture in its own space: points from its lower left corner.
struct SpriteFrame {
    /// All of a texture.
    static SpriteFrame of(TextureRef texture);

    /// Where a point of the picture lies in the texture. Points outside the stored part get its edge.
    Vec2 uvAt(Vec2 point) const;
    /// The drawer's copy that it is drawn from, in its colours or in grey.
    Copy copy(bool grey) const;
    /// Paints what lies within `part` of the picture's space. The texture of `material` is ignored; a grey picture is
    /// drawn from the grey copy of the frame's own part of it.
    void paint(DrawList& list, Material material, const Transform& toWorld, Color color, Rect part) const;

    std::string name;
    /// Null for a picture that is missing, which shows nothing.
    TextureRef texture;
    Size size;
    /// The part that is stored; an atlas trims clear margins.
    Rect stored;
    /// That part in the texture, in shares from the top left.
    Rect uv{0, 0, 1, 1};
    /// Stored turned a quarter clockwise.
    bool rotated = false;
};

class SpriteFrames {
public:
    /// Adds an atlas's frames, unless they are there. Its texture is the one that the file names, if none is given.
    void addAtlas(const std::string& plistPath, TextureRef texture = nullptr);
    /// The same with the file read already, as `PropertyList::load` reads it; nullopt for one that could not be.
    void addAtlas(const std::string& plistPath, const std::optional<PropertyList>& atlas, TextureRef texture);
    void removeAtlas(const std::string& plistPath);
    void clear();

    bool has(const std::string& name) const { return frames_.contains(name); }
    /// The frame of that name, else the file of that path, else (reported) an empty picture.
    SpriteFrame get(const std::string& name) const;

private:
    std::unordered_map<std::string, SpriteFrame> frames_;
    /// The frame names of each atlas.
    std::unordered_map<std::string, std::vector<std::string>> atlases_;
};

SpriteFrames& spriteFrames();

}  // namespace engine
