#pragma once

#include <map>
#include <memory>
#include <vector>

#include "lumenstage/core/ar/session.h"
#include "lumenstage/scene/bundles/object_template.h"

namespace lumenstage {

/// Has the host detect planes while it is enabled, and keeps an object for each below its own. The
/// plane's outline goes to that object's MeshRenderer, MeshCollider and LineRenderer, where it has
/// them. Once detection is disabled the objects stay as they are.
class PlaneDetection : public ArFollower {
public:
    static void describe(ComponentType<PlaneDetection>& type);

    template <class Visit>
    void forEachPlane(Visit visit) const {
        for (const auto& [id, plane] : planes_) {
            if (plane.object) {
                visit(*plane.object);
            }
        }
    }

    /// Null for a plane that has no object.
    SceneObject* objectOf(std::uint64_t planeId) const;

    /// Hidden planes keep their colliders, along which models are dragged.
    void setPlanesVisible(bool visible);

    /// Without one, planes get no objects.
    std::shared_ptr<ObjectTemplate> planeTemplate;

private:
    struct Shown {
        Handle<SceneObject> object;
        TrackedPlane shape;
    };

    void onEnable() override;
    void onDisable() override;
    void follow(const ArFrame& frame) override;
    void show(const TrackedPlane& plane);
    void applyVisibility(SceneObject& plane) const;

    std::map<std::uint64_t, Shown> planes_;
    bool visible_ = true;
};

/// Casts rays against the planes that the session has detected, within their outlines.
class PlaneRaycaster : public Component {
public:
    struct Hit {
        std::uint64_t planeId = 0;
        Vec3 position{0};
        float distance = 0;
    };

    /// Replaces `hits`, nearest first. False if there are none.
    bool raycast(const Ray& ray, std::vector<Hit>& hits) const;
};

}  // namespace lumenstage
