// A new player on an empty scene, with ways to own things and to read what is shown.
#pragma once

#include <gmock/gmock.h>

#include "game/items/item_manager.h"
#include "game/items/register_items.h"
#include "game/items/stone_manager.h"
#include "game/player/player_links.h"
#include "game/ui/items/grocery_manager.h"
#include "game/ui/items/inventory_manager.h"
#include "support/ui_fixture.h"

/// A popup that the test builds.
class ScriptedPopup final : public Custom_Pop {
public:
    using Build = std::function<void(Custom_Pop*)>;
    explicit ScriptedPopup(Build build = {}) : build_(std::move(build)) {}

private:
    // An empty std::function throws when it is called, and provide() without a builder leaves it
    // empty.
    void onInit() override {
        if (build_) build_(this);
    }
    Build build_;
};

class WidgetsFixture : public UiFixture {
protected:
    struct Server : PlayerServerLink {
        void onHttpPostUserDataAutoSave() override { ++uploads; }
        int uploads = 0;
    };

    WidgetsFixture() { registerItems(); }
    // Popup factories outlast a test, and their builders often refer to the test's local
    // variables, so each one is taken back here. An id that was provided twice is just cleared
    // twice.
    ~WidgetsFixture() override {
        setService<PlayerGearLink>(nullptr);
        for (const E_POPUPLIST id : registered_) ui::registerPopupFactory(id, {});
    }

    // The arguments go to the popup's constructor when it is opened, not now. Providing an id
    // again replaces its earlier popup.
    template <class Popup = ScriptedPopup, class... Args>
    void provide(E_POPUPLIST id, Args... args) {
        registered_.push_back(id);
        ui::registerPopup<Popup>(id, args...);
    }

    // The change is made before saving, so the saved entry has it as well. Things altered later
    // through the pointer are not saved by themselves.
    static C_ITEM* own(ITEM::E_ITEM_TYPE part, int level, int grade, const std::function<void(C_ITEM&)>& change = {}) {
        C_ITEM* item = itemManager().createCraftItem(part, level, grade);
        if (change) change(*item);
        item->saveItem(kFlush);
        return item;
    }

    /// The visible labels' texts and pictures' names, in the order in which they were added.
    static std::vector<std::string> shown(const Node* root) {
        std::vector<std::string> all;
        // An invisible node hides all that is below it. Nodes above the root are not asked, so a
        // part of a hidden popup can still be listed.
        if (!root->isVisible()) return all;
        if (const std::string what = root->describe().text; !what.empty()) all.push_back(what);
        for (const auto& child : root->getChildren()) std::ranges::copy(shown(child.get()), std::back_inserter(all));
        return all;
    }
    // Compares whole texts: "3" does not find "+3".
    static bool shows(const Node* root, const std::string& what) { return std::ranges::count(shown(root), what) > 0; }
    // Hides the tapOn() that takes a text, as a nearer name does in C++; here a node is needed.
    static void tapOn(const Node* node) { tap(node->getWorldBox().centre()); }

    ScopedService<PlayerServerLink, Server> server;

private:
    std::vector<E_POPUPLIST> registered_;
};
