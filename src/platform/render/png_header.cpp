/*
 * Judges a PNG from its first 33 bytes alone, without decoding. checkPngHeader tests the
 * signature, the length, the chunk's type and checksum, then the size and the pixel format, and
 * stops at the first failure with its reason. The order matters: the length test makes the later
 * fixed offsets readable, and the fields are interpreted only once the checksum matches.
 */
#include "platform/render/png_header.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<std::uint8_t, 4> kHeaderType = {'I', 'H', 'D', 'R'};
constexpr std::uint32_t kHeaderLength = 13;

// The most significant byte comes first: 0, 0, 1, 0 reads as 256. The caller must make sure four
// bytes exist from `at`. Widening to 32 unsigned bits before the shift keeps a high first byte out
// of a signed int's sign bit.
std::uint32_t bigEndian(std::span<const std::uint8_t> bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
         (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

// The chunk checksum: CRC-32 (reflected, polynomial 0xEDB88320) over the type and the data.
std::uint32_t crc32(std::span<const std::uint8_t> bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (std::uint8_t byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) {
      // The subtraction gives all ones when the low bit is set and zero otherwise, so the
      // polynomial is applied without a branch.
      crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
  }
  return crc ^ 0xFFFFFFFF;
}

// Which bit depths each colour type allows.
bool knownPixelFormat(std::uint8_t depth, std::uint8_t colourType) {
  switch (colourType) {
    case 0:  // grey
      return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3:  // palette
      return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:  // RGB
    case 4:  // grey and alpha
    case 6:  // RGBA
      return depth == 8 || depth == 16;
    default:
      return false;
  }
}

// Returns the empty result so that a failed check can report and leave in one statement; a null
// `error` just drops the reason.
std::optional<PngSize> refuse(std::string* error, std::string reason) {
  if (error) {
    *error = std::move(reason);
  }
  return std::nullopt;
}

}  // namespace

std::optional<PngSize> checkPngHeader(std::span<const std::uint8_t> bytes, std::string* error) {
  // The size is tested first, since the comparison reads eight bytes.
  if (bytes.size() < kSignature.size() ||
      !std::equal(kSignature.begin(), kSignature.end(), bytes.begin())) {
    return refuse(error, "not a PNG (no PNG signature)");
  }
  // 33 is 8 for the signature, 4 each for length, type and checksum, and 13 of data.
  if (bytes.size() < kPngHeaderBytes) {
    return refuse(error, "a truncated PNG (" + std::to_string(bytes.size()) +
                             " bytes, the header needs " + std::to_string(kPngHeaderBytes) + ")");
  }
  // Offsets: length at 8, type at 12, data at 16, checksum at 29.
  if (bigEndian(bytes, 8) != kHeaderLength ||
      !std::equal(kHeaderType.begin(), kHeaderType.end(), bytes.begin() + 12)) {
    return refuse(error, "a malformed PNG (the first chunk is not a 13-byte IHDR)");
  }
  // Covers 17 bytes, offsets 12 to 28; the length field is not part of the sum.
  if (crc32(bytes.subspan(12, 4 + kHeaderLength)) != bigEndian(bytes, 29)) {
    return refuse(error, "a malformed PNG (the IHDR checksum does not match)");
  }
  PngSize size{bigEndian(bytes, 16), bigEndian(bytes, 20)};
  std::string sizeText = std::to_string(size.width) + "x" + std::to_string(size.height);
  if (size.width == 0 || size.height == 0) {
    return refuse(error, "a malformed PNG (its size is " + sizeText + ")");
  }
  // Each side is tested alone: 4096x4096 passes and 4097x1 does not.
  if (size.width > kMaxPictureSide || size.height > kMaxPictureSide) {
    return refuse(error, "too large a PNG (" + sizeText + " pixels, more than " +
                             std::to_string(kMaxPictureSide) + " on a side)");
  }
  std::uint8_t depth = bytes[24];
  std::uint8_t colourType = bytes[25];
  // Interlace, the last of these bytes, may be 0 or 1; compression and filter must be 0.
  if (!knownPixelFormat(depth, colourType) || bytes[26] != 0 || bytes[27] != 0 || bytes[28] > 1) {
    return refuse(error,
                  "a malformed PNG (unknown pixel format, compression, filter or interlace)");
  }
  return size;
}

}  // namespace platform
