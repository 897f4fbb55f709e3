/*
 * Hands out the values fixed when the game is built, one ZARVOLUN_ macro behind each function, so
 * that callers depend on these functions and not on the macros.
 */
#include "game/core/build_settings.h"

namespace buildSettings {

std::string_view saveSalt() {
    return ZARVOLUN_SAVE_SALT;
}
std::string_view liveServerRoot() {
    return ZARVOLUN_LIVE_ROOT;
}
std::string_view testServerRoot() {
    return ZARVOLUN_TEST_ROOT;
}
std::string_view storePage() {
    return ZARVOLUN_STORE_PAGE;
}
std::string_view communityPage() {
    return ZARVOLUN_COMMUNITY_PAGE;
}
std::string_view socialApp() {
    return ZARVOLUN_SOCIAL_APP;
}
std::string_view socialPage() {
    return ZARVOLUN_SOCIAL_PAGE;
}
std::string_view supportMail() {
    return ZARVOLUN_SUPPORT_MAIL;
}
int gameMode() {
    return ZARVOLUN_GAME_MODE;
}

}  // namespace buildSettings
