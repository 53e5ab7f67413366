// The PNG header check, and behind it the decoder for the small pictures it lets through.
#include <cstdlib>
#include <optional>
#include <span>
#include <string>

#include "fuzz_common.h"
#include "platform/render/image.h"
#include "platform/render/png_header.h"

namespace {

// Larger accepted pictures are valid too, but decoding them would slow the run to a crawl.
constexpr std::uint64_t kLargestDecodedPixels = std::uint64_t{256} * 256;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> bytes(data, size);
  std::string error;
  std::optional<platform::PngSize> header = platform::checkPngHeader(bytes, &error);
  if (!header) {
    return 0;
  }
  if (header->width == 0 || header->height == 0 || header->width > platform::kMaxPictureSide ||
      header->height > platform::kMaxPictureSide) {
    std::abort();
  }
  if (std::uint64_t{header->width} * header->height <= kLargestDecodedPixels) {
    std::optional<platform::Image> image = platform::decodePng(bytes);
    // A picture that decodes has the size its header promised.
    if (image && (static_cast<std::uint32_t>(image->width) != header->width ||
                  static_cast<std::uint32_t>(image->height) != header->height ||
                  image->pixels.size() != std::size_t{header->width} * header->height * 4)) {
      std::abort();
    }
  }
  return 0;
}
