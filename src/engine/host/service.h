// Where the game finds the host's services. Each service class is both the interface and its default, which only
// logs; a host or a test installs a subclass in its place.
#pragma once

#include <memory>
#include <utility>

namespace engine {

namespace detail {
template <class Service>
inline std::shared_ptr<Service> installedService;
}

/// The current form of a service: `service<Device>().vibrate(0.2f)`.
template <class Service>
Service& service() {
    auto& installed = detail::installedService<Service>;
    if (!installed) {
        installed = std::make_shared<Service>();
    }
    return *installed;
}

/// Installs another form of a service, or with null the default again. Returns the form that it replaces.
template <class Service>
std::shared_ptr<Service> setService(std::type_identity_t<std::shared_ptr<Service>> form) {
    return std::exchange(detail::installedService<Service>, std::move(form));
}

/// Installs a new `Form` of a service for the length of a scope.
template <class Service, class Form>
class ScopedService {
public:
    ScopedService() : previous_(setService<Service>(form_)) {}
    ~ScopedService() { setService<Service>(previous_); }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

    Form* operator->() const { return form_.get(); }

private:
    std::shared_ptr<Form> form_ = std::make_shared<Form>();
    std::shared_ptr<Service> previous_;
};

}  // namespace engine
