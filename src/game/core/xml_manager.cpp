/*
 * Loads all the tables, texts and sounds into vectors of rows and answers lookups from them.
 * loadXmlDataAll lists the files with the rows that each one fills, and readAll parses them on
 * several threads, cutting large ones with cutTableAtRows and joining the parts afterwards.
 * Lookups share findCell for the range checks and cellOrReport for absent cells. Numbers read by
 * real() are kept by the address of their cell, so whatever replaces table rows must also clear
 * reals_.
 */
#include "game/core/xml_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <iterator>
#include <optional>
#include <span>
#include <thread>
#include <unordered_map>

#include "engine/files/file_system.h"
#include "engine/host/log.h"
#include "game/core/numbers.h"
#include "game/core/table_parts.h"
#include "tables/table_text.h"

namespace {

using Rows = C_XML_MGR::Rows;

constexpr int kFirstLanguage = 1;
// Stands in for the rows of an unknown name. It is const like the tables within a const method, so
// choosing between them gives a reference; a copy would leave the returned cell dangling.
const Rows kNoRows;

class NameIndex {
public:
    explicit NameIndex(std::span<const std::string_view> names) {
        // A position is the count of names before it, so the names must be distinct: a repeated
        // one would not be added, and all after it would be one too low.
        for (std::string_view name : names) positions_.emplace(name, static_cast<int>(positions_.size()));
    }

    int find(std::string_view name) const {
        const auto found = positions_.find(name);
        return found == positions_.end() ? -1 : found->second;
    }

private:
    // The keys are views, so the names must outlive the index.
    std::unordered_map<std::string_view, int> positions_;
};

const std::string* findCell(const Rows& rows, int row, int column) {
    // Clamped before the cast, since a negative number would become a huge index. Rows 1, 0 and -3
    // all give index 0, and row 5 gives index 4.
    const auto rowIndex = static_cast<std::size_t>(std::max(row, 1) - 1);
    const auto columnIndex = static_cast<std::size_t>(std::max(column, 0));
    if (rowIndex >= rows.size() || columnIndex >= rows[rowIndex].size()) return nullptr;
    return &rows[rowIndex][columnIndex];
}

const std::string& cellOrReport(const Rows& rows, const char* kind, std::string_view name, int row, int column) {
    // Static, because the caller receives a reference to it.
    static const std::string kEmpty;
    if (const std::string* found = findCell(rows, row, column)) return *found;
    engine::reportMissing(kind, fmt::format("{} row {} column {}", name, row, column));
    return kEmpty;
}

constexpr std::string_view kTableFolder = "game_data";
constexpr std::string_view kTextFolder = "game_text";
constexpr std::string_view kSoundFolder = "game_sounds";
constexpr std::string_view kSoundList = "soundlist";

std::string pathOf(std::string_view folder, std::string_view name) {
    return fmt::format("data/{}/{}.xml", folder, name);
}

/// A large table that is parsed in parts, each on whichever thread takes it.
struct TablePart {
    std::string xml;
    Rows rows;
    bool parsed = false;
};

/// A file of the pack and where its rows go; what is wrong with it, if anything.
struct TableFile {
    std::string path;
    Rows* rows = nullptr;
    std::uintmax_t bytes = 0;
    std::string fault;
    /// Read ahead when the file is large enough to be parsed in parts.
    std::optional<std::string> text;
    std::vector<TablePart> parts;
};

// Sets the fault but does not throw, so one bad file does not stop the others. Rows read before a
// parse error are kept.
void parse(TableFile& file, const std::optional<std::string>& text) {
    if (!text) {
        file.fault = file.path + " is missing";
        file.rows->clear();
        return;
    }
    tables::TableText table = tables::readTable(*text);
    if (!table.parsed) file.fault = fmt::format("{} does not parse (line {})", file.path, table.faultLine);
    *file.rows = std::move(table.rows);
}

void parse(TablePart& part) {
    tables::TableText table = tables::readTable(part.xml);
    part.parsed = table.parsed;
    part.rows = std::move(table.rows);
}

/// The parts' rows in order; if one of them did not parse, the whole text is parsed, to tell what is wrong with it.
void joinParts(TableFile& file) {
    // The text is still held from the cutting. Parsing it whole replaces the parts' rows and gives
    // a line number that counts from the file's start, not from a part's.
    if (!std::ranges::all_of(file.parts, &TablePart::parsed)) return parse(file, file.text);
    file.rows->clear();
    std::size_t rows = 0;
    for (const TablePart& part : file.parts) rows += part.rows.size();
    file.rows->reserve(rows);
    // Moves the rows out of the parts, so no cell's text is copied.
    for (TablePart& part : file.parts) std::ranges::move(part.rows, std::back_inserter(*file.rows));
}

/// A piece of work for one thread: a whole file, or a part of a large one.
struct TableWork {
    TableFile* file = nullptr;
    TablePart* part = nullptr;
    std::size_t bytes = 0;

    // A whole file is read here, on the thread that took it, so reading is shared out as well as
    // parsing.
    void run() const { part ? parse(*part) : parse(*file, engine::files::read(file->path)); }
};

/// The files do not depend on each other, and parsing them is most of the launch's work before the first screen. The
/// largest is ten times the next and would take as long as all the others together, so it is parsed in parts; the
/// largest pieces of work go first, and each thread then takes the next that is left.
void readAll(std::vector<TableFile>& files) {
    constexpr unsigned kMostThreads = 8;
    constexpr std::uintmax_t kBytesOfAPart = 128 << 10;
    // hardware_concurrency may return 0 when the number is unknown, hence the lower bound of 1.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1U, kMostThreads);
    std::vector<TableWork> work;
    for (TableFile& file : files) {
        std::error_code unknown;
        // With an error code this does not throw, but returns the largest value on failure. A file
        // that cannot be read then gets no text and no parts, goes in as a whole, and parse()
        // notes it as missing.
        file.bytes = std::filesystem::file_size(engine::files::fullPath(file.path), unknown);
        // A part stands for 131072 bytes: a file of 500000 gives 3 parts if there are that many
        // threads, and one below 262144 is not cut.
        const auto parts = static_cast<std::size_t>(std::min<std::uintmax_t>(threads, file.bytes / kBytesOfAPart));
        if (parts > 1) file.text = engine::files::read(file.path);
        for (std::string& xml : file.text ? cutTableAtRows(*file.text, parts) : std::vector<std::string>()) {
            file.parts.push_back({.xml = std::move(xml)});
        }
        if (file.parts.empty()) work.push_back({.file = &file, .bytes = file.bytes});
        // Pointers to the parts are taken only once all of them are added, because a growing
        // vector moves its elements.
        for (TablePart& part : file.parts) work.push_back({.file = &file, .part = &part, .bytes = part.xml.size()});
    }
    std::ranges::stable_sort(work, std::ranges::greater{}, &TableWork::bytes);

    // Each thread takes an index by raising this counter, so no piece is run twice. A piece writes
    // only to its own part or file, which is why the results need no lock.
    std::atomic<std::size_t> next = 0;
    const auto doTheRest = [&] {
        for (std::size_t taken = next++; taken < work.size(); taken = next++) work[taken].run();
    };
    {
        // The threads are joined when this vector goes out of scope, so every part is parsed
        // before the joining below.
        std::vector<std::jthread> helpers;
        // Counts from 1 because the calling thread does its share too.
        for (unsigned helper = 1; helper < threads; ++helper) helpers.emplace_back(doTheRest);
        doTheRest();
    }
    for (TableFile& file : files) {
        if (!file.parts.empty()) joinParts(file);
    }
}

}  // namespace

bool C_XML_MGR::loadXmlDataAll() {
    std::vector<TableFile> files;
    for (std::size_t i = 0; i < tables_.size(); ++i)
        files.push_back({pathOf(kTableFolder, kTableNames[i]), &tables_[i]});
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        files.push_back({pathOf(kTextFolder, kTextGroupNames[i]), &texts_[i]});
    }
    files.push_back({pathOf(kSoundFolder, kSoundList), &sounds_});
    // The keys are addresses of cells about to be replaced. A new cell could get an old address
    // and would then read as the old number.
    reals_.clear();
    readAll(files);

    // The first in the order of the list, not in time, so the fault told does not depend on which
    // thread finished first.
    const auto faulty = std::ranges::find_if(files, [](const TableFile& file) { return !file.fault.empty(); });
    fault_ = faulty == files.end() ? std::string() : faulty->fault;
    return fault_.empty();
}

std::vector<std::string> C_XML_MGR::files() {
    std::vector<std::string> paths;
    for (std::string_view name : kTableNames) paths.push_back(pathOf(kTableFolder, name));
    for (std::string_view name : kTextGroupNames) paths.push_back(pathOf(kTextFolder, name));
    paths.push_back(pathOf(kSoundFolder, kSoundList));
    return paths;
}

const std::string& C_XML_MGR::cell(Table table, int row, int column) const {
    return cellOrReport(rows(table), "table cell", tableName(table), row, column);
}

// Writes to reals_ although it is const, so threads must not call it at the same time without a
// lock.
double C_XML_MGR::real(Table table, int row, int column) const {
    const std::string* found = findCell(rows(table), row, column);
    // Goes through cell() to have the absence reported. Nothing is stored, so each further reading
    // reports it again.
    if (!found) return parseReal(cell(table, row, column));
    // One lookup both finds a stored number and makes room for a new one; the 0.0 is replaced at
    // once by the parsed value.
    const auto [at, added] = reals_.try_emplace(found, 0.0);
    if (added) at->second = parseReal(*found);
    return at->second;
}

const std::string& C_XML_MGR::getXmlGameData(std::string_view name, int row, int column) const {
    const int index = getXmlGameDataFileName(name);
    return cellOrReport(index < 0 ? kNoRows : tables_[index], "table cell", name, row, column);
}

const std::string& C_XML_MGR::getXmlGameText(std::string_view group, int id, int language) const {
    const int index = getXmlGameTextFileName(group);
    const Rows& texts = index < 0 ? kNoRows : texts_[index];
    // For language 3 in a row with columns 0 to 2, nothing is found and column 1 is read instead.
    // A cell that exists but is empty is returned as it is.
    if (const std::string* translated = findCell(texts, id, language)) return *translated;
    return cellOrReport(texts, "text", group, id, kFirstLanguage);
}

const std::string& C_XML_MGR::getXmlGameSounds(std::string_view, int row, int column) const {
    return cellOrReport(sounds_, "table cell", "soundlist", row, column);
}

int C_XML_MGR::textCount(std::string_view group) const {
    const int index = getXmlGameTextFileName(group);
    return index < 0 ? 0 : static_cast<int>(texts_[index].size());
}

int C_XML_MGR::getXmlGameDataFileName(std::string_view name) {
    // Built on the first call and kept, so later calls cost one hash lookup.
    static const NameIndex kIndex(kTableNames);
    return kIndex.find(name);
}

int C_XML_MGR::getXmlGameTextFileName(std::string_view name) {
    static const NameIndex kIndex(kTextGroupNames);
    return kIndex.find(name);
}

Rows C_XML_MGR::parse(std::string_view xml) {
    return tables::readTable(xml).rows;
}

void C_XML_MGR::setTable(Table table, Rows rows) {
    // Drops the numbers of all tables, not just this one's; the others are parsed again when next
    // asked for.
    reals_.clear();
    tables_[static_cast<std::size_t>(table)] = std::move(rows);
}

void C_XML_MGR::setTextGroup(std::string_view group, Rows rows) {
    // An unknown group is ignored. The stored numbers can stay, since real() keeps only cells of
    // tables_.
    if (const int index = getXmlGameTextFileName(group); index >= 0) texts_[index] = std::move(rows);
}
