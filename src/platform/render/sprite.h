#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/math.h"
#include "platform/render/image.h"

namespace platform {

// A picture to draw, shared by every renderer that shows it. Its size in the world is its pixel
// size divided by pixelsPerUnit; the pivot (0..1 from the bottom left) is the point placed at the
// entity's position. Each display makes its texture the first time it draws the sprite.
class Sprite {
 public:
  static constexpr float kDefaultPixelsPerUnit = 100;

  static std::shared_ptr<const Sprite> fromImage(Image image,
                                                 float pixelsPerUnit = kDefaultPixelsPerUnit,
                                                 Vector2 pivot = {0.5f, 0.5f});
  // nullptr, with a message in `error`, when the file cannot be read as a picture.
  static std::shared_ptr<const Sprite> loadFile(const std::filesystem::path& path,
                                                float pixelsPerUnit = kDefaultPixelsPerUnit,
                                                Vector2 pivot = {0.5f, 0.5f},
                                                std::string* error = nullptr);

  const Image& image() const { return image_; }
  int width() const { return image_.width; }
  int height() const { return image_.height; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  Vector2 pivot() const { return pivot_; }
  // Every pixel fully opaque: the picture hides what lies under it, and is drawn without
  // blending when untinted.
  bool opaque() const { return opaque_; }
  // The one colour of every pixel, when the picture has only one (the middle of a panel): drawn
  // unturned, it is a filled rectangle.
  const std::optional<Color>& solidColor() const { return solidColor_; }
  // The size at scale 1, in world units.
  Vector2 size() const;

 private:
  Sprite(Image image, float pixelsPerUnit, Vector2 pivot);

  Image image_;
  float pixelsPerUnit_;
  Vector2 pivot_;
  bool opaque_;
  std::optional<Color> solidColor_;
};

}  // namespace platform
