#include "platform/render/sdl/image_codec.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <zlib.h>

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>

#include "platform/core/log.h"
#include "platform/render/png_header.h"

namespace platform {
namespace {

// Pictures are written for speed: the end picture is taken while the level plays on, and
// level 1 costs a tenth of the default level for files a little larger.
constexpr int kPngCompressionLevel = Z_BEST_SPEED;
constexpr std::array<uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

void putBigEndian(std::vector<uint8_t>& bytes, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    bytes.push_back(static_cast<uint8_t>(value >> shift));
  }
}

// A chunk: its length, type and data, and the CRC of type and data.
void putChunk(std::vector<uint8_t>& png, const char (&type)[5], std::span<const uint8_t> data) {
  putBigEndian(png, static_cast<uint32_t>(data.size()));
  const size_t typeAt = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  uLong crc = crc32(0, png.data() + typeAt, static_cast<uInt>(png.size() - typeAt));
  putBigEndian(png, static_cast<uint32_t>(crc));
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Copies any surface into an Image, converting to RGBA8.
std::optional<Image> imageFromSurface(SDL_Surface* loaded) {
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) {
    return std::nullopt;
  }
  Image image;
  image.width = rgba->w;
  image.height = rgba->h;
  size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
  image.pixels.resize(rowBytes * static_cast<size_t>(rgba->h));
  SDL_LockSurface(rgba.get());
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(image.pixels.data() + rowBytes * static_cast<size_t>(y),
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                rowBytes);
  }
  SDL_UnlockSurface(rgba.get());
  return image;
}

void setError(std::string* error, std::string message) {
  if (error) {
    *error = std::move(message);
  }
}

// Only for bytes whose header checkPngHeader passed: a huge or broken picture is refused before
// the decoder allocates anything for it.
std::optional<Image> decodeCheckedPng(std::span<const std::uint8_t> bytes) {
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    SDL_SetError("more bytes than a memory stream holds");
    return std::nullopt;
  }
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) {
    return std::nullopt;
  }
  SurfacePtr loaded(IMG_LoadPNG_RW(stream));
  SDL_RWclose(stream);
  if (!loaded) {
    return std::nullopt;
  }
  return imageFromSurface(loaded.get());
}

}  // namespace

std::vector<std::uint8_t> writePngBytes(const Image& image) {
  // Every row starts with its filter byte (none): the pixels go in as they are.
  const size_t rowBytes = static_cast<size_t>(image.width) * 4;
  std::vector<uint8_t> rows((rowBytes + 1) * static_cast<size_t>(image.height));
  for (size_t y = 0; y < static_cast<size_t>(image.height); ++y) {
    std::memcpy(rows.data() + y * (rowBytes + 1) + 1, image.pixels.data() + y * rowBytes, rowBytes);
  }
  uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
  std::vector<uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()),
                kPngCompressionLevel) != Z_OK) {
    log::error("PNG encoding failed: zlib could not compress the pixels");
    return {};
  }
  packed.resize(packedSize);

  std::vector<uint8_t> png(kSignature.begin(), kSignature.end());
  std::vector<uint8_t> header;
  putBigEndian(header, static_cast<uint32_t>(image.width));
  putBigEndian(header, static_cast<uint32_t>(image.height));
  // 8 bits a channel, RGBA, deflate, no filter choice, not interlaced.
  header.insert(header.end(), {8, 6, 0, 0, 0});
  putChunk(png, "IHDR", header);
  putChunk(png, "IDAT", packed);
  putChunk(png, "IEND", {});
  return png;
}

std::optional<Image> readPngBytes(std::span<const std::uint8_t> bytes) {
  if (!checkPngHeader(bytes)) {
    return std::nullopt;
  }
  return decodeCheckedPng(bytes);
}

std::optional<Image> readImageFile(const std::filesystem::path& path, std::string* error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    setError(error, "cannot read the picture " + path.string());
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                  std::istreambuf_iterator<char>());
  std::string problem;
  if (!checkPngHeader(bytes, &problem)) {
    setError(error, "refused the picture " + path.string() + ": " + problem);
    return std::nullopt;
  }
  auto image = decodeCheckedPng(bytes);
  if (!image) {
    setError(error, "cannot decode the picture " + path.string() + ": " + IMG_GetError());
  }
  return image;
}

}  // namespace platform
