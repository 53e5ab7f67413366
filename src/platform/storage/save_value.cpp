/*
 * Names type codes for messages and converts colours to and from the bytes a save file stores.
 * Encoding and decoding mirror each other in channel order (r, g, b, a) and byte order, so
 * changing one alone would misread existing saves.
 */
#include "platform/storage/save_value.h"

#include <bit>

namespace platform {
namespace {

constexpr std::size_t kColorBytes = 16;

}  // namespace

std::string saveTypeName(std::int64_t code) {
  switch (static_cast<SaveType>(code)) {
    case SaveType::Int:
      return "int";
    case SaveType::Long:
      return "long";
    case SaveType::Float:
      return "float";
    case SaveType::Bool:
      return "bool";
    case SaveType::Text:
      return "text";
    case SaveType::Color:
      return "color";
  }
  // Codes read from a file may match no enumerator, so the number itself is shown.
  return "unknown type " + std::to_string(code);
}

std::vector<std::uint8_t> encodeColor(const Color& color) {
  std::vector<std::uint8_t> bytes(kColorBytes);
  const std::array<float, 4> channels{color.r, color.g, color.b, color.a};
  for (std::size_t i = 0; i < channels.size(); ++i) {
    auto bits = std::bit_cast<std::uint32_t>(channels[i]);
    for (std::size_t b = 0; b < 4; ++b) {
      // Shifting puts the low byte first whatever the machine's own order: 1.0f is 0x3F800000 and
      // becomes 00 00 80 3F.
      bytes[i * 4 + b] = static_cast<std::uint8_t>(bits >> (8 * b));
    }
  }
  return bytes;
}

std::optional<Color> decodeColor(const std::vector<std::uint8_t>& bytes) {
  // The size check keeps the indexing below within bounds.
  if (bytes.size() != kColorBytes) {
    return std::nullopt;
  }
  std::array<float, 4> channels{};
  for (std::size_t i = 0; i < channels.size(); ++i) {
    std::uint32_t bits = 0;
    for (std::size_t b = 0; b < 4; ++b) {
      bits |= static_cast<std::uint32_t>(bytes[i * 4 + b]) << (8 * b);
    }
    channels[i] = std::bit_cast<float>(bits);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace platform
