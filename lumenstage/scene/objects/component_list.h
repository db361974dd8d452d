#pragma once

#include <algorithm>
#include <vector>

#include "lumenstage/scene/objects/component.h"

namespace lumenstage {

/// An ordered list of components that may be edited while it is walked. Adding and removing take
/// constant time: each component remembers its slot, and leaves a hole until the next compact().
class ComponentList {
public:
    explicit ComponentList(std::uint32_t Component::* slot) : slot_(slot) {}

    void add(Component& component) {
        component.*slot_ = components_.size();
        components_.push_back(&component);
    }

    void remove(Component& component) {
        if (component.*slot_ != Component::kUnlisted) {
            components_[component.*slot_] = nullptr;
            component.*slot_ = Component::kUnlisted;
            hasHoles_ = true;
        }
    }

    /// Null when the list is empty.
    Component* first() const {
        for (Component* component : components_) {
            if (component) {
                return component;
            }
        }
        return nullptr;
    }

    /// Leaves out the components that are added or removed meanwhile.
    template <class Visit>
    void forEach(Visit&& visit) const {
        for (std::size_t index = 0, count = components_.size(); index < count; ++index) {
            // Components lie scattered over the heap, so waiting for memory is most of a walk.
            __builtin_prefetch(components_[std::min(index + kLookAhead, count - 1)]);
            if (Component* component = components_[index]) {
                visit(*component);
            }
        }
    }

    /// Not to be called during a walk.
    void compact() {
        if (!hasHoles_) {
            return;
        }
        std::erase(components_, nullptr);
        for (std::size_t index = 0; index < components_.size(); ++index) {
            components_[index]->*slot_ = index;
        }
        hasHoles_ = false;
    }

private:
    static constexpr std::size_t kLookAhead = 16;

    std::uint32_t Component::* slot_;
    std::vector<Component*> components_;
    bool hasHoles_ = false;
};

}  // namespace lumenstage
