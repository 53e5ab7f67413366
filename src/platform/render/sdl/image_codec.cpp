#include "platform/render/sdl/image_codec.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>

#include "platform/core/log.h"
#include "platform/render/png_header.h"

namespace platform {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// SDL has no growing memory stream; the encoder writes through this one.
struct ByteSink {
  std::vector<uint8_t> bytes;
  size_t position = 0;
};

ByteSink& sinkOf(SDL_RWops* stream) {
  return *static_cast<ByteSink*>(stream->hidden.unknown.data1);
}

Sint64 sinkSize(SDL_RWops* stream) {
  return static_cast<Sint64>(sinkOf(stream).bytes.size());
}

Sint64 sinkSeek(SDL_RWops* stream, Sint64 offset, int whence) {
  ByteSink& sink = sinkOf(stream);
  Sint64 base = whence == RW_SEEK_SET   ? 0
                : whence == RW_SEEK_CUR ? static_cast<Sint64>(sink.position)
                                        : static_cast<Sint64>(sink.bytes.size());
  if (base + offset < 0) {
    return SDL_SetError("seek before the start");
  }
  sink.position = static_cast<size_t>(base + offset);
  return static_cast<Sint64>(sink.position);
}

size_t sinkRead(SDL_RWops*, void*, size_t, size_t) {
  return 0;
}

size_t sinkWrite(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  ByteSink& sink = sinkOf(stream);
  size_t length = size * count;
  if (sink.bytes.size() < sink.position + length) {
    sink.bytes.resize(sink.position + length);
  }
  std::memcpy(sink.bytes.data() + sink.position, data, length);
  sink.position += length;
  return count;
}

int sinkClose(SDL_RWops* stream) {
  SDL_FreeRW(stream);
  return 0;
}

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
  // The encoder only reads the pixels; SDL's signature is not const.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()),
                                                        image.width, image.height, 32,
                                                        image.width * 4, SDL_PIXELFORMAT_RGBA32));
  SDL_RWops* stream = SDL_AllocRW();
  if (!surface || !stream) {
    log::error(std::string("PNG encoding failed: ") + SDL_GetError());
    if (stream) {
      SDL_FreeRW(stream);
    }
    return {};
  }
  ByteSink sink;
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->size = sinkSize;
  stream->seek = sinkSeek;
  stream->read = sinkRead;
  stream->write = sinkWrite;
  stream->close = sinkClose;
  stream->hidden.unknown.data1 = &sink;
  if (IMG_SavePNG_RW(surface.get(), stream, 1) != 0) {
    log::error(std::string("PNG encoding failed: ") + IMG_GetError());
    return {};
  }
  return std::move(sink.bytes);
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
