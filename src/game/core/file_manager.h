// Whole files, members of zip archives, and little-endian numbers from a buffer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/texture.h"
#include "game/core/engine_names.h"

class FileManager {
public:
    using Bytes = std::optional<std::string>;

    // Each gives nothing when the file or the member cannot be read.
    static Bytes getBinaryData(std::string_view path);
    static Bytes getData(std::string_view path) { return getBinaryData(path); }
    static Bytes getDataFromZip(std::string_view file, std::string_view zipPath);
    static Bytes getDataObjectFromZip(std::string_view file, std::string_view zipPath) {
        return getDataFromZip(file, zipPath);
    }
    /// Cached under the member's name. Null when it is no picture.
    static TextureRef getTextureFromZip(const std::string& file, std::string_view zipPath);

    // Signed values at one shared cursor, which moves past them. Bytes beyond the end read as 0.
    static void setOffset(int offset) { cursor_ = static_cast<size_t>(offset); }
    static std::int8_t getChar(std::string_view data) { return static_cast<std::int8_t>(read(data, 1)); }
    static std::int16_t getShort(std::string_view data) { return static_cast<std::int16_t>(read(data, 2)); }
    static std::int32_t getInt(std::string_view data) { return static_cast<std::int32_t>(read(data, 4)); }
    /// Four shorts: x, y, width and height.
    static Rect getRect(std::string_view data) {
        return {getShort(data), getShort(data), getShort(data), getShort(data)};
    }

private:
    static std::uint32_t read(std::string_view data, int width);

    static inline size_t cursor_ = 0;
};
