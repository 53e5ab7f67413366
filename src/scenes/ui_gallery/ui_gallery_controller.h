#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/ui/animator.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace scenes {

// What the gallery's controls do. Fields are wired by the scene; the operations are bound to
// its buttons.
class UIGalleryController final : public platform::Component {
 public:
  // Where the tweened menu and what it pushes aside rest and go.
  static constexpr float kMenuOpenX = -30;
  static constexpr float kMenuClosedX = 480;
  static constexpr float kPushedAsideY = 300;
  static constexpr float kMenuSlideTime = 0.25f;

  platform::Ref<platform::ui::Label> heartNumber;
  platform::Ref<platform::ui::Animator> heartAnimator;
  platform::Ref<platform::ui::Slider> slider;
  platform::Ref<platform::ui::Label> sliderValue;
  platform::Ref<platform::ui::Slider> inkMeter;
  platform::Ref<platform::ui::Label> inkNumber;
  platform::Ref<platform::ui::Image> heartFill;
  platform::Ref<platform::ui::ColorPicker> colorPicker;
  std::vector<platform::Ref<platform::ui::Image>> swatches;
  platform::Ref<platform::ui::Label> answer;
  // Each panel is shown by activating it and playing its "in" state on the first animator in
  // its subtree; it is hidden by playing "out" and deactivating it after that clip's length.
  platform::Ref<platform::Entity> messagePanel;
  platform::Ref<platform::Entity> colorPanel;
  std::string panelIn;
  std::string panelOut;
  std::string pickerIn;
  std::string pickerOut;
  platform::Ref<platform::ui::RectTransform> menu;
  std::vector<platform::Ref<platform::ui::RectTransform>> hideWhenMenuOpen;

  void AddHeart();
  void ShowPanel();
  void HidePanel();
  void OpenColorPicker();
  void CloseColorPicker();
  void OpenMenu(bool isOpen);
  void ShowOneButtonAlert();
  void ShowTwoButtonAlert();
  void OpenPack(int firstLevel);

 private:
  void start() override;
  void lateUpdate() override;
  void show(platform::Entity& panel, const std::string& state);
  platform::Sequence CRHide(platform::Ref<platform::Entity> panel, std::string state);
  void showAnswer(std::string text);
  // The slider's value on the meters beside it.
  void showLevel(float value);
  void tintSwatches(platform::Color color);

  int hearts_ = 12;
  platform::Subscription sliderChanged_;
  platform::Subscription colorChanged_;
};

}  // namespace scenes
