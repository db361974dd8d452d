#pragma once

#include "lumenstage/scene/canvas/pointer.h"

namespace lumenstage {

/// Gives the canvases their turns in the frame: touches before the updates, layout after them.
class CanvasSystem {
public:
    explicit CanvasSystem(Scene& scene);

private:
    template <class T>
    void callEach(void (T::*step)());

    Scene& scene_;
    Pointer pointer_;
};

}  // namespace lumenstage
