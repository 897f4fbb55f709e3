// The desktop's forms of the host's services.
#pragma once

namespace desktop {

/// Installs the clipboard, the device and the identity. Needs SDL's video system to be running.
void installDeviceServices();

}  // namespace desktop
