/*
 * Registers the probe's fields and operations under the names that scene JSON uses, and turns
 * whatever reaches it into lines of text in the scene's shared Recording.
 */
#include "tests/lumenstage/support/probe.h"

#include <sstream>

#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {
namespace {

// Writes truth values as "true" and "false" rather than 1 and 0, and 2.5 as "2.5".
template <class T>
void recordValue(Probe& probe, T value) {
    std::ostringstream line;
    line << std::boolalpha << value;
    probe.record(line.str());
}

}  // namespace

// "Record" is registered once per argument type. The unary plus turns a lambda into a plain
// function pointer.
void Probe::describe(ComponentType<Probe>& type) {
    type.field("traced", &Probe::traced)
        .field("event", &Probe::event)
        .operation("Record", &Probe::record)
        .operation("Record", &recordValue<int>)
        .operation("Record", &recordValue<float>)
        .operation("Record", &recordValue<bool>)
        .operation(
            "Record", +[](Probe& self, Handle<SceneObject> object) { self.record(object->name()); })
        .operation(
            "Raise", +[](Probe& self) { self.event.invoke(); })
        .operation("Fail", +[](Probe&) { throw SceneError("The probe failed"); });
}

void Probe::record(std::string line) const {
    // One list serves the whole scene, so lines from different probes keep their relative order.
    scene().shared<Recording>().lines.push_back(std::move(line));
}

void Probe::trace(const char* call) const {
    if (traced) {
        record(call + (" " + object().name()));
    }
}

}  // namespace lumenstage
