/*
 * Holds the picture's pixel access and the PNG entry points. Floats become bytes through
 * channelToByte on the way in, and reading and writing of PNG data is handed to the codec. savePng
 * goes through encodePng, so both refuse the same pictures.
 */
#include "platform/render/image.h"

#include <algorithm>
#include <array>

#include "platform/render/sdl/image_codec.h"
#include "platform/storage/data_folder.h"

namespace platform {
Image::Image(int pixelWidth, int pixelHeight, Color fill)
    : width(std::max(pixelWidth, 0)), height(std::max(pixelHeight, 0)) {
  // Each side is widened before multiplying, so a large picture cannot overflow int. A negative
  // side has already become 0 and gives no pixels.
  pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  const std::array<uint8_t, 4> bytes = {channelToByte(fill.r), channelToByte(fill.g),
                                        channelToByte(fill.b), channelToByte(fill.a)};
  // Clear is what resizing gave; a screen read back into it each frame skips a second pass.
  if (bytes == std::array<uint8_t, 4>{}) {
    return;
  }
  for (size_t i = 0; i < pixels.size(); i += 4) {
    std::copy(bytes.begin(), bytes.end(), pixels.begin() + static_cast<ptrdiff_t>(i));
  }
}

Color Image::pixel(int x, int y) const {
  const uint8_t* p = &pixels[byteOffset(x, y)];
  return Color::fromBytes(p[0], p[1], p[2], p[3]);
}

void Image::setPixel(int x, int y, Color color) {
  // Nothing checks the range: x equal to width lands on the next row's first pixel, so callers
  // must stay inside the picture.
  uint8_t* p = &pixels[byteOffset(x, y)];
  p[0] = channelToByte(color.r);
  p[1] = channelToByte(color.g);
  p[2] = channelToByte(color.b);
  p[3] = channelToByte(color.a);
}

uint8_t channelToByte(float channel) {
  // Rounds to nearest: 0.5 gives 127.5 and so 128, where a plain cast would give 127.
  return static_cast<uint8_t>(std::lround(clamp01(channel) * 255.0f));
}

std::vector<uint8_t> encodePng(const Image& image) {
  // The fields are public, so the buffer may no longer match the size.
  if (image.empty() || image.pixels.size() != static_cast<size_t>(image.width) *
                                                  static_cast<size_t>(image.height) * 4) {
    return {};
  }
  return writePngBytes(image);
}

std::optional<Image> decodePng(std::span<const uint8_t> bytes) {
  return readPngBytes(bytes);
}

std::optional<Image> loadImageFile(const std::filesystem::path& path, std::string* error) {
  return readImageFile(path, error);
}

bool savePng(const Image& image, const std::filesystem::path& path, std::string* error) {
  std::vector<uint8_t> bytes = encodePng(image);
  if (bytes.empty()) {
    if (error) {
      *error = "cannot encode a " + std::to_string(image.width) + "x" +
               std::to_string(image.height) + " picture as PNG for " + path.string();
    }
    return false;
  }
  return writeFileAtomically(
      path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

}  // namespace platform
