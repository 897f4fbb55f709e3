// The game's screens by name, and a count of the time spent on each of them.
#pragma once

#include <map>
#include <set>
#include <string>

namespace engine {
class Node;
}

namespace driver {

/// The class of the popup in front, or else the title of the scene, or the class of its content.
std::string screenInFront();
/// The popup in front, or else the scene: what `screenInFront` names.
const engine::Node& nodeInFront();
/// A battle's scene, with no popup in front.
bool isBattle(const std::string& screen);

/// Every popup that the game makes by number, the two message boxes and every scene.
std::set<std::string> everyScreen();

/// Counts by screen, in `unit`, one a line. A popup with tabs counts by tab, as "PopupBoss/Weekly", and once it has
/// been met each of its tabs that can open is a screen.
class ScreenList {
public:
    explicit ScreenList(std::string unit) : unit_(std::move(unit)) {}

    /// Counts the screen in front, whose name `screenInFront` gave.
    void count(const std::string& screen);
    /// Each screen of the game, with its count, and then those that it never met.
    std::string print() const;

private:
    std::string unit_;
    std::map<std::string, int> counts_;
    /// The tabs of each popup met that has them.
    std::map<std::string, std::set<std::string>> tabs_;
};

}  // namespace driver
