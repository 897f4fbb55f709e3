#include "desktop/pack_check.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <tinyxml2.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <future>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/render/image.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

/// What the bake lists of the files that it wrote.
constexpr const char* kSizesList = "pack_sizes.txt";
/// Far more than the largest picture of the pack.
constexpr float kLargestPictureSide = 8192;

/// The first and the last bytes of a file, each the whole file when it is shorter.
struct Ends {
    std::string head;
    std::string tail;
};

/// A file of the pack, opened once, when a check first asks for it, and read through one loop whatever a check asks
/// of it. Each file of the pack is read here at every launch: a plain descriptor costs fewer calls than a stream.
class PackFile {
public:
    explicit PackFile(fs::path file) : file_(std::move(file)) {}
    ~PackFile() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    PackFile(const PackFile&) = delete;
    PackFile& operator=(const PackFile&) = delete;

    /// Nothing when it cannot be opened.
    std::optional<std::uintmax_t> size() const {
        struct stat status {};
        if (descriptor() < 0 || ::fstat(descriptor_, &status) != 0) return std::nullopt;
        return static_cast<std::uintmax_t>(status.st_size);
    }

    /// All of it; nothing when it cannot be read.
    std::optional<std::string> whole() const {
        const std::optional<std::uintmax_t> length = size();
        if (!length) return std::nullopt;
        std::string bytes(static_cast<std::size_t>(*length), '\0');
        if (!fills(bytes, 0)) return std::nullopt;
        return bytes;
    }

    /// The first `headLength` and the last `tailLength` bytes of the file of `size` bytes that it is, in one opening;
    /// nothing when they cannot be read.
    std::optional<Ends> ends(std::uintmax_t size, std::size_t headLength, std::size_t tailLength) const {
        const auto headPart = static_cast<std::size_t>(std::min<std::uintmax_t>(size, headLength));
        const auto tailPart = static_cast<std::size_t>(std::min<std::uintmax_t>(size, tailLength));
        Ends ends{std::string(headPart, '\0'), std::string(tailPart, '\0')};
        if (!fills(ends.head, 0)) return std::nullopt;
        if (headPart == size) {
            ends.tail = ends.head.substr(headPart - tailPart);
        } else if (!fills(ends.tail, size - tailPart)) {
            return std::nullopt;
        }
        return ends;
    }

    /// Hands `take` each piece of the file in turn, as far as it goes, `bytes` filled from the file's start on each
    /// call, the last piece shorter; whether it could all be read.
    template <class Take>
    bool eachPiece(std::vector<unsigned char>& bytes, const Take& take) const {
        for (std::uintmax_t offset = 0;; offset += bytes.size()) {
            const std::optional<std::size_t> got = readAt(bytes.data(), bytes.size(), offset);
            if (!got) return false;
            take(*got);
            if (*got < bytes.size()) return true;
        }
    }

private:
    /// As many of `length` bytes from `offset` as the file holds; nothing when a read fails. A read may give fewer
    /// bytes than asked, or be interrupted, and go on where it stopped.
    std::optional<std::size_t> readAt(void* into, std::size_t length, std::uintmax_t offset) const {
        if (descriptor() < 0) return std::nullopt;
        std::size_t got = 0;
        while (got < length) {
            const ssize_t read =
                ::pread(descriptor_, static_cast<char*>(into) + got, length - got, static_cast<off_t>(offset + got));
            if (read < 0 && errno == EINTR) continue;
            if (read < 0) return std::nullopt;
            if (read == 0) break;
            got += static_cast<std::size_t>(read);
        }
        return got;
    }

    bool fills(std::string& bytes, std::uintmax_t offset) const {
        const std::optional<std::size_t> got = readAt(bytes.data(), bytes.size(), offset);
        return got && *got == bytes.size();
    }

    int descriptor() const {
        if (!opened_) descriptor_ = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
        opened_ = true;
        return descriptor_;
    }

    fs::path file_;
    mutable bool opened_ = false;
    mutable int descriptor_ = -1;
};

/// How much of a file's end its fingerprint covers: a write that was lost, or a tail left zeroed, changes its last
/// page whatever else it spares. A picture's header is measured in as much of its beginning.
constexpr std::size_t kEndLength = 4096;

/// Why a property list does not parse; nothing when it does.
std::optional<std::string> xmlFault(const PackFile& file) {
    const std::optional<std::string> text = file.whole();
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
/// all the memory there is. It costs a read of each end, where decoding every picture would hold up the start.
std::optional<std::string> pictureFault(const PackFile& file, const Ends& ends, std::string_view signature,
                                        std::string_view end) {
    std::istringstream header(ends.head);
    std::optional<engine::Size> size = engine::Image::measure(header);
    // A header may run past the first bytes read, behind a long leading segment of a JPEG file.
    if (const std::optional<std::string> whole =
            !size && ends.head.size() == kEndLength ? file.whole() : std::nullopt) {
        std::istringstream all(*whole);
        size = engine::Image::measure(all);
    }
    if (!ends.head.starts_with(signature) || !ends.tail.ends_with(end) || !size) return "is not a whole picture";
    if (size->width > kLargestPictureSide || size->height > kLargestPictureSide) {
        return fmt::format("declares {} by {} pixels, more than a picture of the game can have", size->width,
                           size->height);
    }
    return std::nullopt;
}

bool isPicture(std::string_view extension) {
    return extension == ".png" || extension == ".jpg";
}

/// The same, for a picture of either format whose ends have been read.
std::optional<std::string> pictureFault(const fs::path& path, const PackFile& file, const Ends& ends) {
    using namespace std::string_view_literals;
    if (path.extension() == ".png") return pictureFault(file, ends, "\x89PNG\r\n\x1a\n"sv, "IEND\xae\x42\x60\x82"sv);
    return pictureFault(file, ends, "\xff\xd8\xff"sv, "\xff\xd9"sv);
}

std::optional<std::string> pictureFault(const fs::path& path, const PackFile& file) {
    const std::optional<std::uintmax_t> size = file.size();
    const std::optional<Ends> ends = size ? file.ends(*size, kEndLength, kEndLength) : std::nullopt;
    if (!ends) return "is not a whole picture";
    return pictureFault(path, file, *ends);
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < length; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

bool isFont(std::string_view extension) {
    return extension == ".ttf" || extension == ".otf";
}

/// What the bake listed of a file: its size, and the fingerprint of its end.
struct Baked {
    std::uintmax_t size = 0;
    std::uint32_t end = 0;
};

constexpr const char* kNotAsBaked = "is damaged: its last bytes are not those that were baked";

/// FNV-1a of a file's last `kEndLength` bytes, or of all of them when it is shorter, as the bake computes it.
std::uint32_t endFingerprint(std::string_view end) {
    std::uint32_t hash = 2166136261U;
    for (const char byte : end) hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619U;
    return hash;
}

/// A font as one reading of it finds it: its first bytes, which hold its table directory, its last, which the bake's
/// fingerprint covers, its size, and the sum of its bytes as big-endian words, the last filled out with zeros.
struct FontRead {
    Ends ends;
    std::uintmax_t size = 0;
    std::uint32_t sum = 0;
};

/// It reads the file a piece at a time: its megabytes copied whole into memory of their own would take longer than the
/// sum.
std::optional<FontRead> readFont(const PackFile& file, std::size_t headLength) {
    FontRead font;
    std::vector<unsigned char> piece(std::size_t{64} << 10);
    const bool read = file.eachPiece(piece, [&](std::size_t got) {
        const std::string_view bytes(reinterpret_cast<const char*>(piece.data()), got);
        font.ends.head += bytes.substr(0, headLength - std::min(headLength, font.ends.head.size()));
        font.ends.tail += bytes.substr(got - std::min(got, kEndLength));
        font.ends.tail.erase(0, font.ends.tail.size() - std::min(font.ends.tail.size(), kEndLength));
        font.size += got;
        std::fill(piece.begin() + static_cast<std::ptrdiff_t>(got),
                  piece.begin() + static_cast<std::ptrdiff_t>((got + 3) / 4 * 4), 0);
        for (std::size_t at = 0; at < got; at += 4) {
            font.sum += std::uint32_t{piece[at]} << 24 | std::uint32_t{piece[at + 1]} << 16 |
                        std::uint32_t{piece[at + 2]} << 8 | piece[at + 3];
        }
    });
    if (!read) return std::nullopt;
    return font;
}

/// Whether every table that a font's directory lists lies within the file, and its bytes add up to the sum that every
/// font is made to have by the adjustment in its head table: a font cut short still opens, and then draws no letter at
/// all, and so does one whose map of letters is overwritten. One that passes and that the bake listed is also to end
/// as it was baked.
std::optional<std::string> fontFault(const PackFile& file, const std::optional<Baked>& asBaked) {
    constexpr std::size_t kHeader = 12;
    constexpr std::size_t kEntry = 16;
    constexpr std::size_t kMostTables = 64;
    constexpr std::uint32_t kWholeFont = 0xb1b0afba;
    const std::optional<FontRead> read = readFont(file, kHeader + kMostTables * kEntry);
    if (!read || read->ends.head.size() < kHeader) return "is not a whole font";
    const std::string& font = read->ends.head;
    const std::uint32_t version = bigEndian(font, 0, 4);
    constexpr std::uint32_t kTrueType = 0x00010000;
    constexpr std::uint32_t kOutlines = 0x4f54544f;  // "OTTO"
    const std::size_t tables = bigEndian(font, 4, 2);
    if ((version != kTrueType && version != kOutlines) || tables == 0 || tables > kMostTables ||
        font.size() < kHeader + tables * kEntry) {
        return "is not a whole font";
    }
    for (std::size_t table = 0; table < tables; ++table) {
        const std::size_t entry = kHeader + table * kEntry;
        const std::uint64_t end = std::uint64_t{bigEndian(font, entry + 8, 4)} + bigEndian(font, entry + 12, 4);
        if (end > read->size) {
            return fmt::format("is cut short: its table {} ends at byte {}, past its {} bytes", font.substr(entry, 4),
                               end, read->size);
        }
    }
    if (read->sum != kWholeFont) return "is damaged: its bytes do not add up to the checksum of a whole font";
    if (asBaked && endFingerprint(read->ends.tail) != asBaked->end) return kNotAsBaked;
    return std::nullopt;
}

/// Whether a JSON document (a skeleton, an armature, the pack's description) closes every object, array and text that
/// it opens, and holds nothing after: what a file cut short or overwritten at its end loses. A scan of its brackets,
/// where parsing every skeleton would hold up the start.
std::optional<std::string> jsonFault(const PackFile& file) {
    const std::optional<std::string> text = file.whole();
    if (!text) return "cannot be read";
    std::vector<char> open;
    bool inText = false;
    bool escaped = false;
    std::size_t at = text->find_first_not_of(" \t\r\n");
    if (at == std::string::npos || ((*text)[at] != '{' && (*text)[at] != '[')) return "is not a JSON document";
    for (; at < text->size(); ++at) {
        const char c = (*text)[at];
        if (inText) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inText = false;
            }
        } else if (c == '"') {
            inText = true;
        } else if (c == '{' || c == '[') {
            open.push_back(c == '{' ? '}' : ']');
        } else if (c == '}' || c == ']') {
            if (open.empty() || open.back() != c) return fmt::format("does not parse (byte {})", at);
            open.pop_back();
            if (open.empty()) break;
        }
    }
    if (!open.empty() || inText) return "is cut short";
    if (text->find_first_not_of(" \t\r\n", at + 1) != std::string::npos) {
        return fmt::format("holds more after its end (byte {})", at + 1);
    }
    return std::nullopt;
}

/// Whether an atlas of a skeleton ends with the last line of a whole region, its index.
std::optional<std::string> atlasFault(const PackFile& file) {
    const std::optional<std::string> text = file.whole();
    if (!text) return "cannot be read";
    const std::size_t lastLine = text->find_last_not_of(" \t\r\n");
    const std::size_t lineStart = lastLine == std::string::npos ? 0 : text->rfind('\n', lastLine) + 1;
    const std::string_view last = std::string_view(*text).substr(lineStart);
    if (!last.starts_with("  index:") || !text->ends_with('\n')) return "is cut short";
    return std::nullopt;
}

/// Whether a bitmap font describes as many letters as it says it has.
std::optional<std::string> bitmapFontFault(const PackFile& file) {
    const std::optional<std::string> text = file.whole();
    if (!text) return "cannot be read";
    const std::size_t countAt = text->find("chars count=");
    if (countAt == std::string::npos) return "is not a whole bitmap font";
    const long declared = std::strtol(text->c_str() + countAt + 12, nullptr, 10);
    long described = 0;
    // A letter's line ends with its channel.
    for (std::size_t at = text->find("\nchar ", countAt); at != std::string::npos; at = text->find("\nchar ", at + 1)) {
        const std::size_t lineEnd = text->find('\n', at + 1);
        if (std::string_view(*text).substr(at, lineEnd - at).find(" chnl=") != std::string_view::npos) ++described;
    }
    if (described != declared || !text->ends_with('\n')) {
        return fmt::format("is cut short: it describes {} of its {} letters", described, declared);
    }
    return std::nullopt;
}

/// The length of the MPEG audio frame whose header begins at `at`; nothing where no layer III frame begins.
std::optional<std::size_t> soundFrameLength(std::string_view bytes, std::size_t at) {
    if (at + 4 > bytes.size()) return std::nullopt;
    const std::uint32_t header = bigEndian(bytes, at, 4);
    constexpr std::uint32_t kSync = 0xffe00000;
    const unsigned version = header >> 19 & 3;  // 0: 2.5, 2: 2, 3: 1
    const unsigned layer = header >> 17 & 3;    // 1: III
    const unsigned bitrateIndex = header >> 12 & 15;
    const unsigned rateIndex = header >> 10 & 3;
    if ((header & kSync) != kSync || version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 ||
        rateIndex == 3) {
        return std::nullopt;
    }
    constexpr std::array<unsigned, 15> kFirstVersionKbps{0,   32,  40,  48,  56,  64,  80, 96,
                                                         112, 128, 160, 192, 224, 256, 320};
    constexpr std::array<unsigned, 15> kLaterVersionKbps{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    constexpr std::array<unsigned, 3> kFirstVersionRates{44100, 48000, 32000};
    const bool first = version == 3;
    const unsigned kbps = (first ? kFirstVersionKbps : kLaterVersionKbps)[bitrateIndex];
    const unsigned rate = kFirstVersionRates[rateIndex] >> (first ? 0 : version == 2 ? 1 : 2);
    const unsigned padding = header >> 9 & 1;
    return (first ? 144 : 72) * kbps * 1000 / rate + padding;
}

/// Whether a sound's frames follow each other to its end, after the tag that may lead them and before the one that
/// may close them.
std::optional<std::string> soundFault(const PackFile& file) {
    const std::optional<std::string> bytes = file.whole();
    if (!bytes) return "cannot be read";
    constexpr std::size_t kTagHeader = 10;
    constexpr std::size_t kClosingTag = 128;
    std::size_t at = 0;
    if (bytes->starts_with("ID3") && bytes->size() >= kTagHeader) {
        // Seven bits of each of four bytes, and a footer as long as the header if the flags say so.
        const std::size_t size = (bigEndian(*bytes, 6, 1) & 0x7f) << 21 | (bigEndian(*bytes, 7, 1) & 0x7f) << 14 |
                                 (bigEndian(*bytes, 8, 1) & 0x7f) << 7 | (bigEndian(*bytes, 9, 1) & 0x7f);
        at = kTagHeader + size + ((*bytes)[5] & 0x10 ? kTagHeader : 0);
    }
    const std::size_t end = bytes->size() >= kClosingTag && bytes->compare(bytes->size() - kClosingTag, 3, "TAG") == 0
                                ? bytes->size() - kClosingTag
                                : bytes->size();
    std::size_t frames = 0;
    while (at < end) {
        const std::optional<std::size_t> length = soundFrameLength(*bytes, at);
        if (!length) return fmt::format("is not a whole sound: no frame begins at byte {}", at);
        if (at + *length > end) return fmt::format("is cut short: its frame at byte {} runs past the end", at);
        at += *length;
        ++frames;
    }
    if (frames == 0) return "holds no sound";
    return std::nullopt;
}

std::optional<std::string> faultOf(const fs::path& path, const PackFile& file) {
    const std::string extension = path.extension().string();
    // The tables are checked as the game reads them, which it does at start in any case.
    if (extension == ".plist") return xmlFault(file);
    if (isPicture(extension)) return pictureFault(path, file);
    if (isFont(extension)) return fontFault(file, std::nullopt);
    if (extension == ".json" || extension == ".ExportJson") return jsonFault(file);
    if (extension == ".atlas") return atlasFault(file);
    if (extension == ".fnt") return bitmapFontFault(file);
    if (extension == ".mp3") return soundFault(file);
    return std::nullopt;
}

/// What the bake wrote of each file, by its path in the pack, as the pack lists them (`SIZE FINGERPRINT PATH`, the
/// fingerprint in eight hexadecimal digits): nothing without a list. A line cut short or in another shape is left
/// out, and its file read whole.
std::unordered_map<std::string, Baked> bakedFiles(const fs::path& pack) {
    std::unordered_map<std::string, Baked> files;
    const std::optional<std::string> list = PackFile(pack / kSizesList).whole();
    if (!list) return files;
    constexpr std::size_t kFingerprintDigits = 8;
    std::string_view rest = *list;
    for (std::size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        const char* const lineEnd = line.data() + line.size();
        Baked baked;
        const auto [space, error] = std::from_chars(line.data(), lineEnd, baked.size);
        if (error != std::errc{} || lineEnd - space < 3 + static_cast<std::ptrdiff_t>(kFingerprintDigits) ||
            *space != ' ' || space[1 + kFingerprintDigits] != ' ') {
            continue;
        }
        const char* const fingerprint = space + 1;
        const auto [after, badFingerprint] =
            std::from_chars(fingerprint, fingerprint + kFingerprintDigits, baked.end, 16);
        if (badFingerprint != std::errc{} || after != fingerprint + kFingerprintDigits) continue;
        files.emplace(std::string(after + 1, lineEnd), baked);
    }
    return files;
}

/// A file of the pack, and what the bake listed of it when its size is still the one listed.
struct ToCheck {
    fs::path file;
    /// Its path in the pack, as the bake's list names it.
    std::string name;
    std::optional<Baked> asBaked;
};

/// Every file of the pack, with what the bake listed of those whose size is the one listed.
std::vector<ToCheck> filesToCheck(const fs::path& pack, const std::unordered_map<std::string, Baked>& asBaked) {
    std::vector<ToCheck> files;
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(pack, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        if (!entry->is_regular_file(error)) continue;
        ToCheck file{entry->path(), entry->path().lexically_relative(pack).generic_string(), std::nullopt};
        if (const auto listed = asBaked.find(file.name); listed != asBaked.end()) {
            std::error_code unknown;
            if (entry->file_size(unknown) == listed->second.size && !unknown) file.asBaked = listed->second;
        }
        files.push_back(std::move(file));
    }
    return files;
}

/// A file of the size that the bake listed is read whole only when its end is not what the bake wrote; pictures, whose
/// checks take a few small reads, are checked in any case, and fonts, which are summed as they are read once. Any
/// other file is read whole. Each file is opened once.
std::optional<std::string> faultOf(const ToCheck& check) {
    const PackFile file(check.file);
    if (!check.asBaked) return faultOf(check.file, file);
    const std::string extension = check.file.extension().string();
    if (isFont(extension)) return fontFault(file, check.asBaked);
    const bool picture = isPicture(extension);
    const std::optional<Ends> ends = file.ends(check.asBaked->size, picture ? kEndLength : 0, kEndLength);
    if (!ends || endFingerprint(ends->tail) != check.asBaked->end) {
        if (std::optional<std::string> fault = faultOf(check.file, file)) return fault;
        return kNotAsBaked;
    }
    if (picture) return pictureFault(check.file, file, *ends);
    return std::nullopt;
}

/// The files are shared among a few threads, and the first fault in the pack's order is told, whichever thread met it.
void checkEachFile(const std::vector<ToCheck>& files) {
    constexpr std::size_t kMostThreads = 4;
    const std::size_t threads = std::clamp<std::size_t>(
        std::min<std::size_t>(std::thread::hardware_concurrency(), files.size()), 1, kMostThreads);
    std::atomic<std::size_t> next{0};
    const auto check = [&files, &next] {
        std::optional<std::pair<std::size_t, std::string>> first;
        for (std::size_t at = next++; at < files.size(); at = next++) {
            if (first) continue;
            if (std::optional<std::string> fault = faultOf(files[at])) first.emplace(at, std::move(*fault));
        }
        return first;
    };
    std::vector<std::future<std::optional<std::pair<std::size_t, std::string>>>> helpers;
    for (std::size_t helper = 1; helper < threads; ++helper) helpers.push_back(std::async(std::launch::async, check));
    std::optional<std::pair<std::size_t, std::string>> first = check();
    for (auto& helper : helpers) {
        auto found = helper.get();
        if (found && (!first || found->first < first->first)) first = std::move(found);
    }
    if (first) {
        throw std::runtime_error(fmt::format("the content pack's {} {}; ./run bakes a whole one",
                                             files[first->first].file.string(), first->second));
    }
}

/// Every file that the game needs at start, and every one that the bake listed, in that order, among those that the
/// walk of the pack found: a sound that is gone would otherwise only be missed when it first plays.
void checkPresence(const fs::path& pack, const std::vector<std::string>& needed,
                   const std::unordered_map<std::string, Baked>& baked, const std::vector<ToCheck>& found) {
    std::vector<std::string> wanted = needed;
    for (const auto& [file, unused] : baked) wanted.push_back(file);
    std::sort(wanted.begin() + static_cast<std::ptrdiff_t>(needed.size()), wanted.end());
    std::unordered_set<std::string_view> there;
    for (const ToCheck& file : found) there.insert(file.name);
    // One that the walk did not come to by that name is looked for on its own: it may be named otherwise, or lie
    // behind a link to a folder, which the walk does not enter.
    const auto isThere = [&](const std::string& file) {
        std::error_code error;
        return there.contains(file) || fs::is_regular_file(pack / file, error);
    };
    std::vector<std::string> missing;
    for (const std::string& file : wanted) {
        if (!isThere(file) && std::ranges::find(missing, file) == missing.end()) missing.push_back(file);
    }
    if (missing.empty()) return;
    const std::size_t others = missing.size() - 1;
    const std::string andOthers =
        others == 0 ? "" : fmt::format(" and {} other {}", others, others == 1 ? "file" : "files");
    throw std::runtime_error(fmt::format("the content pack in {} lacks {}{}; ./run bakes a whole one", pack.string(),
                                         missing[0], andOthers));
}

}  // namespace

void checkPack(const fs::path& pack, const std::vector<std::string>& needed) {
    const std::unordered_map<std::string, Baked> baked = bakedFiles(pack);
    const std::vector<ToCheck> files = filesToCheck(pack, baked);
    checkPresence(pack, needed, baked, files);
    checkEachFile(files);
}

void checkEveryFile(const fs::path& pack) {
    checkEachFile(filesToCheck(pack, {}));
}

bool mayBeReadBeforeTheCheck(const fs::path& file) {
    std::error_code error;
    return !fs::is_regular_file(file, error) || !faultOf(file, PackFile(file));
}

}  // namespace desktop
