/*
 * Changes animator parameters, either from state behaviours or from events. The state behaviours
 * act on the animator that is passed to them, and an AnimatorParameterCaller acts on the animator
 * named in each of its calls. In both cases a type field selects the setter and which of the
 * stored values is used; the other values are ignored.
 */
#include "lumenstage/components/states/parameter_setters.h"

#include <algorithm>

#include "lumenstage/scene/math/whole_numbers.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void AnimatorVariableCaller::describe(RecordType<AnimatorVariableCaller>& type) {
    type.field("type", &AnimatorVariableCaller::type)
        .field("valueName", &AnimatorVariableCaller::valueName)
        .field("boolValue", &AnimatorVariableCaller::boolValue)
        .field("numberValue", &AnimatorVariableCaller::numberValue);
}

void TriggerSetter::describe(ComponentType<TriggerSetter>& type) {
    type.field("OnEntryCall", &TriggerSetter::OnEntryCall)
        .field("OnExitCall", &TriggerSetter::OnExitCall);
}

void TriggerSetter::onStateEnter(Animator& animator, const StateInfo& /*state*/, int /*layer*/) {
    // The default type is Nothing, so a call that was left unauthored has no effect.
    runCaller(animator, OnEntryCall);
}

void TriggerSetter::onStateExit(Animator& animator, const StateInfo& /*state*/, int /*layer*/) {
    runCaller(animator, OnExitCall);
}

void TriggerSetter::runCaller(Animator& animator, const AnimatorVariableCaller& caller) {
    using enum AnimatorVariableCaller::Type;
    switch (caller.type) {
        case Nothing:
            break;
        case Trigger:
            animator.setTrigger(caller.valueName);
            break;
        case Bool:
            animator.setBool(caller.valueName, caller.boolValue);
            break;
        case Int:
            // The value is stored as a real number, so 2.9 becomes 2 and -2.9 becomes -2.
            animator.setInteger(caller.valueName, truncatedToInt(caller.numberValue));
            break;
        case Float:
            animator.setFloat(caller.valueName, caller.numberValue);
            break;
        case UnTrigger:
            animator.resetTrigger(caller.valueName);
            break;
        // Reached because the type accepts any number when read: 6, for example, has no name. It
        // logs and leaves the animator unchanged.
        default:
            animator.scene().log().info("What in god's name have you done? I hope you're happy.");
    }
}

void StateRandomizer::describe(ComponentType<StateRandomizer>& type) {
    type.field("ParamName", &StateRandomizer::ParamName)
        .field("MaxValue", &StateRandomizer::MaxValue);
}

void StateRandomizer::onStateEnter(Animator& animator, const StateInfo& /*state*/, int /*layer*/) {
    // A MaxValue of 3 gives 0, 1 or 2. A new number is drawn on each entry, so the same one can
    // come up twice in a row.
    animator.setInteger(ParamName, animator.scene().random().wholeNumber(0, MaxValue));
}

void AnimatorParameterCall::describe(RecordType<AnimatorParameterCall>& type) {
    type.field("ParameterName", &AnimatorParameterCall::ParameterName)
        .field("animator", &AnimatorParameterCall::animator)
        .field("ParameterType", &AnimatorParameterCall::ParameterType)
        .field("BoolValue", &AnimatorParameterCall::BoolValue)
        .field("IntValue", &AnimatorParameterCall::IntValue)
        .field("FloatValue", &AnimatorParameterCall::FloatValue);
}

void AnimatorParameterCaller::describe(ComponentType<AnimatorParameterCaller>& type) {
    type.field("calls", &AnimatorParameterCaller::calls)
        .operation("CallAllParameterChanges", &AnimatorParameterCaller::CallAllParameterChanges)
        .operation("CallParameterChange", &AnimatorParameterCaller::CallParameterChange);
}

void AnimatorParameterCaller::CallAllParameterChanges() const {
    // Runs in list order, so of two calls that set the same parameter the later one wins.
    std::ranges::for_each(calls, callParameterChange);
}

void AnimatorParameterCaller::callParameterChange(const AnimatorParameterCall& call) {
    using enum AnimatorParameterCall::Type;
    // There is no default case: a number outside the four named types changes nothing and logs
    // nothing.
    switch (call.ParameterType) {
        case Boolean:
            call.animator->setBool(call.ParameterName, call.BoolValue);
            break;
        case Integer:
            call.animator->setInteger(call.ParameterName, call.IntValue);
            break;
        case Float:
            call.animator->setFloat(call.ParameterName, call.FloatValue);
            break;
        case BooleanToggle:
            // Writes the opposite of the current value and ignores BoolValue, so running the call
            // twice brings the first value back.
            call.animator->setBool(call.ParameterName, !call.animator->getBool(call.ParameterName));
            break;
    }
}

}  // namespace lumenstage
