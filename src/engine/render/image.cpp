#include "engine/render/image.h"

#include <SDL_image.h>
#include <libdeflate.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

#include "engine/files/file_system.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

unsigned readBigEndian(std::istream& file, int bytes) {
    unsigned value = 0;
    while (bytes-- > 0) value = value << 8 | static_cast<unsigned char>(file.get());
    return value;
}

Size measurePng(std::istream& file) {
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
        if (length < 2) break;
        if (marker >= 0xffc0 && marker <= 0xffc2) {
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
                scaled[alpha][level] = static_cast<std::uint8_t>(level * alpha / 255);
            }
        }
    }
    std::array<std::array<std::uint8_t, 256>, 256> scaled{};
};

const PremultiplyTable& premultiplyTable() {
    static const PremultiplyTable table;
    return table;
}

/// `in` may be `out`.
void premultiply(const std::uint8_t* in, std::uint8_t* out, std::size_t pixels) {
    const PremultiplyTable& table = premultiplyTable();
    for (std::size_t pixel = 0; pixel < pixels; ++pixel, in += 4, out += 4) {
        const auto& scaled = table.scaled[in[3]];
        out[0] = scaled[in[0]];
        out[1] = scaled[in[1]];
        out[2] = scaled[in[2]];
        out[3] = in[3];
    }
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t offset) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + offset]));
    };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

std::optional<Image> decodeThroughSdl(std::string_view bytes);

/// The PNG files that the baker writes, and most others: 8 bits a channel, RGB or RGBA, not interlaced, with no
/// transparent colour, gamma or colour profile to apply. Others go to SDL_image.
class PngRows {
public:
    /// Null where the file is not such a PNG, whether or not it is a picture at all.
    static std::optional<PngRows> of(std::string_view bytes) {
        constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
        if (!bytes.starts_with(kSignature)) return std::nullopt;
        PngRows png;
        for (std::size_t at = kSignature.size(); at + 12 <= bytes.size();) {
            const std::uint32_t length = bigEndian(bytes, at);
            if (length > bytes.size() - at - 12) return std::nullopt;
            const std::string_view type = bytes.substr(at + 4, 4);
            const std::string_view data = bytes.substr(at + 8, length);
            const std::uint32_t checked = libdeflate_crc32(0, type.data(), 4 + length);
            if (checked != bigEndian(bytes, at + 8 + length)) return std::nullopt;
            at += 12 + length;
            if (type == "IHDR") {
                if (length != 13 || !png.readHeader(data)) return std::nullopt;
            } else if (type == "IDAT") {
                png.compressed_.push_back(data);
            } else if (type == "IEND") {
                if (png.width_ == 0 || png.compressed_.empty()) return std::nullopt;
                return png;
            } else if (type == "tRNS" || type == "gAMA" || type == "sRGB" || type == "iCCP" || type == "cHRM" ||
                       type == "sBIT" || (std::isupper(static_cast<unsigned char>(type[0])) && type != "PLTE")) {
                // What would change the colours, or a chunk that a reader must know.
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    /// Null when the rows are damaged or cut short. The rows are inflated at once into the memory that the pixels
    /// then take, and each row's filter is undone, and the row premultiplied when asked, as it moves to its place over
    /// the filters' bytes: an atlas takes no more memory than its pixels.
    std::optional<Image> decode(Alpha alpha) const {
        const std::size_t stride = static_cast<std::size_t>(width_) * channels_;
        const std::size_t inflatedSize = (stride + 1) * height_;
        const std::size_t pixelBytes = static_cast<std::size_t>(width_) * height_ * sizeof(Color);
        // RGB rows are spread to four bytes a pixel from the end, so they need room for that.
        const std::size_t room = std::max(inflatedSize, pixelBytes) + (channels_ == 3 ? inflatedSize : 0);
        std::shared_ptr<std::uint8_t[]> memory(new (std::nothrow) std::uint8_t[room]);
        if (!memory) return std::nullopt;
        std::uint8_t* const rows = memory.get() + (room - inflatedSize);
        if (!inflateAll(rows, inflatedSize)) return std::nullopt;

        std::uint8_t* const out = memory.get();
        // Each row is undone into a row of its own, beside the one above, and copied to its place from there: the
        // place may overlap the row's inflated bytes.
        std::vector<std::uint8_t> row(stride);
        std::vector<std::uint8_t> above(stride);
        const bool premultiplies = channels_ == 4 && alpha == Alpha::Premultiplied;
        for (int y = 0; y < height_; ++y) {
            const std::uint8_t* in = rows + (stride + 1) * y;
            if (!unfilter(in[0], in + 1, row.data(), y == 0 ? nullptr : above.data(), stride)) return std::nullopt;
            std::uint8_t* const place = out + static_cast<std::size_t>(y) * stride;
            premultiplies ? premultiply(row.data(), place, static_cast<std::size_t>(width_))
                          : (void)std::memcpy(place, row.data(), stride);
            row.swap(above);
        }
        if (channels_ == 3) spreadToFourChannels(out);

        Image image;
        image.width = width_;
        image.height = height_;
        auto* pixels = reinterpret_cast<Color*>(out);
        image.pixels = Pixels(pixels, static_cast<std::size_t>(width_) * height_, std::move(memory));
        image.premultiplied = alpha == Alpha::Premultiplied;
        return image;
    }

private:
    bool readHeader(std::string_view header) {
        const std::uint32_t width = bigEndian(header, 0);
        const std::uint32_t height = bigEndian(header, 4);
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(header[at]); };
        // Depth, colour type, compression, filtering, interlacing.
        if (byte(8) != 8 || (byte(9) != 2 && byte(9) != 6) || byte(10) != 0 || byte(11) != 0 || byte(12) != 0) {
            return false;
        }
        constexpr std::uint32_t kLargest = 1 << 14;
        if (width == 0 || height == 0 || width > kLargest || height > kLargest) return false;
        width_ = static_cast<int>(width);
        height_ = static_cast<int>(height);
        channels_ = byte(9) == 6 ? 4 : 3;
        return true;
    }

    /// Whole, and no more than whole.
    bool inflateAll(std::uint8_t* rows, std::size_t size) const {
        std::string joined;
        std::string_view compressed = compressed_.front();
        if (compressed_.size() > 1) {
            for (const std::string_view part : compressed_) joined += part;
            compressed = joined;
        }
        const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
            libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
        return inflater && libdeflate_zlib_decompress(inflater.get(), compressed.data(), compressed.size(), rows, size,
                                                      nullptr) == LIBDEFLATE_SUCCESS;
    }

    /// Undoes a row's filter from `in` to `out` from the row above as it was undone; the first row's above is zeros,
    /// as the format says.
    bool unfilter(std::uint8_t filter, const std::uint8_t* __restrict in, std::uint8_t* __restrict out,
                  const std::uint8_t* __restrict above, std::size_t stride) const {
        const std::size_t left = static_cast<std::size_t>(channels_);
        if (!above && (filter == 2 || filter == 4)) filter = filter == 2 ? 0 : 1;
        switch (filter) {
            case 0: std::memcpy(out, in, stride); return true;
            case 1:
                for (std::size_t i = 0; i < stride; ++i) {
                    out[i] = static_cast<std::uint8_t>(in[i] + (i >= left ? out[i - left] : 0));
                }
                return true;
            case 2:
                for (std::size_t i = 0; i < stride; ++i) out[i] = static_cast<std::uint8_t>(in[i] + above[i]);
                return true;
            case 3:
                for (std::size_t i = 0; i < stride; ++i) {
                    const int before = i >= left ? out[i - left] : 0;
                    out[i] = static_cast<std::uint8_t>(in[i] + (before + (above ? above[i] : 0)) / 2);
                }
                return true;
            case 4:
                for (std::size_t i = 0; i < stride; ++i) {
                    const int a = i >= left ? out[i - left] : 0;
                    const int b = above[i];
                    const int c = i >= left ? above[i - left] : 0;
                    const int p = a + b - c;
                    const int pa = std::abs(p - a);
                    const int pb = std::abs(p - b);
                    const int pc = std::abs(p - c);
                    out[i] = static_cast<std::uint8_t>(in[i] + (pa <= pb && pa <= pc ? a : pb <= pc ? b : c));
                }
                return true;
            default: return false;
        }
    }

    /// RGB rows, unfiltered at the front of the memory, spread from the last pixel back to RGBA over the whole of it.
    void spreadToFourChannels(std::uint8_t* memory) const {
        const std::size_t count = static_cast<std::size_t>(width_) * height_;
        for (std::size_t pixel = count; pixel-- > 0;) {
            const std::uint8_t* from = memory + pixel * 3;
            std::uint8_t* to = memory + pixel * 4;
            const std::uint8_t red = from[0], green = from[1], blue = from[2];
            to[0] = red, to[1] = green, to[2] = blue, to[3] = 255;
        }
    }

    int width_ = 0;
    int height_ = 0;
    int channels_ = 4;
    std::vector<std::string_view> compressed_;
};

}  // namespace

std::optional<Image> Image::load(std::string_view path, Alpha alpha) {
    const auto bytes = files::read(path);
    return bytes ? decode(*bytes, alpha) : std::nullopt;
}

std::optional<Image> Image::decode(std::string_view bytes, Alpha alpha) {
    if (const std::optional<PngRows> png = PngRows::of(bytes)) {
        // A PNG whose rows are damaged is no picture, whoever reads it.
        return png->decode(alpha);
    }
    std::optional<Image> image = decodeThroughSdl(bytes);
    if (image && alpha == Alpha::Premultiplied) image->premultiply();
    return image;
}

namespace {

std::optional<Image> decodeThroughSdl(std::string_view bytes) {
    // The decoders set themselves up on first use, which must not happen on two threads at once.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface rgba(source ? IMG_Load_RW(source, 1) : nullptr, &SDL_FreeSurface);
    if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!rgba) return std::nullopt;
    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    const auto count = static_cast<std::size_t>(image.width) * image.height;
    if (rgba->pitch == image.width * static_cast<int>(sizeof(Color))) {
        auto* first = static_cast<Color*>(rgba->pixels);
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

}  // namespace

std::optional<Size> Image::measure(std::string_view path) {
    std::ifstream file(files::fullPath(path), std::ios::binary);
    const unsigned signature = readBigEndian(file, 4);
    const Size size = signature == 0x89504e47     ? measurePng(file)
                      : signature >> 16 == 0xffd8 ? measureJpeg(file)
                                                  : Size{};
    return file && size.width > 0 && size.height > 0 ? std::optional(size) : std::nullopt;
}

bool Image::save(const std::string& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          &SDL_FreeSurface);
    if (!surface) return false;
    return (path.ends_with(".jpg") ? IMG_SaveJPG(surface.get(), path.c_str(), 90)
                                   : IMG_SavePNG(surface.get(), path.c_str())) == 0;
}

void Image::premultiply() {
    if (premultiplied) return;
    auto* bytes = reinterpret_cast<std::uint8_t*>(pixels.data());
    engine::premultiply(bytes, bytes, pixels.size());
    premultiplied = true;
}

}  // namespace engine
