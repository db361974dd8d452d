#pragma once

#include <memory>
#include <vector>

namespace lumenstage {

class Scene;
class Stage;

/// Keeps one kind of Qt object in step with the scene. It is destroyed before its Stage.
class Painter {
public:
    virtual ~Painter() = default;

    /// Called after every frame of the scene.
    virtual void paint(Scene& scene) = 0;
};

/// All the painters, in the order in which they paint.
std::vector<std::unique_ptr<Painter>> makePainters(Stage& stage);

}  // namespace lumenstage
