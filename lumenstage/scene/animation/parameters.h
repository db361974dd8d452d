#pragma once

#include <map>
#include <string>
#include <string_view>

#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

enum class ParameterType { Trigger, Bool, Int, Float };

struct Parameter {
    ParameterType type = ParameterType::Trigger;
    /// A double holds the values of every type exactly; true is 1.
    double value = 0;
    double initialValue = 0;

    void readFrom(const Reader& reader);
    /// Reads a value of this parameter's type.
    double readValue(const Reader& reader) const;
};

using Parameters = std::map<std::string, Parameter, std::less<>>;

/// One test of a parameter that a transition waits for. The parameters must outlive it.
class Condition {
public:
    Condition(const Reader& reader, Parameters& parameters);

    bool holds() const;
    /// A trigger is used up by the transition that it has set off.
    void consume() const;

private:
    enum class Test { Is, IsNot, Above, Below };

    Parameter* parameter_ = nullptr;
    Test test_ = Test::IsNot;
    double operand_ = 0;
};

}  // namespace lumenstage
