/*
 * Reads an animator's parameters and layers from its definition and steps the layers once a frame.
 * The scene's System calls step in the Animation phase, and each layer's state machine then works
 * on the parameters that all layers share. Deactivating the object resets the parameters at once
 * but only marks the machines, which step rewinds before it next runs them.
 */
#include "lumenstage/scene/animation/animator.h"

#include <algorithm>
#include <utility>

#include "lumenstage/scene/animation/state_machine.h"
#include "lumenstage/scene/bundles/bundle.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

/// Steps every enabled animator of a scene once a frame.
class Animator::System {
public:
    explicit System(Scene& scene) {
        scene.addStep(FramePhase::Animation, [&scene] { stepAll(scene); });
    }

private:
    /// What one animator switches on runs in the same frame, or it would be drawn once before its
    /// own first pose. The rounds are limited because each could spawn another animator.
    static void stepAll(Scene& scene) {
        constexpr int kMostRounds = 8;
        bool anyRan = true;
        // If A switches on B in the first round, the second steps B while A returns false, and the
        // third finds nothing to run and ends the loop.
        for (int round = 0; anyRan && round < kMostRounds; ++round) {
            anyRan = false;
            scene.lifecycle().startNewComponents();
            // Unlike ||, the |= calls step on every animator, even after one has returned true.
            scene.forEachEnabled<Animator>([&](Animator& animator) { anyRan |= animator.step(); });
        }
    }
};

// Defined here because the header only declares StateMachine, and a vector of it needs the whole
// type to be destroyed.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::describe(ComponentType<Animator>& type) {
    type.custom("controller", &Animator::readController)
        .field("speed", &Animator::speed)
        .operation(
            "SetTrigger", +[](Animator& self, const std::string& name) { self.setTrigger(name); })
        .operation(
            "ResetTrigger",
            +[](Animator& self, const std::string& name) { self.resetTrigger(name); });
}

void Animator::readController(const Reader& reader) {
    const Reader controller = reader.definitionIn("animators");
    if (controller.isText()) {
        reader.fail("there is no animator \"" + controller.asText() + "\"");
    }
    // Each animator has its own copy, so a small bundle could name a large controller without end.
    reader.bundle().chargeMemory(controller.footprint(), Charge::Animators);
    controller.allowOnly({"parameters", "states", "transitions", "layers"});
    if (const std::optional<Reader> parameters = controller.find("parameters")) {
        for (const auto& [name, parameter] : parameters->members()) {
            parameters_.emplace(name, read<Parameter>(parameter));
        }
    }
    // The parameters must be complete by now, since conditions look them up as they are read. The
    // controller itself is layer 0, so the first entry of "layers" becomes layer 1.
    layers_.emplace_back(controller, parameters_, 0);
    if (const std::optional<Reader> layers = controller.find("layers")) {
        for (const Reader& layer : layers->elements()) {
            layer.allowOnly({"states", "transitions"});
            layers_.emplace_back(layer, parameters_, static_cast<int>(layers_.size()));
        }
    }
}

int Animator::getInteger(std::string_view name) const {
    return static_cast<int>(get(name, ParameterType::Int));
}

float Animator::getFloat(std::string_view name) const {
    return static_cast<float>(get(name, ParameterType::Float));
}

std::string_view Animator::stateName(int layer) const {
    // While a rewind is pending the machines still hold their old states, so no name is given.
    return startsOver_ ? std::string_view() : at(layers_, layer).stateName();
}

void Animator::wake() {
    // The System's constructor adds the step that runs the animators, so asking for it is all that
    // is needed.
    scene().shared<System>();
}

void Animator::onDisable() {
    // The object is still active, so only the component was disabled: that is a pause, and
    // everything keeps its value.
    if (object().activeInHierarchy()) {
        return;
    }
    startsOver_ = true;
    for (auto& [name, parameter] : parameters_) {
        parameter.value = parameter.initialValue;
    }
}

bool Animator::step() {
    // Puts this frame's number in and compares the one it replaces, so a second call in the same
    // frame returns here.
    if (std::exchange(steppedFrame_, clock().frame()) == clock().frame()) {
        return false;
    }
    if (std::exchange(startsOver_, false)) {
        std::ranges::for_each(layers_, &StateMachine::rewind);
    }
    // At speed 0.5 a frame of 0.02 seconds counts as 0.01. Zero or less gives no time, yet the
    // layers are still stepped.
    const double seconds = speed > 0 ? static_cast<double>(speed) * clock().frameTime() : 0;
    for (StateMachine& layer : layers_) {
        // A layer may have deactivated the object. The layers after it then wait for the rewind.
        if (!startsOver_) {
            layer.step(*this, seconds);
        }
    }
    return true;
}

bool Animator::declares(std::string_view name, ParameterType type) const {
    const auto found = parameters_.find(name);
    if (found != parameters_.end() && found->second.type == type) {
        return true;
    }
    scene().log().warning("The animator of \"" + object().name() + "\" has no parameter \"" +
                          std::string(name) + "\" of that type");
    return false;
}

void Animator::set(std::string_view name, ParameterType type, double value) {
    if (declares(name, type)) {
        // declares has just found the name, so find cannot return end here.
        parameters_.find(name)->second.value = value;
    }
}

double Animator::get(std::string_view name, ParameterType type) const {
    return declares(name, type) ? parameters_.find(name)->second.value : 0;
}

}  // namespace lumenstage
