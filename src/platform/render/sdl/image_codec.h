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
// The picture in bytes that start with the PNG signature; nullopt when SDL_image cannot read it.
std::optional<Image> readPngBytes(std::span<const std::uint8_t> bytes);
// Any picture format SDL_image reads, as RGBA8; nullopt with the reason in `error`.
std::optional<Image> readImageFile(const std::filesystem::path& path, std::string* error);

}  // namespace platform
