/*
 * Works out the server's address on every call, from the stored choice or else the build's, and
 * ends it with a slash unless it is empty.
 */
#include "game/online/server_root.h"

#include <utility>

#include "game/core/build_settings.h"

namespace {

std::string chosenRoot;

}  // namespace

std::string serverRoot() {
    std::string root = chosenRoot;
    if (root.empty()) {
        root = buildSettings::isTestMode() ? buildSettings::testServerRoot() : buildSettings::liveServerRoot();
    }
    if (!root.empty() && !root.ends_with('/')) root += '/';
    return root;
}

void setServerRoot(std::string address) {
    chosenRoot = std::move(address);
}
