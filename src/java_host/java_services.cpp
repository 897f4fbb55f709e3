/*
 * Carries out four engine services with one object that forwards each request to a static method
 * of the Java activity. Requests that send something go through call, and those that fetch a
 * string go through ask, which gives nothing on failure. installServices registers the same object
 * under each interface, so they share one Activity.
 */
#include "java_host/java_services.h"

#include "engine/host/device.h"
#include "java_host/activity.h"

namespace java_host {
namespace {

class ActivityServices final : public engine::Clipboard,
                               public engine::Identity,
                               public engine::Notifications,
                               public engine::HostMethods {
public:
    explicit ActivityServices(std::shared_ptr<const Activity> activity) : activity_(std::move(activity)) {}

    void setText(const std::string& text) override { activity_->call("setClipboardText", text); }
    std::optional<std::string> text() override { return activity_->ask("getClipboardText"); }

    void setUserId(const std::string& id) override { activity_->call("setUUID", id); }
    std::optional<std::string> userId() override { return activity_->ask("getUUID"); }
    std::optional<std::string> deviceInfo() override { return activity_->ask("getDeviceInfo"); }

    void setEnabled(bool enabled) override { activity_->call("setIsPush", enabled); }
    void schedule(const std::string& text, int delaySeconds, int id) override {
        // The types and order of the arguments make the descriptor, here (Ljava/lang/String;II)V.
        // The Java method must match it exactly, or the lookup fails and no reminder is set.
        activity_->call("setClientPush", text, delaySeconds, id);
    }

    void call(const std::string& method, const Argument& argument) override {
        // The type held by the argument chooses the overload, and through it the descriptor.
        std::visit([&](const auto& value) { callWith(method, value); }, argument);
    }

private:
    // An argument that holds nothing calls the method with ()V. This overload wins over the
    // generic one below because it is not a template.
    void callWith(const std::string& method, std::monostate) { activity_->call(method); }
    void callWith(const std::string& method, const auto& value) { activity_->call(method, value); }

    std::shared_ptr<const Activity> activity_;
};

}  // namespace

void installServices(std::shared_ptr<const Activity> activity) {
    const auto services = std::make_shared<ActivityServices>(std::move(activity));
    engine::setService<engine::Clipboard>(services);
    engine::setService<engine::Identity>(services);
    engine::setService<engine::Notifications>(services);
    engine::setService<engine::HostMethods>(services);
}

}  // namespace java_host
