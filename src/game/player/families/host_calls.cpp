/*
 * Passes calls by method name, with one argument or none, to the host's method service, and hands
 * back no result.
 */
#include "game/player/families/host_calls.h"

#include "engine/host/device.h"
#include "game/core/build_settings.h"

namespace family {
namespace {

// Looked up at each call, so no reference to the service is kept here.
engine::HostMethods& host() {
    return engine::service<engine::HostMethods>();
}

}  // namespace

int HostCalls::getGameMode() {
    return buildSettings::gameMode();
}

// The empty braces stand in for the argument.
void HostCalls::jniVoid(const std::string& method) {
    host().call(method, {});
}

void HostCalls::jniBool(const std::string& method, bool argument) {
    host().call(method, argument);
}

void HostCalls::jniInteger(const std::string& method, int argument) {
    host().call(method, argument);
}

void HostCalls::jniDouble(const std::string& method, double argument) {
    host().call(method, argument);
}

void HostCalls::jniString(const std::string& method, const std::string& argument) {
    host().call(method, argument);
}

}  // namespace family
