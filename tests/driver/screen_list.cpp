/*
 * Names the screen in front of the player and tallies how often each is met. The name is the class
 * of the front popup or, with none open, comes from the scene; a popup with several tabs counts
 * under one name per tab. Printing sets the tally against the registered popups and scenes, so
 * that those never met stand out.
 */
#include "driver/screen_list.h"

#include <cxxabi.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

#include "engine/scene/director.h"
#include "game/ui/popup_manager.h"
#include "game/ui/popup_ok.h"
#include "game/ui/scenes.h"
#include "game/ui/tabbed_popup.h"

namespace driver {
namespace {

/// Every battle's scene has a title that ends so.
constexpr std::string_view kBattleTitle = "Battle";

std::string classOf(const std::type_info& type) {
    // The demangler's buffer comes from malloc, so `std::free` releases it, after the returned
    // string has copied it.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name.get();
}

/// A tab's name within its popup's, without spaces, which part words in the lists.
std::string tabName(const std::string& popup, std::string caption) {
    std::ranges::replace_if(
        caption, [](char c) { return std::isspace(static_cast<unsigned char>(c)); }, '_');
    return popup + "/" + caption;
}

// Searches depth first, last child first, so a popup nested in another wins over its holder. An
// invisible node rules out all beneath it; null means no popup.
const Node* frontPopup(const Node& node) {
    if (!node.isVisible()) return nullptr;
    const auto& children = node.getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (const Node* popup = frontPopup(**child)) return popup;
    }
    return dynamic_cast<const Custom_Pop*>(&node);
}

}  // namespace

std::string screenInFront() {
    const Node& scene = *director().shownScene();
    if (const Node* popup = frontPopup(scene)) return classOf(typeid(*popup));
    if (const auto id = ui::shownSceneId()) return std::string(ui::sceneTitle(*id));
    return classOf(typeid(*scene.getChildren().front()));
}

const Node& nodeInFront() {
    const Node& scene = *director().shownScene();
    const Node* popup = frontPopup(scene);
    return popup ? *popup : scene;
}

bool isBattle(const std::string& screen) {
    const auto id = ui::shownSceneId();
    // The title must match too: the class name PopupBattle also ends in "Battle", but is no
    // battle.
    return id && screen == ui::sceneTitle(*id) && screen.ends_with(kBattleTitle);
}

std::set<std::string> everyScreen() {
    std::set<std::string> screens{classOf(typeid(PopupOk)), classOf(typeid(PopupBattle))};
    for (const E_POPUPLIST id : ui::registeredPopups()) {
        const Custom_Pop& popup = *ui::makeUnopened(id);
        screens.insert(classOf(typeid(popup)));
    }
    for (const SceneId id : ui::registeredScenes()) screens.emplace(ui::sceneTitle(id));
    return screens;
}

// Call it while `screen` is still in front, as the tabs are read from the popup that is there now.
void ScreenList::count(const std::string& screen) {
    const auto* tabbed = dynamic_cast<const TabbedPopup*>(frontPopup(*director().shownScene()));
    const auto tabs = tabbed ? tabbed->openableTabs() : decltype(tabbed->openableTabs()){};
    if (tabs.size() < 2) {
        ++counts_[screen];
        return;
    }
    // Stays the popup's own name if the current tab is not among the openable ones.
    std::string shown = screen;
    for (const auto& [tab, caption] : tabs) {
        // Tabs not shown are noted too, so that print can report them as never met.
        tabs_[screen].insert(tabName(screen, caption));
        if (tab == tabbed->currentTab()) shown = tabName(screen, caption);
    }
    ++counts_[shown];
}

std::string ScreenList::print() const {
    std::set<std::string> screens = everyScreen();
    for (const auto& [popup, tabs] : tabs_) {
        // With tabs A and B noted for P and only A counted, P gives way to P/A and P/B, and P/B is
        // listed with 0 and as never met.
        screens.erase(popup);
        screens.insert(tabs.begin(), tabs.end());
    }
    std::map<std::string, int> counts = counts_;
    std::vector<std::string> unmet;
    for (const std::string& screen : screens) {
        if (counts.emplace(screen, 0).second) unmet.push_back(screen);
    }
    std::string lines;
    for (const auto& [screen, count] : counts) lines += fmt::format("{:6} {} in {}\n", count, unit_, screen);
    const std::string never = unmet.empty() ? "none" : fmt::format("{}", fmt::join(unmet, ", "));
    return lines + fmt::format("never met: {}\n", never);
}

}  // namespace driver
