/*
 * Looks texts up in the shared tables, in the language set last and in English until then.
 */
#include "game/core/text.h"

#include "game/core/name_info.h"
#include "game/core/xml_manager.h"

namespace {
int currentLanguage = NAMEINFO::kEnglish;
}

std::string text(TextId id) {
    return xmlManager().getXmlGameText(id.group, id.id, currentLanguage);
}

void setTextLanguage(int language) {
    currentLanguage = language;
}
