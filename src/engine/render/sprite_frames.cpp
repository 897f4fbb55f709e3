/*
 * Finds pictures by name and turns them into textured quads. Adding an atlas converts each entry
 * of its property list from pixels to points and texture shares, and files it under its name; a
 * lookup tries those names first, then loads the name as a file. Painting clips the frame to the
 * part asked for and maps each corner into the texture. A lookup returns a copy that holds its
 * texture, so removing an atlas leaves frames already handed out intact.
 */
#include "engine/render/sprite_frames.h"

#include <algorithm>
#include <array>

#include "engine/files/file_system.h"
#include "engine/files/property_list.h"
#include "engine/host/log.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

SpriteFrame readFrame(const std::string& name, const PropertyList& entry, const TextureRef& texture) {
    const auto pixels = entry["frame"].numbers(4);
    const auto source = entry["sourceSize"].numbers(2);
    const auto offset = entry["offset"].numbers(2);
    const bool rotated = entry["rotated"].flag();
    // A frame that is shown enlarged may be stored finer than the rest of the pack.
    const float density = files::pixelsPerPoint() * std::max(1.f, entry["zoom"].number());
    const Size sheet = texture->pixelSize();

    const Size stored = Size{pixels[2], pixels[3]} / density;
    // An entry without a positive source width counts as untrimmed.
    const Size size = source[0] > 0 ? Size{source[0], source[1]} / density : stored;
    // The offset runs from the whole picture's centre to the stored part's: at density 1, a 60 by
    // 40 part of a 100 by 100 picture with offset 10, -5 has its lower left corner at 30, 25. A
    // rotated entry gives its width and height as before the turn, so they swap in the sheet.
    return {.name = name,
            .texture = texture,
            .size = size,
            .stored = {size.centre() + Vec2{offset[0], offset[1]} / density - stored.centre(), stored},
            .uv = {pixels[0] / sheet.width, pixels[1] / sheet.height, pixels[rotated ? 3 : 2] / sheet.width,
                   pixels[rotated ? 2 : 3] / sheet.height},
            .rotated = rotated};
}

}  // namespace

SpriteFrame SpriteFrame::of(TextureRef texture) {
    const Size size = texture->pixelSize() / files::pixelsPerPoint();
    return {.name = texture->path(), .texture = texture, .size = size, .stored = {{}, size}};
}

Vec2 SpriteFrame::uvAt(Vec2 point) const {
    const float across = std::clamp((point.x - stored.minX()) / stored.size.width, 0.f, 1.f);
    const float up = std::clamp((point.y - stored.minY()) / stored.size.height, 0.f, 1.f);
    // Turned clockwise, the picture's lower left corner lies at the top left of its place in the
    // texture, so going up runs along x and going across runs down y.
    const Vec2 share = rotated ? Vec2{up, across} : Vec2{across, 1 - up};
    return uv.origin + Vec2{share.x * uv.size.width, share.y * uv.size.height};
}

Copy SpriteFrame::copy(bool grey) const {
    if (!grey || !texture) return {.grey = grey};
    // The frame whole, whatever part of it a sprite shows: one copy serves them all.
    return {.grey = true, .part = greyPartOf(texture->pixelSize(), uv)};
}

void SpriteFrame::paint(DrawList& list, Material material, const Transform& toWorld, Color color, Rect part) const {
    // Trimmed margins have no pixels, so a part that lies wholly within them adds nothing to the
    // list.
    const Rect shown = stored.intersection(part);
    if (!texture || shown.size.width <= 0 || shown.size.height <= 0) return;
    const auto corner = [&](float x, float y) { return Vertex{toWorld.apply(Vec2{x, y}), color, uvAt({x, y})}; };
    material.texture = texture.get();
    const std::array fan{corner(shown.minX(), shown.minY()), corner(shown.maxX(), shown.minY()),
                         corner(shown.maxX(), shown.maxY()), corner(shown.minX(), shown.maxY())};
    if (material.grey) return list.addGreyFan(material, copy(true).part, fan);
    list.addFan(material, fan);
}

SpriteFrames& spriteFrames() {
    static SpriteFrames frames;
    return frames;
}

void SpriteFrames::addAtlas(const std::string& plistPath, TextureRef texture) {
    if (!atlases_.contains(plistPath)) addAtlas(plistPath, PropertyList::load(plistPath), std::move(texture));
}

void SpriteFrames::addAtlas(const std::string& plistPath, const std::optional<PropertyList>& atlas,
                            TextureRef texture) {
    if (atlases_.contains(plistPath)) return;
    if (!atlas) return reportMissing("atlas", plistPath);
    if (!texture) texture = textures().load(files::besideFile(plistPath, (*atlas)["metadata"]["textureFileName"].text));
    if (!texture) return;

    // Entered only once the texture is there, so an atlas that failed can be added again.
    auto& names = atlases_[plistPath];
    for (const auto& [name, entry] : (*atlas)["frames"].members) {
        frames_[name] = readFrame(name, entry, texture);
        names.push_back(name);
    }
}

void SpriteFrames::removeAtlas(const std::string& plistPath) {
    // An unknown path gets an empty list here, which the next line erases.
    for (const auto& name : atlases_[plistPath]) frames_.erase(name);
    atlases_.erase(plistPath);
}

void SpriteFrames::clear() {
    frames_.clear();
    atlases_.clear();
}

SpriteFrame SpriteFrames::get(const std::string& name) const {
    if (const auto found = frames_.find(name); found != frames_.end()) return found->second;
    TextureRef texture = textures().load(name);
    return texture ? SpriteFrame::of(std::move(texture)) : SpriteFrame{.name = name};
}

}  // namespace engine
