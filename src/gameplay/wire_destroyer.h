#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Entity;
}

namespace Inkworks {

// The wire button: the first character to touch it cuts every wire in the level, and the
// button flattens away.
class WireDestroyer : public platform::Component {
 public:
  static constexpr double kFlattenSeconds = 0.5;

  // The part that flattens; its x scale stays as it is.
  platform::Ref<platform::Entity> TheButton;
  bool isScaled = false;

  void ButtonPushed(const platform::Collision2D& tehEvent);

 private:
  void onCollisionEnter2D(const platform::Collision2D& collision) override;
  platform::Sequence CRFlatten();
};

// A part of a wire button that passes the touches it gets on to the button.
class QozWireDestroyerChild : public platform::Component {
 public:
  platform::Ref<WireDestroyer> parrentComp;

 private:
  void awake() override;
  void onCollisionEnter2D(const platform::Collision2D& collision) override;
};

}  // namespace Inkworks
