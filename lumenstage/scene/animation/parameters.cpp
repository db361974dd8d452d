/*
 * Reads the parameters that steer an animator and the conditions that transitions test them with.
 * A Condition finds its parameter once, when it is read, and from then on reads and resets the
 * shared value through a pointer. The order of both name lists must match their enums, since an
 * index is cast to the enum.
 */
#include "lumenstage/scene/animation/parameters.h"

#include <algorithm>

#include "lumenstage/scene/types/reader.h"

namespace lumenstage {
namespace {

constexpr const char* kTypeNames[] = {"trigger", "bool", "int", "float"};
constexpr const char* kTestNames[] = {"is", "isNot", "above", "below"};

}  // namespace

void Parameter::readFrom(const Reader& reader) {
    // Either a bare type such as "int", which starts at 0, or a record with a value. The type must
    // be set first, because readValue goes by it.
    type = static_cast<ParameterType>(
        (reader.isRecord() ? reader["type"] : reader).asOneOf(kTypeNames));
    if (reader.isRecord()) {
        reader.allowOnly({"type", "value"});
        value = initialValue = readValue(reader["value"]);
    }
}

double Parameter::readValue(const Reader& reader) const {
    switch (type) {
        case ParameterType::Int:
            return reader.asInt();
        case ParameterType::Float:
            return reader.asFloat();
        default:
            return reader.asBool() ? 1 : 0;
    }
}

Condition::Condition(const Reader& reader, Parameters& parameters) {
    const Reader name = reader.isRecord() ? reader["parameter"] : reader;
    const auto found = parameters.find(name.asText());
    if (found == parameters.end()) {
        name.fail("the animator has no parameter \"" + name.asText() + "\"");
    }
    // Elements of a std::map keep their address when others are added, but erasing this one would
    // leave the pointer dangling.
    parameter_ = &found->second;
    // A bare name keeps the default test, "is not 0": a set trigger, a true bool or any other
    // number.
    if (!reader.isRecord()) {
        return;
    }
    const auto* const test = std::ranges::find_if(
        kTestNames, [&](const char* key) { return reader.find(key).has_value(); });
    // The count refuses a second test: "parameter", "above" and "below" make three members.
    if (test == std::end(kTestNames) || reader.members().size() != 2) {
        reader.fail(R"(expected "parameter" and one of "is", "isNot", "above" and "below")");
    }
    test_ = static_cast<Test>(test - std::begin(kTestNames));
    operand_ = parameter_->readValue(reader[*test]);
}

bool Condition::holds() const {
    switch (test_) {
        case Test::Is:
            return parameter_->value == operand_;
        case Test::IsNot:
            return parameter_->value != operand_;
        case Test::Above:
            return parameter_->value > operand_;
        case Test::Below:
            return parameter_->value < operand_;
    }
    return false;
}

void Condition::consume() const {
    if (parameter_->type == ParameterType::Trigger) {
        // Layers share their parameters, so a layer tested later no longer sees the trigger.
        parameter_->value = 0;
    }
}

}  // namespace lumenstage
