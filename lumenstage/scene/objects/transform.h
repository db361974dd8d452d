#pragma once

#include <cstdint>

#include <glm/mat4x4.hpp>

#include "lumenstage/scene/math/geometry.h"

namespace lumenstage {

class SceneObject;

/// Where an object is, relative to its parent ("local") and in the world. It is part of its object:
/// a field that refers to a transform is a `Handle<SceneObject>`.
///
/// A value that is not finite is refused with SceneError, so none ever reaches drawing or physics.
class Transform {
public:
    explicit Transform(SceneObject& object) : object_(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalScale(Vec3 scale);

    Vec3 position() const { return Vec3(world().matrix[3]); }
    Quat rotation() const { return world().rotation; }
    /// The product of the scales up the hierarchy; exact unless a stretched parent skews its child.
    Vec3 worldScale() const { return world().scale; }
    const glm::mat4& localToWorld() const { return world().matrix; }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);

    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }

    /// Turns the forward axis to a world point. Does nothing when the object stands on that point.
    void lookAt(Vec3 target, Vec3 up = kUp);
    /// Turns about one of the object's own axes.
    void rotate(Vec3 localAxis, float degrees);

    Vec3 toWorld(Vec3 localPoint) const;
    Bounds toWorld(const Bounds& localBounds) const;
    /// An axis that is scaled to nothing gives 0.
    Vec3 toLocal(Vec3 worldPoint) const;

    /// Grows whenever this object or one of its ancestors moves, for those who keep a copy.
    std::uint64_t revision() const { return revision_; }

    /// Set with every move; only components clear it.
    bool hasChanged = true;

private:
    friend class SceneObject;

    struct World {
        glm::mat4 matrix{1};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
    };

    const Transform* parent() const;
    const World& world() const;
    void markMoved();

    SceneObject& object_;
    Vec3 localPosition_{0};
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_{1};
    std::uint64_t revision_ = 1;
    mutable std::uint64_t worldRevision_ = 0;
    mutable World world_;
};

}  // namespace lumenstage
