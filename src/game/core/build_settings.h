// What is chosen when the game is built.
#pragma once

#include <string_view>

namespace buildSettings {

/// Salts the digest of the save file.
std::string_view saveSalt();
/// The game server's addresses; empty for the local server.
std::string_view liveServerRoot();
std::string_view testServerRoot();
/// The game's web pages and mail address; empty for none.
std::string_view storePage();
std::string_view communityPage();
std::string_view socialApp();
std::string_view socialPage();
std::string_view supportMail();

/// 1 for the live server, 2 for the test server with debug output.
int gameMode();
inline bool isTestMode() {
    return gameMode() == 2;
}

}  // namespace buildSettings
