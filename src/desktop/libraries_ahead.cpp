/*
 * One thread loads the driver, then readies sound, and waits on a promise for word of the window
 * before it releases the driver.
 */
#include "desktop/libraries_ahead.h"

#include <utility>

#include "engine/audio/audio.h"
#include "engine/net/http_connection.h"

namespace desktop {

LibrariesAhead::LibrariesAhead()
    : loading_([this, windowOpened = windowOpened_.get_future()]() mutable {
          driver_.load();
          driverLoaded_.set_value();
          engine::Audio::prepareDevice();
          const bool opened = windowOpened.get();
          driver_.release();
          if (opened) engine::HttpConnection::prepare();
      }) {}

LibrariesAhead::~LibrariesAhead() {
    // The thread blocks until told, so joining it would hang without this; a promise set twice
    // throws.
    if (!std::exchange(toldOfWindow_, true)) windowOpened_.set_value(false);
}

void LibrariesAhead::waitForTheDriver() {
    driverIsLoaded_.wait();
}

void LibrariesAhead::windowHasOpened() {
    if (!std::exchange(toldOfWindow_, true)) windowOpened_.set_value(true);
}

}  // namespace desktop
