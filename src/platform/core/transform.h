#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace platform {

class Entity;

// Position, rotation and scale of an entity, local to its parent. World values are derived by
// walking up the parents, so they are always current.
class Transform {
 public:
  explicit Transform(Entity& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Entity& entity() const { return owner_; }

  Vector3 localPosition() const { return localPosition_; }
  Quaternion localRotation() const { return localRotation_; }
  Vector3 localScale() const { return localScale_; }
  void setLocalPosition(Vector3 position);
  void setLocalRotation(Quaternion rotation);
  void setLocalScale(Vector3 scale);

  Vector3 position() const;
  Quaternion rotation() const;
  // The combined scale of this transform and its parents (exact without rotated non-uniform
  // parents, which the game does not nest).
  Vector3 lossyScale() const;
  void setPosition(Vector3 position);
  void setRotation(Quaternion rotation);
  // Rotation about z in degrees, the one a 2D game turns by.
  float angleZ() const { return rotation().angleZ(); }
  void setAngleZ(float degrees) { setRotation(Quaternion::fromAngleZ(degrees)); }

  Vector3 transformPoint(Vector3 local) const;
  Vector3 inverseTransformPoint(Vector3 world) const;

  Transform* parent() const { return parent_; }
  // Keeps the world pose when keepWorldPose is true, as re-parenting in an editor would.
  void setParent(Transform* parent, bool keepWorldPose = true);
  const std::vector<Transform*>& children() const { return children_; }
  size_t childCount() const { return children_.size(); }
  Transform& child(size_t index) const { return *children_.at(index); }
  // The direct child with this entity name, or a path "a/b" of names; nullptr when none.
  Transform* find(std::string_view nameOrPath) const;
  bool isChildOf(const Transform& ancestor) const;
  Transform& root();

  // Rises whenever this transform's local values or parent change; ancestors have their own.
  uint64_t changeStamp() const { return changeStamp_; }
  // Rises whenever a transform below this one changes, joins or leaves.
  uint64_t descendantStamp() const { return descendantStamp_; }

 private:
  void touch();
  void touchAncestors(uint64_t stamp);
  void detachFromParent();

  Entity& owner_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  uint64_t changeStamp_ = 0;
  uint64_t descendantStamp_ = 0;

  friend class Entity;
  friend class World;
};

}  // namespace platform
