// The forms that the host's services take under a Java activity.
#pragma once

#include <memory>

namespace java_host {

class Activity;

/// Sends the clipboard, the identity, reminders and calls by name to the activity's static methods.
void installServices(std::shared_ptr<const Activity> activity);

}  // namespace java_host
