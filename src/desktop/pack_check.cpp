#include "desktop/pack_check.h"

#include <fmt/format.h>
#include <tinyxml2.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/render/image.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

/// Far more than the largest picture of the pack.
constexpr float kLargestPictureSide = 8192;

std::optional<std::string> readWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// The first and the last bytes of a file; short when the file is.
std::pair<std::string, std::string> readEnds(const fs::path& file, std::size_t length) {
    std::ifstream in(file, std::ios::binary);
    std::string head(length, '\0');
    in.read(head.data(), static_cast<std::streamsize>(length));
    head.resize(static_cast<std::size_t>(in.gcount()));
    in.clear();
    std::string tail(length, '\0');
    in.seekg(-static_cast<std::streamoff>(length), std::ios::end);
    in.read(tail.data(), static_cast<std::streamsize>(length));
    tail.resize(in ? length : 0);
    return {head, tail};
}

/// Why a property list does not parse; nothing when it does.
std::optional<std::string> xmlFault(const fs::path& file) {
    const std::optional<std::string> text = readWhole(file);
    if (!text) return "cannot be read";
    tinyxml2::XMLDocument document;
    if (document.Parse(text->data(), text->size()) != tinyxml2::XML_SUCCESS) {
        return fmt::format("does not parse (line {})", document.ErrorLineNum());
    }
    if (!document.RootElement()) return "holds nothing";
    return std::nullopt;
}

/// Whether a picture begins and ends as its format demands, which is what a truncated or overwritten file loses, and
/// declares a size that a picture of the game can have: decoding the size that a damaged header may give would take
/// all the memory there is. It costs a few small reads, where decoding every picture would hold up the start.
std::optional<std::string> pictureFault(const fs::path& file, std::string_view signature, std::string_view end) {
    const auto [head, tail] = readEnds(file, std::max(signature.size(), end.size()));
    const std::optional<engine::Size> size = engine::Image::measure(fs::absolute(file).string());
    if (!head.starts_with(signature) || !tail.ends_with(end) || !size) return "is not a whole picture";
    if (size->width > kLargestPictureSide || size->height > kLargestPictureSide) {
        return fmt::format("declares {} by {} pixels, more than a picture of the game can have", size->width,
                           size->height);
    }
    return std::nullopt;
}

std::optional<std::string> faultOf(const fs::path& file) {
    using namespace std::string_view_literals;
    const std::string extension = file.extension().string();
    // The tables are checked as the game reads them, which it does at start in any case.
    if (extension == ".plist") return xmlFault(file);
    if (extension == ".png") return pictureFault(file, "\x89PNG\r\n\x1a\n"sv, "IEND\xae\x42\x60\x82"sv);
    if (extension == ".jpg") return pictureFault(file, "\xff\xd8\xff"sv, "\xff\xd9"sv);
    return std::nullopt;
}

void checkPresence(const fs::path& pack, const std::vector<std::string>& needed) {
    std::vector<std::string> missing;
    std::error_code error;
    for (const std::string& file : needed) {
        if (!fs::is_regular_file(pack / file, error)) missing.push_back(file);
    }
    if (missing.empty()) return;
    const std::string others =
        missing.size() > 1 ? fmt::format(" and {} other files that the game needs at start", missing.size() - 1) : "";
    throw std::runtime_error(
        fmt::format("the content pack in {} lacks {}{}; ./run bakes a whole one", pack.string(), missing[0], others));
}

void checkEachFile(const fs::path& pack) {
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(pack, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        if (!entry->is_regular_file(error)) continue;
        if (const std::optional<std::string> fault = faultOf(entry->path())) {
            throw std::runtime_error(
                fmt::format("the content pack's {} {}; ./run bakes a whole one", entry->path().string(), *fault));
        }
    }
}

}  // namespace

void checkPack(const fs::path& pack, const std::vector<std::string>& needed) {
    checkPresence(pack, needed);
    checkEachFile(pack);
}

bool mayBeReadBeforeTheCheck(const fs::path& file) {
    std::error_code error;
    return !fs::is_regular_file(file, error) || !faultOf(file);
}

}  // namespace desktop
