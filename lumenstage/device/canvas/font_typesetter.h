#pragma once

#include <QFont>

#include "lumenstage/scene/platform/typesetter.h"

namespace lumenstage {

/// The font of all texts on canvases.
QFont fontOf(Lettering lettering);

class FontTypesetter final : public Typesetter {
public:
    float heightOf(const std::string& text, Lettering lettering, float width) const override;
};

}  // namespace lumenstage
