/*
 * Builds shared, read-only sprites from a picture in memory or a file. Both ways end in the
 * private constructor, which scans the pixels once, so opacity and a single colour are known
 * before any drawing.
 */
#include "platform/render/sprite.h"

namespace platform {
namespace {

bool everyPixelOpaque(const Image& image) {
  if (image.empty()) {
    return false;
  }
  for (size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) {
    if (image.pixels[alpha] != 255) {
      return false;
    }
  }
  return true;
}

std::optional<Color> onlyColor(const Image& image) {
  if (image.empty()) {
    return std::nullopt;
  }
  // Compares each byte with the same channel of the first pixel, byte 6 with byte 2 for example.
  for (size_t i = 4; i < image.pixels.size(); ++i) {
    if (image.pixels[i] != image.pixels[i % 4]) {
      return std::nullopt;
    }
  }
  return image.pixel(0, 0);
}

}  // namespace

// The scans read image_, which must stay declared before opaque_ and solidColor_. A pixelsPerUnit
// of zero or less gives the default, so size() never divides by zero.
Sprite::Sprite(Image image, float pixelsPerUnit, Vector2 pivot)
    : image_(std::move(image)),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit),
      pivot_(pivot),
      opaque_(everyPixelOpaque(image_)),
      solidColor_(onlyColor(image_)) {}

std::shared_ptr<const Sprite> Sprite::fromImage(Image image, float pixelsPerUnit, Vector2 pivot) {
  return std::shared_ptr<const Sprite>(new Sprite(std::move(image), pixelsPerUnit, pivot));
}

std::shared_ptr<const Sprite> Sprite::loadFile(const std::filesystem::path& path,
                                               float pixelsPerUnit, Vector2 pivot,
                                               std::string* error) {
  std::optional<Image> image = loadImageFile(path, error);
  if (!image) {
    return nullptr;
  }
  return fromImage(std::move(*image), pixelsPerUnit, pivot);
}

Vector2 Sprite::size() const {
  return {static_cast<float>(width()) / pixelsPerUnit_,
          static_cast<float>(height()) / pixelsPerUnit_};
}

}  // namespace platform
