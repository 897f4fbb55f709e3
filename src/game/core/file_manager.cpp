/*
 * Reads files and zip members through the engine, makes cached textures of pictures, and decodes
 * little-endian numbers at a cursor that all callers share.
 */
#include "game/core/file_manager.h"

#include "engine/files/file_system.h"
#include "engine/host/log.h"
#include "engine/render/texture_cache.h"

FileManager::Bytes FileManager::getBinaryData(std::string_view path) {
    return files::read(path);
}

FileManager::Bytes FileManager::getDataFromZip(std::string_view file, std::string_view zipPath) {
    engine::log("zipPath " + files::fullPath(zipPath));
    return files::readZipMember(zipPath, file);
}

TextureRef FileManager::getTextureFromZip(const std::string& file, std::string_view zipPath) {
    if (TextureRef cached = textures().find(file)) return cached;
    // An unreadable member is decoded as empty text, so the one test below covers both failures.
    std::optional<Image> image = Image::decode(getDataFromZip(file, zipPath).value_or(""));
    if (!image) return nullptr;
    textures().add(file, Texture::of(std::move(*image)));
    return textures().find(file);
}

std::uint32_t FileManager::read(std::string_view data, int width) {
    std::uint32_t value = 0;
    for (int byte = 0; byte < width; ++byte, ++cursor_) {
        // The bytes 0x34, 0x12 give 0x1234; past the end the cursor still advances.
        if (cursor_ < data.size()) value |= std::uint32_t{static_cast<std::uint8_t>(data[cursor_])} << 8 * byte;
    }
    return value;
}
