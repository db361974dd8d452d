#pragma once

#include "lumenstage/components/base/nc_stage_behaviour.h"
#include "lumenstage/scene/canvas/layout_rect.h"

namespace lumenstage {

/// Makes its rectangle, in widths of the parent, wide enough for one slide a child and a bumper at
/// each end, and gives each child its slide. That takes two frames from when `refine` is set.
class CarouselWidthSolver : public Component {
public:
    static void describe(ComponentType<CarouselWidthSolver>& type);

    float contentWidth = 8;
    float normalizedBumperWidth = 0.1F;
    bool refine = false;
    int numSlides = 0;
    /// The passes of the last refinement that changed the width.
    int iterations = 0;

private:
    void update() override;

    bool idle_ = true;
};

class NCLayoutElement : public NCStageBehaviour {
public:
    struct LayoutPreferences {
        static void describe(RecordType<LayoutPreferences>& type);

        bool forceExpand = false;
        float margins = 0;
        float minSize = 0;
        /// Wins over `minSize`.
        float maxSize = 0;
    };

    static void describe(ComponentType<NCLayoutElement>& type);
    std::string GetComments() const override;

    LayoutPreferences widthPreferences;
    LayoutPreferences heightPreferences;
    /// Found when empty.
    Handle<LayoutRect> myRect;
    Handle<LayoutRect> parentRect;

private:
    void wake() override;
    void onEnable() override { expand(); }
    void expand();
};

}  // namespace lumenstage
