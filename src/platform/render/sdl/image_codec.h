#pragma once

#ifndef INKWORKS_PLATFORM_BACKEND
#error "platform/render/sdl/image_codec.h: only src/platform may include backend headers"
#endif

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/image.h"

namespace platform {

// PNG bytes of a well-formed, non-empty image, deflated by zlib at its fastest level; empty
// (logged) when it fails.
std::vector<std::uint8_t> writePngBytes(const Image& image);
// Both readers check the PNG header first (checkPngHeader) and refuse, undecoded, a picture
// wider or taller than kMaxPictureSide.
// The picture in PNG bytes; nullopt when the header is refused or SDL_image cannot read it.
std::optional<Image> readPngBytes(std::span<const std::uint8_t> bytes);
// A PNG file as RGBA8; nullopt with one line naming the file and the reason in `error`.
std::optional<Image> readImageFile(const std::filesystem::path& path, std::string* error);

}  // namespace platform
