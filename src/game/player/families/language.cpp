/*
 * Chooses the text language and the font measures from one saved number. Both a start and a change
 * of language end in initLangType, which reads that number, so the choice has to be saved before
 * it runs. The table readers pass their arguments straight to the XML manager.
 */
#include "game/player/families/language.h"

#include "game/core/text.h"
#include "game/core/xml_manager.h"
#include "game/player/stored.h"

namespace family {
namespace {

using namespace NAMEINFO;

struct FontMeasures {
    E_LANGUAGE language;
    Language::FontSteps sizes;
    Language::FontSteps scales;
};

// Serves as the Korean row and as the measures in force until initLangType finds another row.
constexpr FontMeasures kPlainMeasures{kKorean, {4, 5, 7, 9, 12, 16}, {1, 1, 1, 1, 1, 1}};

/// The other languages keep the measures in use.
constexpr FontMeasures kMeasures[] = {
    kPlainMeasures,
    {kEnglish, {4, 5, 6, 8, 11, 15}, {0.9f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f}},
    {kJapanese, {4, 5, 6.5f, 8.5f, 11, 15}, {0.9f, 0.8f, 0.75f, 0.7f, 0.8f, 0.8f}},
};

SaveKey<int> savedLanguage() {
    return SaveKey<int>("languagetype");
}

}  // namespace

Language::Language() : sizes_(kPlainMeasures.sizes), scales_(kPlainMeasures.scales) {
    setTextLanguage(language_);
}

void Language::initLangType() {
    const int saved = savedLanguage().get();
    // The range test relies on kKorean being the lowest language number and kFrench the highest.
    const bool known = saved >= kKorean && saved <= kFrench;
    language_ = known ? E_LANGUAGE{saved} : kEnglish;
    setTextLanguage(language_);
    if (!known) sizes_ = kPlainMeasures.sizes;
    for (const FontMeasures& measures : kMeasures) {
        // Compares the saved number, not language_, so an unknown number matches no row even
        // though the texts turn English.
        if (measures.language != saved) continue;
        sizes_ = measures.sizes;
        scales_ = measures.scales;
    }
}

void Language::setLangType(E_LANGUAGE language) {
    // Has to come first, because initLangType reads the language back from the save.
    savedLanguage().set(language, kFlush);
    initLangType();
}

std::string Language::getXmlGameData(std::string_view table, int row, int column) {
    return xmlManager().getXmlGameData(table, row, column);
}

std::string Language::getXmlTextData(std::string_view group, int id, int language) {
    return xmlManager().getXmlGameText(group, id, language);
}

std::string Language::getXmlSoundData(std::string_view name, int row, int column) {
    return xmlManager().getXmlGameSounds(name, row, column);
}

}  // namespace family
