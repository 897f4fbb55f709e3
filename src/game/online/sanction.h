// The account that the server's keeper has closed, as every request of it hears.
#pragma once

#include <string_view>

#include "game/core/engine_names.h"

namespace engine {
class Layer;
}

namespace online {

/// Whether a reply is the server's word that the account is closed: the progress upload's sanction, which the
/// server answers to every other request of a closed account as well.
bool closesAccount(std::string_view reply);

/// Whether the server has said so. The player then hears of no other failure: the notice says why.
bool accountIsClosed();

/// Tells the player so and stops play: the notice that nothing dismisses, whose one button ends the game, on `layer`,
/// or on the screen in front when there is none.
void tellAccountClosed(Layer* layer = nullptr);

}  // namespace online
