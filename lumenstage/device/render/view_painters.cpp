/*
 * Copies the scene's first camera, its ambient light and its lights into properties of QML
 * objects, on each paint. Camera values are split between the view item and the object in its
 * "camera" property. Each DrawnLight drives one light node, and Counterparts is given that class
 * to go with Light.
 */
#include <QQuickItem>

#include "lumenstage/device/render/conversions.h"
#include "lumenstage/device/render/counterparts.h"
#include "lumenstage/device/render/stage.h"
#include "lumenstage/device/render/surface_model.h"
#include "lumenstage/device/render/world_painters.h"
#include "lumenstage/scene/drawing/light.h"
#include "lumenstage/scene/platform/ar_tracker.h"

namespace lumenstage {
namespace {

constexpr float kShortestLength = 0.001F;

class ViewPainter final : public Painter {
public:
    // Reads the "camera" property through `view_` and dereferences it, so the view must hold a
    // camera object by now.
    explicit ViewPainter(Stage& stage)
        : stage_(stage), view_(stage.view()), node_(*view_.property("camera").value<QObject*>()) {}

    void paint(Scene& scene) override {
        const Camera* camera = Camera::first(scene);
        // These values are set before the camera check, so they stay current in a scene without a
        // camera.
        view_.setProperty("showsCameraImage", scene.platform().ar.frame().showsCameraImage);
        view_.setProperty("showsWorld", camera != nullptr);
        stage_.setAmbientLight(scene.shared<AmbientLight>().color);
        view_.setProperty("ambientLight", toQt(stage_.ambientLight()));
        if (!camera) {
            return;
        }
        const float nearClip = std::max(kShortestLength, camera->nearClip);
        view_.setProperty("color", toQt(camera->backgroundColor));
        placeNode(node_, camera->transform());
        node_.setProperty("fieldOfView", camera->fieldOfView());
        node_.setProperty("clipNear", nearClip);
        // Keeps the far plane beyond the near one: near 0.3 with far 0.1 gives 0.6.
        node_.setProperty("clipFar", std::max(2 * nearClip, camera->farClip));
    }

private:
    Stage& stage_;
    QQuickItem& view_;
    QObject& node_;
};

class DrawnLight {
public:
    explicit DrawnLight(Stage& stage) : node_(stage.create("LightNode", stage.world())) {}

    void show(const Light& light, const Camera& /*camera*/) {
        placeNode(*node_, light.transform());
        node_->setProperty("kind", static_cast<int>(light.kind));
        node_->setProperty("color", toQt(light.color));
        node_->setProperty("intensity", light.intensity);
        // A range of zero or less becomes 0.001.
        node_->setProperty("range", std::max(kShortestLength, light.range));
        node_->setProperty("spotAngle", light.spotAngle);
        // Undoes an earlier hide(), which keeps the node.
        node_->setProperty("visible", true);
    }

    void hide() { node_->setProperty("visible", false); }

private:
    std::unique_ptr<QObject> node_;
};

}  // namespace

std::unique_ptr<Painter> makeViewPainter(Stage& stage) {
    return std::make_unique<ViewPainter>(stage);
}

std::unique_ptr<Painter> makeLightPainter(Stage& stage) {
    return std::make_unique<Counterparts<Light, DrawnLight>>(stage);
}

}  // namespace lumenstage
