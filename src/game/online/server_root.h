// Where the game server is.
#pragma once

#include <string>

/// The address that script names are appended to, ending in "/": the host's choice, or else the build's for its game
/// mode. Empty when neither names a server, which tells the host to start the local one.
std::string serverRoot();

/// Points all later requests at another server. An empty address returns to the build's.
void setServerRoot(std::string address);
