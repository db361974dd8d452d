#pragma once

#include <string>
#include <vector>

#include "lumenstage/scene/events/event.h"
#include "lumenstage/scene/objects/component.h"

namespace lumenstage {

/// What the probes of a scene have recorded, in order.
struct Recording {
    std::vector<std::string> lines;
};

/// A component for tests to wire events to. `Record` takes a text, a number, a truth value or an
/// object; `Fail` throws; `Raise` invokes `event`.
class Probe : public Component {
public:
    static void describe(ComponentType<Probe>& type);

    void record(std::string line) const;

    /// Whether life-cycle calls are recorded too, as "wake Name" and the like.
    bool traced = false;
    Event<> event;

private:
    void trace(const char* call) const;
    void wake() override { trace("wake"); }
    void onEnable() override { trace("enable"); }
    void start() override { trace("start"); }
    void update() override { trace("update"); }
    void lateUpdate() override { trace("late"); }
    void onDisable() override { trace("disable"); }
    void onDestroy() override { trace("destroy"); }
};

}  // namespace lumenstage
