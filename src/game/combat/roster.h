#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/weak.h"

/// A manager's list of units, projectiles or effects. The battle layer owns them, so that all of them go with their
/// scene; one that has been freed simply drops out.
template <class T>
class Roster {
public:
    void addFirst(T* member) { members_.insert(members_.begin(), member); }
    void addLast(T* member) { members_.push_back(member); }
    void clear() { members_.clear(); }

    /// Whether it was listed.
    bool remove(T* member) {
        std::erase_if(members_, [](const auto& listed) { return !listed; });
        return std::erase_if(members_, [member](const auto& listed) { return listed.get() == member; }) > 0;
    }

    /// The members at this moment, so that the caller may add and remove while it walks them.
    std::vector<T*> all() const {
        std::vector<T*> living;
        living.reserve(members_.size());
        for (T* member : members_) {
            if (member) living.push_back(member);
        }
        return living;
    }

    /// Each member in turn, for a look that neither adds nor removes one: no copy of the list is made.
    template <class Look>
    void lookAtEach(Look look) const {
        for (T* member : members_) {
            if (member) look(*member);
        }
    }

    template <class Test>
    T* find(Test matches) const {
        for (T* member : members_) {
            if (member && matches(*member)) return member;
        }
        return nullptr;
    }

private:
    std::vector<engine::Weak<T>> members_;
};
