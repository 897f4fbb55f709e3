// The language, the font measures that follow from it, and the tables read by name.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/core/name_info.h"

namespace family {

class Language {
public:
    /// One value for each of the six font sizes, smallest first.
    using FontSteps = std::array<float, 6>;

    Language();

    void initLangType();
    void setLangType(NAMEINFO::E_LANGUAGE language);
    NAMEINFO::E_LANGUAGE getLangType() const { return language_; }

    /// One font serves all languages.
    static const char* getFontList() { return "fonts/NanumBarunGothicBold.ttf"; }
    const FontSteps& getFontSize() const { return sizes_; }
    const FontSteps& getFontScaleX() const { return scales_; }

    // Cells by table name. Where the table is known, cellInt, cellReal and text say the same with types.
    static std::string getXmlGameData(std::string_view table, int row, int column);
    static std::string getXmlTextData(std::string_view group, int id, int language);
    static std::string getXmlSoundData(std::string_view name, int row, int column);
    // The loading scene has parsed the tables already.
    static void initXmlGameData() {}
    static void initXmlTextData() {}
    static void initXmlSoundData() {}

private:
    NAMEINFO::E_LANGUAGE language_ = NAMEINFO::kEnglish;
    FontSteps sizes_;
    FontSteps scales_;
};

}  // namespace family
