/*
 * Derives world values by recursing up the parent links, and turns world-space setters into local
 * ones through the parent's inverse. Changes take a fresh stamp from the world, written to the
 * transform itself and, as the descendant stamp, to its ancestors. Parent and child links are
 * plain pointers on both sides, so setParent and detachFromParent change the two together.
 */
#include "platform/core/transform.h"

#include <algorithm>

#include "platform/core/entity.h"
#include "platform/core/world.h"

namespace platform {
namespace {

// An axis with a zero scale has no inverse and gives 0 instead of infinity: 6 / 2 is 3, 6 / 0 is
// 0.
Vector3 divide(Vector3 a, Vector3 b) {
  auto safe = [](float v, float d) { return d == 0 ? 0.0f : v / d; };
  return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}

}  // namespace

void Transform::touch() {
  // Children are not stamped, although their world pose moves along with this transform.
  changeStamp_ = owner_.world().nextTransformStamp();
  touchAncestors(changeStamp_);
}

void Transform::touchAncestors(uint64_t stamp) {
  for (Transform* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
    ancestor->descendantStamp_ = stamp;
  }
}

void Transform::setLocalPosition(Vector3 position) {
  localPosition_ = position;
  touch();
}

void Transform::setLocalRotation(Quaternion rotation) {
  localRotation_ = rotation;
  touch();
}

void Transform::setLocalScale(Vector3 scale) {
  localScale_ = scale;
  touch();
}

Vector3 Transform::position() const {
  return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::setPosition(Vector3 position) {
  setLocalPosition(parent_ ? parent_->inverseTransformPoint(position) : position);
}

void Transform::setRotation(Quaternion rotation) {
  setLocalRotation(parent_ ? parent_->rotation().inverse() * rotation : rotation);
}

Vector3 Transform::transformPoint(Vector3 local) const {
  // Scale, then rotate, then move; inverseTransformPoint undoes these in reverse. Unrotated at x =
  // 10 with scale 2, local 3 becomes 16, and back (16 - 10) / 2 = 3.
  return position() + rotation().rotate(Vector3::scale(lossyScale(), local));
}

Vector3 Transform::inverseTransformPoint(Vector3 world) const {
  return divide(rotation().inverse().rotate(world - position()), lossyScale());
}

void Transform::detachFromParent() {
  if (parent_) {
    // Comes before parent_ is cleared, since the walk to the old ancestors starts there.
    touchAncestors(owner_.world().nextTransformStamp());
    std::erase(parent_->children_, this);
    parent_ = nullptr;
  }
}

void Transform::setParent(Transform* parent, bool keepWorldPose) {
  // Parenting to itself or to a descendant would close a loop, and the walks up the parents would
  // never end.
  if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this))) {
    return;
  }
  // Read before detaching, because these values depend on the old parent.
  Vector3 worldPosition = position();
  Quaternion worldRotation = rotation();
  Vector3 worldScale = lossyScale();
  bool wasActive = owner_.activeInHierarchy();
  detachFromParent();
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
  }
  if (keepWorldPose) {
    setPosition(worldPosition);
    setRotation(worldRotation);
    setLocalScale(parent_ ? divide(worldScale, parent_->lossyScale()) : worldScale);
  }
  // Needed even without the setters above, so that the new ancestors learn of the arrival.
  touch();
  owner_.hierarchyActivityChanged(wasActive);
}

Transform* Transform::find(std::string_view nameOrPath) const {
  size_t slash = nameOrPath.find('/');
  std::string_view first = nameOrPath.substr(0, slash);
  // Commits to the first live child with the name: for "a/b", a second child "a" is not tried when
  // the first has no "b".
  for (Transform* child : children_) {
    if (child->owner_.isAlive() && child->owner_.name() == first) {
      return slash == std::string_view::npos ? child : child->find(nameOrPath.substr(slash + 1));
    }
  }
  return nullptr;
}

bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* t = parent_; t; t = t->parent_) {
    if (t == &ancestor) {
      return true;
    }
  }
  return false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) {
    t = t->parent_;
  }
  return *t;
}

}  // namespace platform
