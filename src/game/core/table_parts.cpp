/*
 * Finds places near equal fractions of the text where a row starts, and wraps the pieces between
 * them in the root's tags. It scans for tags instead of parsing: nextStartTag finds the root and
 * the first row, whose name then serves nextTagNamed as the mark of a row. Each refusal returns an
 * empty list, which leaves the caller to parse the text whole.
 */
#include "game/core/table_parts.h"

#include <algorithm>

namespace {

constexpr auto kNowhere = std::string_view::npos;

bool endsName(char c) {
    return c == '>' || c == '/' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

/// Where the next element's start tag begins, past declarations, comments and end tags.
std::size_t nextStartTag(std::string_view xml, std::size_t from) {
    // Comments and CDATA are left by jumping to their terminator, so a '<' inside them is not
    // taken for a tag.
    for (std::size_t at = xml.find('<', from); at != kNowhere && at + 1 < xml.size(); at = xml.find('<', at + 1)) {
        if (xml.substr(at).starts_with("<!--")) {
            at = xml.find("-->", at);
        } else if (xml.substr(at).starts_with("<![CDATA[")) {
            at = xml.find("]]>", at);
        } else if (xml[at + 1] != '?' && xml[at + 1] != '!' && xml[at + 1] != '/') {
            return at;
        }
        // Without this, `at + 1` would wrap round to 0 for an unterminated comment and the search
        // would start over endlessly.
        if (at == kNowhere) break;
    }
    return kNowhere;
}

std::string_view nameAt(std::string_view xml, std::size_t tag) {
    std::size_t end = tag + 1;
    while (end < xml.size() && !endsName(xml[end])) ++end;
    return xml.substr(tag + 1, end - tag - 1);
}

std::size_t nextTagNamed(std::string_view xml, std::string_view tag, std::size_t from) {
    for (std::size_t at = xml.find(tag, from); at != kNowhere; at = xml.find(tag, at + 1)) {
        // The name must end here: "<row" matches "<row>" and "<row id", but not "<rows>".
        if (at + tag.size() < xml.size() && endsName(xml[at + tag.size()])) return at;
    }
    return kNowhere;
}

}  // namespace

std::vector<std::string> cutTableAtRows(std::string_view xml, std::size_t parts) {
    if (parts < 2) return {};
    const std::size_t root = nextStartTag(xml, 0);
    if (root == kNowhere) return {};
    const std::string name(nameAt(xml, root));
    const std::size_t rootTagEnd = xml.find('>', root);
    // A root that closes itself, as in "<table/>", has no rows to share out.
    if (name.empty() || rootTagEnd == kNowhere || xml[rootTagEnd - 1] == '/') return {};
    const std::size_t body = rootTagEnd + 1;
    const std::size_t bodyEnd = xml.rfind("</" + name);
    const std::size_t firstRow = nextStartTag(xml, body);
    if (bodyEnd == kNowhere || bodyEnd < body || firstRow == kNowhere || firstRow >= bodyEnd) return {};
    const std::string rowTag = "<" + std::string(nameAt(xml, firstRow));

    std::vector<std::size_t> cuts;
    for (std::size_t part = 1; part < parts; ++part) {
        // With a body from 100 to 1100 and 4 parts, the wanted places are 350, 600 and 850.
        const std::size_t wanted = body + (bodyEnd - body) * part / parts;
        // Searching past the previous cut keeps the cuts strictly rising even when one long row
        // spans several wanted places. Starting past the first row leaves the first document at
        // least that row.
        const std::size_t cut =
            nextTagNamed(xml, rowTag, std::max(wanted, (cuts.empty() ? firstRow : cuts.back()) + 1));
        // No row starts between here and the root's end, so there are fewer documents than asked
        // for.
        if (cut == kNowhere || cut >= bodyEnd) break;
        cuts.push_back(cut);
    }
    if (cuts.empty()) return {};

    const std::string open = "<" + name + ">";
    const std::string close = "</" + name + ">";
    // The first piece brings the root's own start tag, attributes included, and lacks just the end
    // tag.
    std::vector<std::string> documents{std::string(xml.substr(0, cuts.front())) + close};
    for (std::size_t cut = 0; cut + 1 < cuts.size(); ++cut) {
        documents.push_back(open + std::string(xml.substr(cuts[cut], cuts[cut + 1] - cuts[cut])) + close);
    }
    // The last piece runs to the end of the text and so already holds the root's end tag.
    documents.push_back(open + std::string(xml.substr(cuts.back())));
    return documents;
}
