// What the player state needs of the layers above it. Each class is an interface and its do-nothing default; the
// application installs the real forms with `setService`.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/host/service.h"
#include "engine/scene/geometry.h"
#include "game/core/name_info.h"
#include "game/core/popup_list.h"
#include "game/player/node_types.h"

/// Every stat number's sum over what the hero wears, by number.
struct WornSums {
    /// Above every number that an item's or a stone's stat has.
    static constexpr std::size_t kStatNumbers = 32;
    using Sums = std::array<double, kStatNumbers>;

    Sums items{};
    Sums stoneBasics{};
    Sums stoneOptions{};
};

/// The sums over what the hero wears.
class PlayerGearLink {
public:
    virtual ~PlayerGearLink() = default;

    /// Read all records from the save again.
    virtual void reloadItems() {}
    virtual void reloadStones() {}

    /// The sums of the worn items' stats and of the worn stones' basic stats and options, each by number.
    virtual WornSums wornSums() { return {}; }
    /// One of the sums of the worn stones' options alone.
    virtual double stoneOptionStat(NAMEINFO::E_STONE_OPTION_STAT) { return 0.0; }
};

/// Requests to the game server, named as in the server client. All return at once.
class PlayerServerLink {
public:
    virtual ~PlayerServerLink() = default;

    virtual void onHttpPost() {}
    virtual void onHttpPostUserDataAutoSave() {}
    virtual void onHttpPostUserDataSave(Layer*) {}
    virtual void onPostUserDataUpdate(Layer*) {}
    virtual void onPostCheckVersion(Layer*) {}
    virtual void onPostMyPvpInfo(Layer*) {}
    virtual void removeJsonRankListLevel() {}
    virtual void removeJsonRankListPvp() {}
};

/// A message that fades in, stays and removes itself.
struct ShortMessage {
    enum class Form { OneLine, TwoLines, Icon };

    Form form = Form::OneLine;
    /// Null stands for the running scene.
    Node* parent = nullptr;
    /// The box's centre; without one, the centre of the screen.
    std::optional<Vec2> position;
    int width = 200;
    int height = 40;
    /// The upper line of the two-line form.
    std::string title;
    /// The sprite frame of the icon form; empty for no icon.
    std::string icon;
    std::string text;
    float stay = 0;
    float fontSize = 0;
    float delay = 0;
    /// Nobody asked for it: it waits while a popup is in sight.
    bool isNews = false;
};

/// Everything that the player state puts on screen.
class PlayerUiLink {
public:
    virtual ~PlayerUiLink() = default;

    virtual void showMessage(const ShortMessage&) {}
    /// Creates the popup and shows it on the layer; null stands for the running scene.
    virtual void openPopup(E_POPUPLIST, Layer*) {}
    /// The opening animation of a popup's board, with its sound.
    virtual void animatePopup(Sprite&) {}
    /// The swell with which a currency's icon greets a gain.
    virtual void pulse(Sprite&) {}
    virtual void playSound(const std::string&) {}
};
