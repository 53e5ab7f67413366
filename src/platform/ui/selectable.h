#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer.h"

namespace platform::ui {

// The colours a control multiplies over its target graphic in each of its states.
struct ControlLooks {
  Color normal{1, 1, 1, 1};
  Color hover{0.94f, 0.94f, 0.94f, 1};
  Color pressed{0.8f, 0.8f, 0.8f, 1};
  Color disabled{0.8f, 0.8f, 0.8f, 0.55f};
};

// Base of the controls the player presses (buttons, sliders, the colour picker). A press on an
// interactable control selects it (see Selection) and stays with the UI; a control that is not
// interactable shows its disabled look, and presses on it reach nothing.
class Selectable : public Component, public PointerHandler {
 public:
  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable);
  Graphic* targetGraphic() const { return target_.get(); }
  void setTargetGraphic(Graphic* graphic);
  const ControlLooks& looks() const { return looks_; }
  void setLooks(const ControlLooks& looks);

  bool isPressed() const { return pressed_; }

  bool acceptsPointer() const override { return interactable_ && isActiveAndEnabled(); }
  void onPointerDown(const PointerData& data) override;
  void onPointerUp(const PointerData& data) override;
  void onHover(bool hovered) override;

 protected:
  Selectable() = default;

 private:
  void onEnable() override { refreshLook(); }
  void onDisable() override;
  void refreshLook();

  bool interactable_ = true;
  Ref<Graphic> target_;
  ControlLooks looks_;
  bool pressed_ = false;
  bool hovered_ = false;
};

}  // namespace platform::ui
