/*
 * Turns an atlas text into sprite frames by region name. The text is first split into entries,
 * which are then walked in file order: a page entry opens a texture, and each region after it is
 * cut from that texture. The order matters, for a region does not say which page it belongs to.
 */
#include "engine/animation/region_atlas.h"

#include <sstream>
#include <utility>
#include <vector>

#include "engine/files/file_system.h"
#include "engine/host/log.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// A name on a line of its own, and the "key: value" lines after it.
struct Entry {
    Vec2 pair(const std::string& key, Vec2 fallback = {}) const {
        const auto found = fields.find(key);
        if (found == fields.end()) return fallback;
        Vec2 pair;
        char comma = 0;
        std::istringstream(found->second) >> pair.x >> comma >> pair.y;
        return pair;
    }

    std::string name;
    /// The first entry, and each one after a blank line, is a picture file.
    bool isPage = false;
    std::map<std::string, std::string> fields;
};

std::string trimmed(const std::string& text) {
    // The carriage return counts as blank: otherwise an empty line with a Windows ending would not
    // look empty, and the page name after it would pass for a region.
    constexpr const char* kBlanks = " \t\r";
    const size_t first = text.find_first_not_of(kBlanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::vector<Entry> readEntries(const std::string& content) {
    std::vector<Entry> entries;
    std::istringstream lines(content);
    bool pageFollows = true;
    for (std::string raw; std::getline(lines, raw);) {
        const std::string line = trimmed(raw);
        const size_t colon = line.find(':');
        if (line.empty()) {
            pageFollows = true;
        } else if (colon == std::string::npos) {
            // The first name after a blank line takes the flag and lowers it, so the names that
            // follow are regions until the next blank line.
            entries.push_back({line, std::exchange(pageFollows, false)});
        } else if (!entries.empty()) {
            entries.back().fields[line.substr(0, colon)] = trimmed(line.substr(colon + 1));
        }
    }
    return entries;
}

SpriteFrame frameOf(const Entry& region, const TextureRef& page) {
    const Vec2 corner = region.pair("xy");
    const Vec2 stored = region.pair("size");
    const Vec2 whole = region.pair("orig", stored);
    const bool rotated = region.fields.contains("rotate") && region.fields.at("rotate") == "true";
    const Size sheet = page->pixelSize();

    // The size is given upright, so a turned region takes its height across the sheet. At (30, 40)
    // on a 100 by 100 sheet, a turned 20 by 10 region covers (0.3, 0.4, 0.1, 0.2), which the flip
    // below makes (0.4, 0.6, -0.1, -0.2).
    Rect uv{corner.x / sheet.width, corner.y / sheet.height, (rotated ? stored.y : stored.x) / sheet.width,
            (rotated ? stored.x : stored.y) / sheet.height};
    // This format turns a region anticlockwise: a frame's clockwise turn, read from the opposite corner.
    if (rotated) uv = {uv.maxX(), uv.maxY(), -uv.size.width, -uv.size.height};
    return {.name = region.name,
            .texture = page,
            .size = {whole.x, whole.y},
            .stored = {region.pair("offset"), {stored.x, stored.y}},
            .uv = uv,
            .rotated = rotated};
}

}  // namespace

std::map<std::string, SpriteFrame> loadRegionAtlas(const std::string& path) {
    const auto content = files::read(path);
    if (!content) reportMissing("atlas", path);
    std::map<std::string, SpriteFrame> regions;
    TextureRef page;
    for (const Entry& entry : readEntries(content.value_or(""))) {
        if (entry.isPage) {
            page = Texture::open(files::besideFile(path, entry.name));
        } else if (page) {
            // Reached only with a page open, since frameOf reads its size. A repeated name keeps
            // the last region.
            regions[entry.name] = frameOf(entry, page);
        }
    }
    return regions;
}

}  // namespace engine
