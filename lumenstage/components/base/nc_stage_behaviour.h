#pragma once

#include <string>

#include "lumenstage/scene/objects/component.h"

namespace lumenstage {

/// The base of the components that describe themselves to experience authors.
class NCStageBehaviour : public Component {
public:
    virtual std::string GetComments() const {
        return "This class has not implemented GetComments()!";
    }

protected:
    NCStageBehaviour() = default;
};

}  // namespace lumenstage
