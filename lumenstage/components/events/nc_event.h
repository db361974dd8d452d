#pragma once

#include <string>

#include "lumenstage/scene/events/event.h"
#include "lumenstage/scene/objects/scene_object.h"

namespace lumenstage {

/// The event that most components raise: it can be limited to one completion, and all of them can
/// be silenced together. Authored as a record, or as just the list of `OnComplete`.
class NCEvent {
public:
    NCEvent() = default;
    NCEvent(const NCEvent&) = default;
    NCEvent& operator=(const NCEvent&) = default;
    virtual ~NCEvent() = default;

    static void describe(RecordType<NCEvent>& type);
    void readFrom(const Reader& reader);

    virtual void Complete();
    /// False re-arms a once-only event.
    void SetHasCompleted(bool hasCompleted) { HasCompleted = hasCompleted; }

    /// While false, completions are dropped and not made up for.
    static inline bool ActionsAllowed = true;

    Event<> OnComplete;
    bool OnlyCompleteOnce = false;
    bool HasCompleted = false;
};

// These keep no completion state, and ActionsAllowed does not silence them.
using NCIntEvent = Event<int>;
using NCFloatEvent = Event<float>;
using NCBoolEvent = Event<bool>;
using NCStringEvent = Event<std::string>;
using NCStageObjectEvent = Event<Handle<SceneObject>>;

}  // namespace lumenstage
