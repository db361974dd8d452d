/*
 * Takes a value of one type and raises an event that carries another. Each output converts its
 * argument and invokes the event of the result type within the same call, keeping nothing between
 * calls. The events are optional, so each output first passes its event through `required`, which
 * stops the call when there is none.
 */
#include "lumenstage/components/logic/converter_action.h"

#include "lumenstage/scene/math/whole_numbers.h"
#include "lumenstage/scene/types/component_type.h"
#include "lumenstage/utilities/number_text.h"

namespace lumenstage {

// The overloaded outputs are registered once for each argument type, since their name alone does
// not say which one is meant; `outputBool` has a single version.
void ConverterAction::describe(ComponentType<ConverterAction>& type) {
    type.field("intEvent", &ConverterAction::intEvent)
        .field("floatEvent", &ConverterAction::floatEvent)
        .field("boolEvent", &ConverterAction::boolEvent)
        .field("stringEvent", &ConverterAction::stringEvent)
        .operation("outputBool", &ConverterAction::outputBool)
        .overload<int>("outputString", &ConverterAction::outputString)
        .overload<float>("outputString", &ConverterAction::outputString)
        .overload<bool>("outputString", &ConverterAction::outputString)
        .overload<int>("outputFloat", &ConverterAction::outputFloat)
        .overload<bool>("outputFloat", &ConverterAction::outputFloat)
        .overload<float>("outputInt", &ConverterAction::outputInt)
        .overload<bool>("outputInt", &ConverterAction::outputInt);
}

std::string ConverterAction::GetComments() const {
    return "Exists to cast compatible data types in a way that ScenicEvents can accept.";
}

void ConverterAction::outputString(int value) {
    required(stringEvent, "stringEvent").invoke(std::to_string(value));
}

void ConverterAction::outputString(float value) {
    required(stringEvent, "stringEvent").invoke(shortestText(value));
}

void ConverterAction::outputString(bool value) {
    // Capitalised, unlike the "true" and "false" that a FeedNode holds, so a comparison that minds
    // case tells them apart.
    required(stringEvent, "stringEvent").invoke(value ? "True" : "False");
}

void ConverterAction::outputFloat(int value) {
    // Whole numbers beyond 16,777,216 may be rounded: 16,777,217 arrives as 16,777,216.
    required(floatEvent, "floatEvent").invoke(static_cast<float>(value));
}

void ConverterAction::outputFloat(bool value) {
    required(floatEvent, "floatEvent").invoke(value ? 1 : 0);
}

void ConverterAction::outputInt(float value) {
    // For example, 2.5 gives 2 and 3.5 gives 4.
    required(intEvent, "intEvent").invoke(roundedToInt(value));
}

void ConverterAction::outputInt(bool value) {
    required(intEvent, "intEvent").invoke(value ? 1 : 0);
}

void ConverterAction::outputBool(int value) {
    // Negative numbers count as true as well.
    required(boolEvent, "boolEvent").invoke(value != 0);
}

}  // namespace lumenstage
