// The read-only game tables, texts and sound list, parsed once and then read by position in constant time.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/core/singleton.h"
#include "game/core/table_names.h"

/// Rows count from 1 and columns from 0; a row below 1 reads row 1 and a negative column reads column 0. A cell that
/// the pack lacks is reported and reads as the empty text. Returned texts stay valid until the next load.
class C_XML_MGR : public Singleton<C_XML_MGR> {
public:
    using Rows = std::vector<std::vector<std::string>>;

    /// Reads every file of the pack, several at once, replacing what was held. A file that is missing or does not
    /// parse leaves its table empty, or as far as it could be read, and makes this false.
    bool loadXmlDataAll();
    /// What the last load found wrong with the first such file, naming it; empty when nothing was.
    const std::string& loadFault() const { return fault_; }
    /// The files that it reads, as paths in the pack.
    static std::vector<std::string> files();

    // Lookups
    const std::string& cell(Table table, int row, int column) const;
    /// The cell's number, read from its text the first time that it is asked for.
    double real(Table table, int row, int column) const;
    const std::string& getXmlGameData(std::string_view name, int row, int column) const;
    /// A text that lacks the language is given in the pack's first language.
    const std::string& getXmlGameText(std::string_view group, int id, int language) const;
    /// There is one sound list, so the name is ignored.
    const std::string& getXmlGameSounds(std::string_view name, int row, int column) const;
    const Rows& rows(Table table) const { return tables_[static_cast<std::size_t>(table)]; }
    int textCount(std::string_view group) const;

    /// The position of a name in kTableNames or kTextGroupNames; -1 for an unknown one.
    static int getXmlGameDataFileName(std::string_view name);
    static int getXmlGameTextFileName(std::string_view name);

    // Tables from memory instead of the pack
    static Rows parse(std::string_view xml);
    void setTable(Table table, Rows rows);
    void setTextGroup(std::string_view group, Rows rows);

private:
    std::array<Rows, kTableNames.size()> tables_;
    std::array<Rows, kTextGroupNames.size()> texts_;
    Rows sounds_;
    std::string fault_;
    /// By the cell, which stays where it is until its table is set anew: a battle's setting up reads the same few
    /// hundred numbers again each time.
    mutable std::unordered_map<const std::string*, double> reals_;
};

inline C_XML_MGR& xmlManager() {
    return C_XML_MGR::instance();
}
