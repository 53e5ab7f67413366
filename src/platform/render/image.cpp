#include "platform/render/image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"

namespace platform {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

constexpr std::array<uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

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

}  // namespace

Image::Image(int pixelWidth, int pixelHeight, Color fill)
    : width(std::max(pixelWidth, 0)), height(std::max(pixelHeight, 0)) {
  pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  const std::array<uint8_t, 4> bytes = {channelToByte(fill.r), channelToByte(fill.g),
                                        channelToByte(fill.b), channelToByte(fill.a)};
  for (size_t i = 0; i < pixels.size(); i += 4) {
    std::copy(bytes.begin(), bytes.end(), pixels.begin() + static_cast<ptrdiff_t>(i));
  }
}

Color Image::pixel(int x, int y) const {
  const uint8_t* p = &pixels[byteOffset(x, y)];
  return Color::fromBytes(p[0], p[1], p[2], p[3]);
}

void Image::setPixel(int x, int y, Color color) {
  uint8_t* p = &pixels[byteOffset(x, y)];
  p[0] = channelToByte(color.r);
  p[1] = channelToByte(color.g);
  p[2] = channelToByte(color.b);
  p[3] = channelToByte(color.a);
}

uint8_t channelToByte(float channel) {
  return static_cast<uint8_t>(std::lround(clamp01(channel) * 255.0f));
}

std::vector<uint8_t> encodePng(const Image& image) {
  if (image.empty() || image.pixels.size() != static_cast<size_t>(image.width) *
                                                  static_cast<size_t>(image.height) * 4) {
    return {};
  }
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

std::optional<Image> decodePng(std::span<const uint8_t> bytes) {
  // Checked here: the image library would otherwise try every other format on garbage.
  if (bytes.size() < kPngSignature.size() ||
      !std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin())) {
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

std::optional<Image> loadImageFile(const std::filesystem::path& path, std::string* error) {
  SurfacePtr loaded(IMG_Load(path.c_str()));
  if (!loaded) {
    setError(error, "cannot read the picture " + path.string() + ": " + IMG_GetError());
    return std::nullopt;
  }
  auto image = imageFromSurface(loaded.get());
  if (!image) {
    setError(error, "cannot convert the picture " + path.string() + ": " + SDL_GetError());
  }
  return image;
}

bool savePng(const Image& image, const std::filesystem::path& path, std::string* error) {
  std::vector<uint8_t> bytes = encodePng(image);
  if (bytes.empty()) {
    setError(error, "cannot encode a " + std::to_string(image.width) + "x" +
                        std::to_string(image.height) + " picture as PNG for " + path.string());
    return false;
  }
  return writeFileAtomically(
      path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

}  // namespace platform
