#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace platform {

// RGBA8 pixels, rows from the top, straight (not premultiplied) alpha.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height * 4 bytes

  Image() = default;
  // A picture of this size filled with one colour.
  Image(int pixelWidth, int pixelHeight, Color fill = {0, 0, 0, 0});

  bool empty() const { return width <= 0 || height <= 0; }
  Color pixel(int x, int y) const;
  void setPixel(int x, int y, Color color);

  bool operator==(const Image&) const = default;

 private:
  size_t byteOffset(int x, int y) const {
    return (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  }
};

// A colour channel (0..1, clamped) as a byte.
uint8_t channelToByte(float channel);

// PNG bytes of the image; empty when the image is empty or malformed, or encoding failed.
std::vector<uint8_t> encodePng(const Image& image);
// The picture in PNG bytes; nullopt for anything that is not a readable PNG, and for a picture
// wider or taller than kMaxPictureSide (platform/render/png_header.h).
std::optional<Image> decodePng(std::span<const uint8_t> bytes);

// A PNG file, within the same bound, checked from its header before it is decoded: content in
// any other format is refused too, whatever the file's name, so the bound cannot be sidestepped.
std::optional<Image> loadImageFile(const std::filesystem::path& path, std::string* error = nullptr);

// Writes a PNG so that the file is either the whole new picture or untouched: a temporary in the
// same folder is renamed into place. False with a message in `error` on failure.
bool savePng(const Image& image, const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace platform
