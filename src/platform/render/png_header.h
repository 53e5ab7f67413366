#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace platform {

// The size a PNG declares in its first chunk, read before anything is decoded.
struct PngSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;

  bool operator==(const PngSize&) const = default;
};

// The signature and the bytes of the IHDR chunk that must follow it.
inline constexpr std::size_t kPngHeaderBytes = 33;
// The widest and tallest picture the game loads from a file; a larger one is refused unread.
inline constexpr std::uint32_t kMaxPictureSide = 4096;

// The size in the header of PNG bytes the game may decode: the signature, then an IHDR chunk of
// 13 bytes with a matching checksum, a size from 1 x 1 to kMaxPictureSide on each side, and a
// known bit depth, colour type, compression, filter and interlace. nullopt with the reason in
// `error` (one line, the size included when it is too large) for anything else, truncated
// bytes included. Bytes after the header are not looked at.
std::optional<PngSize> checkPngHeader(std::span<const std::uint8_t> bytes,
                                      std::string* error = nullptr);

}  // namespace platform
