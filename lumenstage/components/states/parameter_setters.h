#pragma once

#include <array>
#include <string>
#include <vector>

#include "lumenstage/scene/animation/animator.h"
#include "lumenstage/scene/animation/state_behaviour.h"

namespace lumenstage {

/// One change to a parameter of the animator that runs a TriggerSetter.
struct AnimatorVariableCaller {
    enum class Type { Nothing, Trigger, Bool, Int, Float, UnTrigger };
    friend constexpr auto namesOf(Type) {
        return std::array{"Nothing", "Trigger", "Bool", "Int", "Float", "UnTrigger"};
    }
    friend void acceptsAnyNumber(Type) {}

    static void describe(RecordType<AnimatorVariableCaller>& type);

    Type type = Type::Nothing;
    std::string valueName;
    bool boolValue = false;
    /// For `Int` it is cut toward zero.
    float numberValue = 0;
};

/// Changes a parameter of its own animator when its state is entered, and one when it is left.
class TriggerSetter : public StateBehaviour {
public:
    static void describe(ComponentType<TriggerSetter>& type);

    void onStateEnter(Animator& animator, const StateInfo& state, int layer) override;
    void onStateExit(Animator& animator, const StateInfo& state, int layer) override;

    AnimatorVariableCaller OnEntryCall;
    AnimatorVariableCaller OnExitCall;

private:
    static void runCaller(Animator& animator, const AnimatorVariableCaller& caller);
};

/// Draws a whole-number parameter from 0 up to but excluding `MaxValue` when its state is entered.
class StateRandomizer : public StateBehaviour {
public:
    static void describe(ComponentType<StateRandomizer>& type);

    void onStateEnter(Animator& animator, const StateInfo& state, int layer) override;

    std::string ParamName;
    int MaxValue = 0;
};

/// One change to a parameter of any animator.
struct AnimatorParameterCall {
    enum class Type { Boolean, Integer, Float, BooleanToggle };
    friend constexpr auto namesOf(Type) {
        return std::array{"Boolean", "Integer", "Float", "BooleanToggle"};
    }
    friend void acceptsAnyNumber(Type) {}

    static void describe(RecordType<AnimatorParameterCall>& type);

    std::string ParameterName;
    Handle<Animator> animator;
    Type ParameterType = Type::Boolean;
    bool BoolValue = false;
    int IntValue = 0;
    float FloatValue = 0;
};

/// Lets events, which carry one argument, set a parameter by name and value.
class AnimatorParameterCaller : public Component {
public:
    static void describe(ComponentType<AnimatorParameterCaller>& type);

    void CallAllParameterChanges() const;
    void CallParameterChange(int index) const { callParameterChange(at(calls, index)); }

    std::vector<AnimatorParameterCall> calls;

private:
    static void callParameterChange(const AnimatorParameterCall& call);
};

/// Bundles may carry it; it has no effect.
class AnimExitTimeSetter : public Component {};

}  // namespace lumenstage
