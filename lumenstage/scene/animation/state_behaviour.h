#pragma once

#include <string_view>

#include "lumenstage/scene/objects/handle.h"
#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

class Animator;

struct StateInfo {
    std::string_view name;
    /// Of one pass through the state's animation, in seconds.
    float duration = 0;
};

/// Work that sits on a state of an animator. It is described and registered like a component, and
/// each animator has its own copy. What it throws is logged, and the state's other behaviours run.
class StateBehaviour : public Entity {
public:
    virtual void onStateEnter(Animator& /*animator*/, const StateInfo& /*state*/, int /*layer*/) {}
    /// On a transition only: a state is not left by deactivating or destroying its animator.
    virtual void onStateExit(Animator& /*animator*/, const StateInfo& /*state*/, int /*layer*/) {}
};

}  // namespace lumenstage
