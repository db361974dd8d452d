#pragma once

#include <optional>
#include <string>

#include "lumenstage/components/base/nc_stage_behaviour.h"
#include "lumenstage/components/events/nc_event.h"

namespace lumenstage {

/// Hands a value on in another type. An output whose event is not authored throws
/// MissingObjectError.
class ConverterAction : public NCStageBehaviour {
public:
    static void describe(ComponentType<ConverterAction>& type);
    std::string GetComments() const override;

    void outputString(int value);
    /// With a decimal point, and no more digits than tell the number from its neighbours.
    void outputString(float value);
    void outputString(bool value);
    void outputFloat(int value);
    void outputFloat(bool value);
    /// Halves go to the even neighbour.
    void outputInt(float value);
    void outputInt(bool value);
    void outputBool(int value);

    std::optional<NCIntEvent> intEvent;
    std::optional<NCFloatEvent> floatEvent;
    std::optional<NCBoolEvent> boolEvent;
    std::optional<NCStringEvent> stringEvent;
};

}  // namespace lumenstage
