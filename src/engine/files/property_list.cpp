/*
 * Turns an XML property list into a tree of PropertyList values that callers walk by key. load
 * reads and parses the file, then hands its outermost dictionary to the recursive parse, which
 * copies names and texts out, so nothing refers to the XML document afterwards. Lookups and number
 * reads fall back to empty values and zeros.
 */
#include "engine/files/property_list.h"

#include <tinyxml2.h>

#include <charconv>

#include "engine/files/file_system.h"

namespace engine {
namespace {

PropertyList parse(const tinyxml2::XMLElement& element) {
    PropertyList value;
    const std::string_view kind = element.Name();
    // These elements carry their value in their name and hold no text, so the name becomes the
    // text that flag() compares.
    if (kind == "true" || kind == "false") {
        value.text = kind;
    } else if (kind == "dict") {
        for (auto* key = element.FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
            const auto* member = key->NextSiblingElement();
            // A key's value is the element right after it. A last key with nothing after it is
            // dropped, and a repeated key keeps its later value.
            if (member && key->GetText()) value.members[key->GetText()] = parse(*member);
        }
    } else if (element.GetText()) {
        value.text = element.GetText();
    }
    return value;
}

}  // namespace

std::optional<PropertyList> PropertyList::load(std::string_view path) {
    const auto content = files::read(path);
    tinyxml2::XMLDocument document;
    if (!content || document.Parse(content->data(), content->size()) != tinyxml2::XML_SUCCESS) return std::nullopt;
    const auto* root = document.RootElement() ? document.RootElement()->FirstChildElement("dict") : nullptr;
    if (!root) return std::nullopt;
    return parse(*root);
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
    // One shared empty value serves every miss, so a chain such as list["a"]["b"].number() gives 0
    // when "a" is absent.
    static const PropertyList kAbsent;
    const auto found = members.find(key);
    return found == members.end() ? kAbsent : found->second;
}

float PropertyList::number() const {
    return numbers(1)[0];
}

std::vector<float> PropertyList::numbers(size_t count) const {
    std::vector<float> values;
    const char* end = text.data() + text.size();
    for (const char* at = text.data(); at < end;) {
        float value = 0;
        const auto [next, error] = std::from_chars(at, end, value);
        if (error == std::errc{}) values.push_back(value);
        // Where no number starts, one character is skipped: "{2,4}" passes "{", reads 2, passes
        // ",", reads 4, passes "}".
        at = next == at ? at + 1 : next;
    }
    if (values.size() < count) values.resize(count);
    return values;
}

}  // namespace engine
