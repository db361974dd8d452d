// The input is a bundle's description. Every picture and model that it names is there.

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "lumenstage/core/runtime.h"
#include "lumenstage/scene/types/registry.h"
#include "tests/fuzz/support/json_mutator.h"
#include "tests/fuzz/support/scene_run.h"

namespace {

using fuzz::JsonMutator;
using Json = JsonMutator::Json;
using namespace lumenstage;

// The limit counts bytes of description rather than edits, so a large document gets fewer tries
// than a small one.
constexpr std::size_t kBytesToTry = 8000;

// `wire` looks the type up with `at`, which throws for an unknown name, so this has to hold for a
// component before it is wired.
bool isComponent(const Json& value) {
    return value.contains("type") && value["type"].is_string() &&
           runtimeRegistry().entries().contains(value["type"].get_ref<const std::string&>());
}

bool isComponentList(const Json& value) {
    // Only the last element is tested, so `fillComponent` still has to check the one it picks.
    return value.is_array() && !value.empty() && isComponent(value.back());
}

Json animatorThatCalls(const Json& call, double time) {
    const Json event{{"time", time}, {"calls", Json::array({call})}};
    const Json state{{"name", "S"}, {"duration", 1}, {"events", Json::array({event})}};
    return {{"type", "Animator"}, {"controller", {{"states", Json::array({state})}}}};
}

BundleFiles filesFor(const std::string& description) {
    // The sample model is read once per process and shared by all inputs.
    static const auto model =
        fuzz::fileOf((std::ostringstream() << std::ifstream(SAMPLE_MODEL).rdbuf()).str());
    BundleFiles files{{Bundle::kDescription, fuzz::fileOf(description)}};
    std::istringstream texts(description);
    // Cutting at every quote makes each plain JSON string a piece of its own: {"model": "a.glb"}
    // yields "a.glb" among others. Nothing is parsed, so this also works on a broken description.
    for (std::string text; std::getline(texts, text, '"');) {
        if (text.ends_with(".png") || text.ends_with(".glb")) {
            files[text] = text.ends_with(".png") ? fuzz::pictureFile() : model;
        }
    }
    return files;
}

/// Gives `value` to a field of one of the components, or to a call of one of its operations.
void wire(JsonMutator& mutator, Json& components, std::size_t index, const Json& value) {
    const std::string name = components[index]["type"];
    const TypeInfo* type = runtimeRegistry().entries().at(name).type;
    // The operation is not called from here: a new animator that names this component's type calls
    // it when the scene plays. The animator goes to the end of the list, so `index` still points
    // at the same component in later rounds.
    if (!type->operations.empty() && mutator.oneIn(5)) {
        const Operation& operation = mutator.pick(type->operations);
        Json call{{"component", name}, {"operation", operation.name}};
        if (operation.argument != ValueKind::None) {
            call["argument"] = value;
        }
        components.push_back(animatorThatCalls(call, mutator.oneIn(2) ? 0 : 0.3));
        return;
    }
    // Inherited fields belong to the base types. A type without fields of its own moves on to its
    // base, and others do so by chance. If the walk ends at a type without fields, the document
    // stays as it was.
    while (type->base != nullptr && (type->fields.empty() || mutator.oneIn(8))) {
        type = type->base;
    }
    if (!type->fields.empty()) {
        components[index][std::string(mutator.pick(type->fields).name)] = value;
    }
}

/// Fills in a component, new or old, by the names that the registry knows. One mistake refuses a
/// whole bundle, so only the edits that load are kept.
void fillComponent(JsonMutator& mutator, Json& document) {
    Json* components = mutator.find(document, isComponentList);
    if (components == nullptr) {
        return;
    }
    if (mutator.oneIn(2)) {
        components->push_back({{"type", mutator.pick(runtimeRegistry().entries()).first}});
    }
    // A component that was just added is the last one, so it is the one filled in unless chance
    // picks the first.
    const std::size_t index = mutator.oneIn(4) ? 0 : components->size() - 1;
    // Refused edits count towards the limit too, so the loop ends even if no value ever fits. The
    // component is checked again each round because an edit may have changed it.
    for (std::size_t tried = 0; tried < kBytesToTry && isComponent(components->at(index));) {
        const Json before = *components;
        wire(mutator, *components, index, mutator.anyValue(document));
        const std::string text = document.dump();
        if (!fuzz::isAccepted(filesFor(text))) {
            *components = before;
        }
        tried += text.size();
    }
}

}  // namespace

// libFuzzer calls this in place of its own mutation, and the result may not be longer than `room`.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t room, unsigned seed) {
    return JsonMutator(seed).mutate(data, size, room, fillComponent);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    fuzz::playFiles(filesFor({data, size}));
    return 0;
}
