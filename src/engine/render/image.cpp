/*
 * Turns PNG and JPEG content into rows of RGBA pixels and writes such rows back to files. Decoding
 * goes through an SDL surface, whose memory the image takes over where its rows lie without gaps
 * and copies row by row otherwise. Measuring reads a few header bytes and decodes nothing. The
 * passes that apply alpha share one lookup table and the `premultiplied` flag, which keeps alpha
 * from being applied twice.
 */
#include "engine/render/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>

#include "engine/files/file_system.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The bytes 0x01 and 0x2c give 300. Past the end, `get` puts the stream into its failed state and
// the value means nothing, so the stream has to be tested after the last read.
unsigned readBigEndian(std::istream& file, int bytes) {
    unsigned value = 0;
    while (bytes-- > 0) value = value << 8 | static_cast<unsigned char>(file.get());
    return value;
}

Size measurePng(std::istream& file) {
    // The signature takes 8 bytes, and the first chunk's length and type 8 more; its data opens
    // with the width, then the height.
    file.seekg(16);
    const unsigned width = readBigEndian(file, 4);
    return {width, readBigEndian(file, 4)};
}

/// Walks the segments up to the one that starts the frame.
Size measureJpeg(std::istream& file) {
    file.seekg(2);
    while (file) {
        const unsigned marker = readBigEndian(file, 2);
        const unsigned length = readBigEndian(file, 2);
        // The length counts its own two bytes. A smaller one is no segment, and `length - 2` would
        // wrap round to a huge skip.
        if (length < 2) break;
        if (marker >= 0xffc0 && marker <= 0xffc2) {
            // One byte of sample precision stands before the sizes, and the height comes before
            // the width.
            file.get();
            const unsigned height = readBigEndian(file, 2);
            return {readBigEndian(file, 2), height};
        }
        file.seekg(length - 2, std::ios::cur);
    }
    return {};
}

/// Each colour times each alpha, over 255. An atlas has millions of pixels, and the table does them twice as fast as
/// the arithmetic does.
struct PremultiplyTable {
    PremultiplyTable() {
        for (int alpha = 0; alpha < 256; ++alpha) {
            for (int level = 0; level < 256; ++level) {
                // Level 200 at alpha 128 gives 25600 / 255, cut down to 100; alpha 255 leaves a
                // level as it is.
                scaled[alpha][level] = static_cast<std::uint8_t>(level * alpha / 255);
            }
        }
    }
    std::array<std::array<std::uint8_t, 256>, 256> scaled{};
};

/// Made once for every decoding thread, in colour or in grey.
const PremultiplyTable& premultiplyTable() {
    // Threads that arrive while the table is being filled wait for it; afterwards it is only read,
    // so it needs no lock.
    static const PremultiplyTable table;
    return table;
}

}  // namespace

std::optional<Image> Image::load(std::string_view path) {
    const auto bytes = files::read(path);
    return bytes ? decode(*bytes) : std::nullopt;
}

std::optional<Image> Image::decode(std::string_view bytes) {
    // The decoders set themselves up on first use, which must not happen on two threads at once.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The source reads `bytes` in place, and the 1 has it closed whether or not decoding succeeds.
    Surface rgba(source ? IMG_Load_RW(source, 1) : nullptr, &SDL_FreeSurface);
    if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!rgba) return std::nullopt;
    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    const auto count = static_cast<std::size_t>(image.width) * image.height;
    // SDL may pad its rows. Only rows that follow each other without a gap can serve as `pixels`
    // directly, because `at` reckons with the width alone.
    if (rgba->pitch == image.width * static_cast<int>(sizeof(Color))) {
        auto* first = static_cast<Color*>(rgba->pixels);
        // The surface now belongs to the keeper, which frees it together with the pixels; `first`
        // had to be read before `release` emptied `rgba`.
        image.pixels = Pixels(first, count, std::shared_ptr<void>(rgba.release(), &SDL_FreeSurface));
        return image;
    }
    image.pixels = Pixels(count, kBlack);
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(&image.at(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                    image.width * sizeof(Color));
    }
    return image;
}

std::optional<Size> Image::measure(std::string_view path) {
    std::ifstream file(files::fullPath(path), std::ios::binary);
    return measure(file);
}

std::optional<Size> Image::measure(std::istream& file) {
    const unsigned signature = readBigEndian(file, 4);
    const Size size = signature == 0x89504e47     ? measurePng(file)
                      : signature >> 16 == 0xffd8 ? measureJpeg(file)
                                                  : Size{};
    // A header that broke off may have left a size of stray bits, so the stream's state counts as
    // much as the numbers.
    return file && size.width > 0 && size.height > 0 ? std::optional(size) : std::nullopt;
}

bool Image::save(const std::string& path) const {
    // The surface borrows the pixels, and freeing it leaves them alone. They are written as they
    // stand, premultiplied or not.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          &SDL_FreeSurface);
    if (!surface) return false;
    return (path.ends_with(".jpg") ? IMG_SaveJPG(surface.get(), path.c_str(), 90)
                                   : IMG_SavePNG(surface.get(), path.c_str())) == 0;
}

void Image::premultiply() {
    if (premultiplied) return;
    const PremultiplyTable& table = premultiplyTable();
    for (Color& pixel : pixels) {
        const auto& row = table.scaled[pixel.a];
        pixel = {row[pixel.r], row[pixel.g], row[pixel.b], pixel.a};
    }
    premultiplied = true;
}

void Image::turnGreyAndPremultiply() {
    if (premultiplied) return turnGrey();
    const PremultiplyTable& table = premultiplyTable();
    for (Color& pixel : pixels) {
        // Grey first, then alpha: the colour 100, 200, 50 at alpha 128 has the grey 167 and ends
        // as 83.
        const std::uint8_t level = table.scaled[pixel.a][greyOf(pixel).r];
        pixel = {level, level, level, pixel.a};
    }
    premultiplied = true;
}

Image Image::cropped(PixelBox box) const {
    const int left = std::clamp(box.x, 0, width);
    const int top = std::clamp(box.y, 0, height);
    // The lower bound `left` keeps the width from going negative. In an image 100 wide, a box at
    // -10 that is 30 wide becomes the columns 0 to 20.
    const int right = std::clamp(box.x + box.width, left, width);
    const int bottom = std::clamp(box.y + box.height, top, height);
    if (right == left || bottom == top) return {1, 1, kBlack.withAlpha(0)};
    Image part(right - left, bottom - top, kBlack);
    for (int y = top; y < bottom; ++y) {
        std::copy_n(pixels.data() + static_cast<std::size_t>(y) * width + left, part.width, &part.at(0, y - top));
    }
    // The copied colours carry their alpha already if the source's did; without the flag a later
    // `premultiply` would darken them again.
    part.premultiplied = premultiplied;
    return part;
}

}  // namespace engine
