/*
 * Sends the player out of the game by handing addresses from the build settings to the device, or
 * by ending the application after a save. An empty address leads to a toast instead of a call to
 * the device.
 */
#include "game/ui/platform.h"

#include "engine/host/device.h"
#include "engine/scene/director.h"
#include "game/core/build_settings.h"
#include "game/core/json_manager.h"
#include "game/ui/message.h"

namespace ui {
namespace {

void openPage(std::string_view address) {
    if (address.empty()) return toast(nullptr, "This build of the game has no such web page.");
    service<Device>().openUrl(std::string(address));
}

}  // namespace

void openStorePage() {
    openPage(buildSettings::storePage());
}

void openCommunityPage() {
    openPage(buildSettings::communityPage());
}

void openSocialPage() {
    const std::string app(buildSettings::socialApp());
    // The web page is the fallback for an empty app address and also for an app address that
    // openUrl answers with false.
    if (app.empty() || !service<Device>().openUrl(app)) openPage(buildSettings::socialPage());
}

void openSupportMail() {
    const std::string address(buildSettings::supportMail());
    if (address.empty()) return toast(nullptr, "This build of the game has no support address.");
    openPage("mailto:" + address + "?subject=[Zarvolun]&body=");
}

void flushIfLoaded() {
    C_JSON_MGR* store = C_JSON_MGR::getInstance();
    if (store && store->hasBeenRead()) store->flush();
}

void quitGame() {
    flushIfLoaded();
    director().end();
}

}  // namespace ui
