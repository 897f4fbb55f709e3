#include "driver/script.h"

#include <fmt/format.h>
#include <json/value.h>

#include <charconv>
#include <map>
#include <ranges>
#include <sstream>
#include <utility>

#include "driver/game.h"
#include "driver/monkey.h"
#include "driver/screen.h"

namespace driver {
namespace {

/// The words of one line, taken from left to right.
class Words {
public:
    explicit Words(std::string_view line) : rest_(line) {}

    bool atEnd() {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r"), rest_.size()));
        return rest_.empty() || rest_.front() == '#';
    }
    bool atQuote() { return !atEnd() && rest_.front() == '"'; }

    /// The next bare word, which stays to be taken; nothing before a quote or at the end.
    std::string_view peek() {
        if (atEnd() || atQuote()) return {};
        return rest_.substr(0, std::min(rest_.find_first_of(" \t\r"), rest_.size()));
    }

    /// A bare word, or a quoted text in which \n is a line break and \" a quote.
    std::string text() {
        if (atEnd()) throw Failure("a value is missing");
        return atQuote() ? quoted() : take(std::min(rest_.find_first_of(" \t\r"), rest_.size()));
    }

    double number() {
        const std::string word = text();
        double value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size()) throw Failure("\"" + word + "\" is not a number");
        return value;
    }

    engine::Vec2 point() {
        const double x = number();
        return {x, number()};
    }

private:
    std::string take(size_t length) {
        if (length > rest_.size()) throw Failure("a quote is not closed");
        std::string taken(rest_.substr(0, length));
        rest_.remove_prefix(length);
        return taken;
    }

    std::string quoted() {
        std::string text;
        take(1);
        for (std::string next = take(1); next != "\""; next = take(1)) {
            if (next == "\\") next = (next = take(1)) == "n" ? "\n" : next;
            text += next;
        }
        return text;
    }

    std::string_view rest_;
};

template <class T>
bool compares(const T& found, const std::string& relation, const T& wanted) {
    if (relation == "==") return found == wanted;
    if (relation == ">=") return found >= wanted;
    if (relation == "<=") return found <= wanted;
    throw Failure("\"" + relation + "\" is not one of ==, >= and <=");
}

void expectSave(Game& game, Words& words) {
    const std::string key = words.text();
    const std::string relation = words.text();
    const Json::Value found = game.saved(key);
    if (found.isNull() || found.isObject() || found.isArray()) throw Failure("the save has no value " + key);
    const bool holds = found.isNumeric() ? compares(found.asDouble(), relation, words.number())
                                         : compares(found.asString(), relation, words.text());
    if (!holds) throw Failure(key + " is " + found.asString());
}

/// The whole number that follows `lead` in the topmost label that has one.
long long numberAfter(const std::string& lead) {
    std::optional<long long> found;
    for (const Sight& sight : look()) {
        const auto at = sight.text.find(lead);
        if (at == std::string::npos) continue;
        const char* end = sight.text.data() + sight.text.size();
        long long number = 0;
        if (std::from_chars(sight.text.data() + at + lead.size(), end, number).ec == std::errc{}) found = number;
    }
    if (!found) throw Failure("no number follows \"" + lead + "\" on screen");
    return *found;
}

void expectTrend(long long& noted, Words& words) {
    const long long before = std::exchange(noted, numberAfter(words.text()));
    const std::string trend = noted > before ? "rose" : noted < before ? "fell" : "stayed";
    if (trend != words.text()) throw Failure(fmt::format("it went from {} to {}", before, noted));
}

std::string toText(const engine::Rect& box) {
    return fmt::format("{:.0f} {:.0f} to {:.0f} {:.0f}", box.minX(), box.minY(), box.maxX(), box.maxY());
}

/// Of what is in reach, or of what is seen beneath a popup too, those that show one of the texts, which are parted by
/// "|".
std::vector<Sight> sightsShowing(const std::string& texts, bool coveredToo = false) {
    std::vector<Sight> found;
    for (const Sight& sight : coveredToo ? look() : inReach()) {
        const auto isShown = [&](const auto& text) { return shows(sight, std::string(text.begin(), text.end())); };
        if (std::ranges::any_of(texts | std::views::split('|'), isShown)) found.push_back(sight);
    }
    if (found.empty()) throw Failure("there is no \"" + texts + "\" " + (coveredToo ? "on screen" : "in reach"));
    return found;
}

/// Where they have been drawn.
std::vector<engine::Rect> boxesShowing(const std::string& texts, bool coveredToo = false) {
    std::vector<engine::Rect> boxes;
    for (const Sight& sight : sightsShowing(texts, coveredToo)) boxes.push_back(sight.drawn());
    return boxes;
}

void expectWhole(Game&, Words& words) {
    for (const Sight& sight : sightsShowing(words.text())) {
        if (sight.cut) throw Failure("\"" + sight.text + "\" is cut off at " + toText(sight.box));
    }
}

constexpr std::string_view kCovered = "covered";

/// Whether the line ends in `covered`, which takes it.
bool takesCovered(Words& words) {
    if (words.peek() != kCovered) return false;
    words.text();
    return true;
}

/// The same names twice ask that no two of those overlap. A number after them asks that those side by side stand that
/// many points apart, as two numbers must not to read as one. With `covered` what lies beneath a popup counts too, as
/// the top bar's counts, which the player reads through the popup's shade.
void expectApart(Game&, Words& words) {
    const std::string first = words.text();
    const std::string second = words.text();
    const float across = words.atEnd() || words.peek() == kCovered ? 0 : static_cast<float>(words.number());
    const bool coveredToo = takesCovered(words);
    const auto widened = [&](const std::string& texts) {
        std::vector<engine::Rect> boxes;
        for (const engine::Rect& box : boxesShowing(texts, coveredToo)) {
            boxes.emplace_back(box.minX() - across / 2, box.minY(), box.size.width + across, box.size.height);
        }
        return boxes;
    };
    const auto these = widened(first);
    const auto others = first == second ? these : widened(second);
    for (size_t i = 0; i < these.size(); ++i) {
        for (size_t j = first == second ? i + 1 : 0; j < others.size(); ++j) {
            const engine::Rect common = these[i].intersection(others[j]);
            if (common.size.width > 0 && common.size.height > 0)
                throw Failure("they overlap, at " + toText(these[i]) + " and " + toText(others[j]));
        }
    }
}

/// Each of the first lies within the smallest box around all of the second; with `covered`, those beneath a popup count
/// too, as a message that is to lie wholly beneath a result's box.
void expectInside(Game&, Words& words) {
    const std::string first = words.text();
    const std::string second = words.text();
    const bool coveredToo = takesCovered(words);
    const auto inner = boxesShowing(first, coveredToo);
    const auto outer = boxesShowing(second, coveredToo);
    const float minX = std::ranges::min(outer | std::views::transform(&engine::Rect::minX));
    const float minY = std::ranges::min(outer | std::views::transform(&engine::Rect::minY));
    const float maxX = std::ranges::max(outer | std::views::transform(&engine::Rect::maxX));
    const float maxY = std::ranges::max(outer | std::views::transform(&engine::Rect::maxY));
    const engine::Rect around{minX, minY, maxX - minX, maxY - minY};
    constexpr float kSlack = 0.01f;
    for (const engine::Rect& box : inner) {
        const bool within = box.minX() >= minX - kSlack && box.minY() >= minY - kSlack && box.maxX() <= maxX + kSlack &&
                            box.maxY() <= maxY + kSlack;
        if (!within) throw Failure(toText(box) + " is not inside " + toText(around));
    }
}

/// A point; or a text or picture, alone or in, near, beside or under another, where it is each time it is asked:
/// `"Ranking" in "ui/boss/raid_003.jpg"`, `"map_boss_on.png" near "- 020 -"`, `"Take" beside "Boost Pack"`,
/// `"popup_slide.png" under "up to grade"`.
std::function<engine::Vec2()> place(Game& game, Words& words) {
    if (!words.atQuote()) return [at = words.point()] { return at; };
    std::string text = words.text();
    static const std::map<std::string, Game::Beside, std::less<>> kBesides{{"in", Game::Beside::Inside},
                                                                           {"near", Game::Beside::Near},
                                                                           {"beside", Game::Beside::InRow},
                                                                           {"under", Game::Beside::Under}};
    const auto how = kBesides.find(words.peek());
    if (how == kBesides.end()) return [&game, text = std::move(text)] { return game.whereIs(text); };
    words.text();
    return [&game, text = std::move(text), mark = words.text(), beside = how->second] {
        return game.whereIs(text, mark, beside);
    };
}

/// At a place, or so many points from it, as along a slider: `tap "main_top_exp_bg.png" under "up to level" -34 0`.
void tap(Game& game, Words& words) {
    const auto at = place(game, words)();
    game.tap(words.atEnd() ? at : at + words.point());
}

/// From a point to a point, or from a place by so many points: `drag "Below 2K" 0 300`.
void drag(Game& game, Words& words) {
    const bool byPoints = !words.atQuote();
    const auto from = place(game, words)();
    game.drag(from, byPoints ? words.point() : from + words.point());
}

using Step = void (*)(Game&, Words&);

const std::map<std::string, Step> kSteps{
    {"wait", [](Game& game, Words& words) { game.wait(words.number()); }},
    {"idle", [](Game& game, Words& words) { game.idle(words.number()); }},
    {"tap", tap},
    {"tap-until",
     [](Game& game, Words& words) {
         const auto at = place(game, words);
         const std::string text = words.text();
         game.tapUntil(at, text, words.number());
     }},
    {"hold",
     [](Game& game, Words& words) {
         const auto at = place(game, words)();
         game.hold(at, words.number());
     }},
    {"drag", drag},
    {"type", [](Game& game, Words& words) { game.type(words.text()); }},
    {"key",
     [](Game& game, Words& words) {
         if (words.text() != "back") throw Failure("the only key is back");
         game.back();
     }},
    {"swing", [](Game& game, Words& words) { game.swing(static_cast<int>(words.number())); }},
    {"background", [](Game& game, Words&) { game.background(); }},
    {"foreground", [](Game& game, Words&) { game.foreground(); }},
    {"restart", [](Game& game, Words& words) { game.restart(words.atEnd() ? 0 : words.number()); }},
    {"stop-server", [](Game& game, Words&) { game.stopServer(); }},
    {"until",
     [](Game& game, Words& words) {
         const std::string text = words.text();
         game.until(text, words.number());
     }},
    {"expect", [](Game& game, Words& words) { game.expect(words.text()); }},
    {"expect-no",
     [](Game& game, Words& words) {
         if (game.sees(words.text())) throw Failure("it is on screen");
     }},
    {"expect-save", expectSave},
    {"expect-apart", expectApart},
    {"expect-inside", expectInside},
    {"expect-whole", expectWhole},
    {"shot", [](Game& game, Words& words) { game.shot(words.text()); }},
    {"open-scene", [](Game& game, Words& words) { game.openScene(words.text()); }},
    {"hold-reply",
     [](Game& game, Words& words) {
         const std::string file = words.text();
         if (words.atEnd()) return game.holdReply(file);
         if (words.text() != "for") throw Failure("a held reply is for a script");
         game.holdReply(file, words.text());
     }},
    {"release-reply", [](Game& game, Words& words) { game.releaseReply(words.text()); }},
};

void runLine(Game& game, Words words, long long& noted, std::ostream& out) {
    if (words.atEnd()) return;
    const std::string name = words.text();
    if (const auto step = kSteps.find(name); step != kSteps.end()) {
        step->second(game, words);
    } else if (name == "note") {
        noted = numberAfter(words.text());
    } else if (name == "expect-trend") {
        expectTrend(noted, words);
    } else if (name == "monkey") {
        Monkey monkey(game);
        monkey.play(static_cast<int>(words.number()));
        out << monkey.visits() << std::endl;
    } else if (name == "dump") {
        out << describe(look(Hidden::Kept)) << std::endl;
    } else {
        throw Failure("there is no such step");
    }
    if (!words.atEnd()) throw Failure("there are too many values");
}

}  // namespace

void runScript(Game& game, const std::string& script, std::ostream& out) {
    std::istringstream lines(script);
    long long noted = 0;
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            runLine(game, Words(line), noted, out);
        } catch (const Failure& failure) {
            throw Failure(fmt::format("line {}: {}: {}", number, line, failure.what()));
        }
    }
}

std::string scriptOptions(const std::string& script) {
    constexpr std::string_view kMark = "# options:";
    return script.starts_with(kMark) ? script.substr(kMark.size(), script.find('\n') - kMark.size()) : "";
}

}  // namespace driver
