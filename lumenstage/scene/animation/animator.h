#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "lumenstage/scene/animation/parameters.h"
#include "lumenstage/scene/objects/component.h"

namespace lumenstage {

class StateMachine;

/// Runs authored state machines, one for each layer, in game time. Code steers them through named
/// parameters, which take effect in the frame's `Animation` phase.
///
/// Disabling the animator pauses it. Deactivating its object makes it start over, with its
/// parameters as they were authored.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    static void describe(ComponentType<Animator>& type);

    // A name that is not a parameter of that type logs a warning and changes nothing.
    /// A trigger stays set until a transition uses it up.
    void setTrigger(std::string_view name) { set(name, ParameterType::Trigger, 1); }
    void resetTrigger(std::string_view name) { set(name, ParameterType::Trigger, 0); }
    void setBool(std::string_view name, bool value) { set(name, ParameterType::Bool, value); }
    void setInteger(std::string_view name, int value) { set(name, ParameterType::Int, value); }
    void setFloat(std::string_view name, float value) { set(name, ParameterType::Float, value); }
    bool getBool(std::string_view name) const { return get(name, ParameterType::Bool) != 0; }
    int getInteger(std::string_view name) const;
    float getFloat(std::string_view name) const;

    /// Empty until the animator has run.
    std::string_view stateName(int layer = 0) const;

    /// Multiplies game time. Below 0 it counts as 0.
    float speed = 1;

private:
    class System;

    void wake() override;
    void onDisable() override;

    void readController(const Reader& reader);
    /// False if it has run in this frame already.
    bool step();
    bool declares(std::string_view name, ParameterType type) const;
    void set(std::string_view name, ParameterType type, double value);
    double get(std::string_view name, ParameterType type) const;

    Parameters parameters_;
    std::vector<StateMachine> layers_;
    std::uint64_t steppedFrame_ = 0;
    /// A state may deactivate its own animator, so the machines are rewound only between steps.
    bool startsOver_ = false;
};

}  // namespace lumenstage
