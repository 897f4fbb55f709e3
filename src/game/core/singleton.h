// The life cycle shared by the process-wide managers.
#pragma once

#include <memory>
#include <vector>

namespace singletons {
/// The `release` of every manager that has been made, oldest first.
inline std::vector<void (*)()> releases;
}  // namespace singletons

/// Releases every manager, newest first.
inline void releaseSingletons() {
    while (!singletons::releases.empty()) {
        const auto release = singletons::releases.back();
        singletons::releases.pop_back();
        release();
    }
}

/// `class C_X_MGR : public Singleton<C_X_MGR>` gains init, getInstance and release.
template <class Manager>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    /// Creates the manager unless it exists.
    static void init() {
        if (instance_) return;
        instance_ = std::make_unique<Manager>();
        singletons::releases.push_back(&release);
    }
    /// Null before init.
    static Manager* getInstance() { return instance_.get(); }
    static void release() { instance_.reset(); }

    /// The manager, created first if need be.
    static Manager& instance() {
        init();
        return *instance_;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline std::unique_ptr<Manager> instance_;
};
