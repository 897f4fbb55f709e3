/*
 * Encodes PNG files in memory and holds Image::decode to what SDL_image makes of the same bytes,
 * pixel for pixel, with straight and with premultiplied alpha. A test sets the size, channels, row
 * filters and chunk length, and the encoder filters, compresses and wraps the rows to match. The
 * second test spoils such a file, or names a filter that PNG lacks, and expects no image.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace engine {
namespace {

/// A PNG file of its own making, each row filtered in the way it names, the compressed rows cut into chunks.
struct Png {
    int width = 0;
    int height = 0;
    // Four is written as colour type 6, any other count as type 2, so only 4 and 3 give a valid
    // file.
    int channels = 4;
    /// The filters of the rows in turn, over and over.
    std::vector<std::uint8_t> filters{0};
    // Must be above zero, or the loop that cuts the compressed rows would never advance.
    std::size_t chunkBytes = 1 << 20;
    /// Ancillary chunks to write before the rows, by type and content.
    std::vector<std::pair<std::string, std::string>> before;

    /// Bytes of no pattern, as many of each value as of any other, so that every way of each filter is taken.
    static std::uint8_t sample(int x, int y, int channel) {
        // Unsigned products wrap, so a position gives the same byte in every run.
        std::uint32_t mixed = static_cast<std::uint32_t>(x) * 73856093U ^ static_cast<std::uint32_t>(y) * 19349663U ^
                              static_cast<std::uint32_t>(channel) * 83492791U;
        mixed ^= mixed >> 13;
        mixed *= 0x5bd1e995U;
        return static_cast<std::uint8_t>(mixed >> 15);
    }

    std::string bytes() const {
        const std::size_t stride = static_cast<std::size_t>(width) * channels;
        std::vector<std::uint8_t> raw;
        // PNG takes the row above the first as zeros.
        std::vector<std::uint8_t> above(stride, 0);
        for (int y = 0; y < height; ++y) {
            std::vector<std::uint8_t> row(stride);
            // With four channels, byte 5 is channel 1 of pixel 1.
            for (std::size_t i = 0; i < stride; ++i)
                row[i] = sample(static_cast<int>(i) / channels, y, static_cast<int>(i) % channels);
            const std::uint8_t filter = filters[static_cast<std::size_t>(y) % filters.size()];
            raw.push_back(filter);
            for (std::size_t i = 0; i < stride; ++i) {
                // The left neighbour is a whole pixel back, not a byte, and zero for the first
                // pixel. Predictions use unfiltered bytes, which a decoder has restored by then.
                const int a = i >= static_cast<std::size_t>(channels) ? row[i - channels] : 0;
                const int b = above[i];
                const int c = i >= static_cast<std::size_t>(channels) ? above[i - channels] : 0;
                const int p = a + b - c;
                // Ties go to a, then b, and a decoder must break them alike: a = 10, b = 25, c =
                // 20 gives p = 15, 5 away from both a and c, so a is taken.
                const int paeth = std::abs(p - a) <= std::abs(p - b) && std::abs(p - a) <= std::abs(p - c) ? a
                                  : std::abs(p - b) <= std::abs(p - c)                                     ? b
                                                                                                           : c;
                // The average is taken in int, so 200 and 100 give 150 without wrapping. A filter
                // above 4 predicts zero, and its row goes out unchanged under that number.
                const int predicted = filter == 1   ? a
                                      : filter == 2 ? b
                                      : filter == 3 ? (a + b) / 2
                                      : filter == 4 ? paeth
                                                    : 0;
                // Differences wrap at 256: 10 - 250 is stored as 16, and 250 + 16 comes back to
                // 10.
                raw.push_back(static_cast<std::uint8_t>(row[i] - predicted));
            }
            above = row;
        }
        // Room for the worst case; compress2 then sets size to the bytes it really wrote.
        uLongf size = compressBound(static_cast<uLong>(raw.size()));
        std::string compressed(size, '\0');
        compress2(reinterpret_cast<Bytef*>(compressed.data()), &size, raw.data(), static_cast<uLong>(raw.size()), 6);
        compressed.resize(size);

        std::string file("\x89PNG\r\n\x1a\n", 8);
        const auto chunk = [&file](const std::string& type, const std::string& data) {
            const auto big = [](std::uint32_t value) {
                // Most significant byte first: 300 becomes 0, 0, 1, 44.
                return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                                   static_cast<char>(value >> 8), static_cast<char>(value)};
            };
            const std::string body = type + data;
            // The length counts the data alone, while the checksum covers type and data.
            file += big(static_cast<std::uint32_t>(data.size())) + body +
                    big(static_cast<std::uint32_t>(
                        crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
        };
        const auto big = [](std::uint32_t value) {
            return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                               static_cast<char>(value >> 8), static_cast<char>(value)};
        };
        chunk("IHDR", big(width) + big(height) + std::string{8, static_cast<char>(channels == 4 ? 6 : 2), 0, 0, 0});
        for (const auto& [type, data] : before) chunk(type, data);
        // Cuts may fall anywhere, even inside a row, since a decoder joins the IDAT chunks into
        // one stream.
        for (std::size_t at = 0; at < compressed.size(); at += chunkBytes)
            chunk("IDAT", compressed.substr(at, chunkBytes));
        chunk("IEND", "");
        return file;
    }
};

/// What the system's own decoder makes of the file, premultiplied as the game's painter does.
std::optional<Image> decodedBySdl(const std::string& bytes, Alpha alpha) {
    // The final 1 has SDL_image close the stream, even when loading fails.
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!loaded) return std::nullopt;
    // RGBA32 means the byte order R, G, B, A on any machine, which the cast to Color relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    Image image(rgba->w, rgba->h, kBlack);
    for (int y = 0; y < rgba->h; ++y) {
        // The pitch is in bytes and may exceed the visible width, so rows are found by it and not
        // by w.
        const auto* row = static_cast<const Color*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch / 4;
        for (int x = 0; x < rgba->w; ++x) image.at(x, y) = row[x];
    }
    SDL_FreeSurface(rgba);
    if (alpha == Alpha::Premultiplied) image.premultiply();
    return image;
}

TEST(Picture, APngDecodesAsTheSystemsDecoderDecodesItWhateverItsRowsFilters) {
    struct Case {
        const char* what;
        Png png;
    };
    const Case cases[] = {
        {"every filter in turn", {.width = 37, .height = 23, .filters = {0, 1, 2, 3, 4}}},
        {"the baker's, filtered from the row above", {.width = 64, .height = 40, .filters = {2}}},
        {"colours without alpha", {.width = 19, .height = 17, .channels = 3, .filters = {4, 3, 1, 0, 2}}},
        {"one pixel", {.width = 1, .height = 1, .filters = {4}}},
        {"rows in many small chunks", {.width = 50, .height = 30, .filters = {1, 4}, .chunkBytes = 7}},
        {"a gamma, which the system applies as it will",
         {.width = 20, .height = 10, .filters = {0}, .before = {{"gAMA", std::string("\0\0\xb1\x8f", 4)}}}},
        {"text beside the rows",
         {.width = 20, .height = 10, .filters = {3}, .before = {{"tEXt", std::string("Title\0atlas", 11)}}}},
    };
    for (const auto& [what, png] : cases) {
        SCOPED_TRACE(what);
        const std::string bytes = png.bytes();
        for (const Alpha alpha : {Alpha::Straight, Alpha::Premultiplied}) {
            const std::optional<Image> ours = Image::decode(bytes, alpha);
            const std::optional<Image> system = decodedBySdl(bytes, alpha);
            ASSERT_TRUE(ours && system);
            ASSERT_EQ(ours->width, system->width);
            // Equal sizes must be asserted first, as std::equal below takes the second picture's
            // length on faith.
            ASSERT_EQ(ours->height, system->height);
            EXPECT_EQ(ours->premultiplied, alpha == Alpha::Premultiplied);
            EXPECT_TRUE(std::equal(ours->pixels.begin(), ours->pixels.end(), system->pixels.begin()));
        }
    }
}

TEST(Picture, APngWhoseRowsAreDamagedOrCutShortIsNoPicture) {
    const std::string whole = Png{.width = 40, .height = 30, .filters = {0, 2, 4}}.bytes();
    EXPECT_TRUE(Image::decode(whole));
    // Skips the chunk's type, to the first compressed byte.
    const std::size_t rows = whole.find("IDAT") + 4;
    std::string damaged = whole;
    // XOR with a nonzero value is sure to change the byte.
    damaged[rows + 20] = static_cast<char>(damaged[rows + 20] ^ 0x55);
    // Ends inside the IDAT data, before its checksum and IEND.
    const std::string cutShort = whole.substr(0, rows + 30);
    // Its chunks and checksums are sound, so the filter number alone must get it refused.
    std::string unknownFilter = Png{.width = 40, .height = 30, .filters = {5}}.bytes();
    for (const std::string& bytes : {damaged, cutShort, unknownFilter}) EXPECT_FALSE(Image::decode(bytes));
}

}  // namespace
}  // namespace engine
