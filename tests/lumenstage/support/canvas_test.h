#pragma once

#include "lumenstage/scene/canvas/layout_rect.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {

/// A scene with a screen of 400 by 800 pixels, and one finger.
class CanvasTest : public SceneTest {
protected:
    /// Loads a screen canvas with these children, given without the list's brackets.
    SceneObject& loadCanvas(const std::string& children, const std::string& sections = {},
                            const TestFiles& files = {}) {
        return load(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" +
                        children + "]}",
                    sections, files);
    }

    /// Left, bottom, width and height on the screen.
    glm::vec4 areaOf(const std::string& name) {
        const LayoutRect& rect = component<LayoutRect>(name);
        return {Vec2(rect.transform().toWorld(Vec3(rect.corner(), 0))), rect.size()};
    }

    static auto isArea(float left, float bottom, float width, float height) {
        using testing::FloatNear;
        constexpr float kTolerance = 0.01F;
        return testing::ResultOf(
            [](glm::vec4 area) { return std::vector{area.x, area.y, area.z, area.w}; },
            testing::ElementsAre(FloatNear(left, kTolerance), FloatNear(bottom, kTolerance),
                                 FloatNear(width, kTolerance), FloatNear(height, kTolerance)));
    }

    /// Takes one frame.
    void touch(TouchPhase phase, Vec2 point) {
        platform.input.reportTouch(0, phase, point);
        step();
    }

    void tap(Vec2 point) {
        touch(TouchPhase::Began, point);
        touch(TouchPhase::Ended, point);
    }

    void tapOn(const std::string& name) {
        const glm::vec4 area = areaOf(name);
        tap({area.x + area.z / 2, area.y + area.w / 2});
    }

    /// Moves a finger in `frames` even steps and leaves it down.
    void drag(Vec2 from, Vec2 to, int frames) {
        touch(TouchPhase::Began, from);
        for (int frame = 1; frame <= frames; ++frame) {
            touch(TouchPhase::Moved, from + (to - from) * float(frame) / float(frames));
        }
    }
};

}  // namespace lumenstage
