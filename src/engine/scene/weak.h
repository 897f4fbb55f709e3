// References to nodes that do not dangle.
#pragma once

#include <memory>

namespace engine {

/// Keeps a node alive, whether or not it has a parent.
template <class T>
using Ref = std::shared_ptr<T>;

template <class T>
Ref<T> retain(T* node) {
    return node ? Ref<T>(node->shared_from_this(), node) : nullptr;
}

/// A pointer to a node that reads null once the node has been freed. `T` may be incomplete where it is only held.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* node) : node_(node) {
        if (node) life_ = node->weak_from_this();
    }

    T* get() const { return life_.expired() ? nullptr : node_; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

private:
    T* node_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace engine
