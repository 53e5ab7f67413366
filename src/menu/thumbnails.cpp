/*
 * Turns picture files into sprites of limited height and keeps them in a store held by the running
 * engine. Load takes the file's stamp, returns the kept sprite when the stamp still matches, and
 * otherwise decodes and shrinks the file and replaces the entry. With no engine there is no store,
 * so each call decodes afresh. A failed decode is not kept, so the next call tries again.
 */
#include "menu/thumbnails.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/image.h"
#include "platform/render/sprite.h"

namespace Inkworks {
namespace {

namespace fs = std::filesystem;

// What a kept thumbnail was made from, so a rewritten file is noticed.
struct FileStamp {
  std::uintmax_t size = 0;
  fs::file_time_type written;
  bool operator==(const FileStamp&) const = default;
};

struct Kept {
  FileStamp stamp;
  std::shared_ptr<const platform::Sprite> sprite;
};

// The thumbnails of this engine's run, by file and height.
struct ThumbnailStore {
  std::map<std::pair<std::string, int>, Kept> kept;
};

std::optional<FileStamp> stampOf(const fs::path& file) {
  std::error_code error;
  // The overloads taking an error_code report a missing file through it instead of throwing, so
  // such a file simply has no stamp.
  FileStamp stamp{fs::file_size(file, error), {}};
  if (error) {
    return std::nullopt;
  }
  stamp.written = fs::last_write_time(file, error);
  if (error) {
    return std::nullopt;
  }
  return stamp;
}

// Each target pixel is the average of the source pixels it covers, so a large end picture
// shrinks without the shimmer of point sampling.
platform::Image shrink(const platform::Image& source, int height) {
  // Pictures are never enlarged, and a height of zero or less leaves the size as it is.
  if (source.height <= height || height <= 0) {
    return source;
  }
  // A 1080 x 1920 picture at height 320 becomes 180 wide. The lower bound of 1 keeps a column for
  // very narrow pictures.
  const int width = std::max(
      1, static_cast<int>(std::lround(static_cast<double>(source.width) * height / source.height)));
  platform::Image target(width, height);
  const double stepX = static_cast<double>(source.width) / width;
  const double stepY = static_cast<double>(source.height) / height;
  std::vector<std::uint32_t> sums(static_cast<size_t>(width) * 4);
  for (int y = 0; y < height; ++y) {
    const int top = static_cast<int>(y * stepY);
    // One row's end is the next row's start, so no source row counts twice: 5 rows shrunk to 2
    // give the ranges 0-1 and 2-4. At least one row is taken, which keeps count above zero.
    const int bottom = std::max(top + 1, static_cast<int>((y + 1) * stepY));
    for (int x = 0; x < width; ++x) {
      const int left = static_cast<int>(x * stepX);
      const int right = std::max(left + 1, static_cast<int>((x + 1) * stepX));
      std::uint32_t sum[4] = {0, 0, 0, 0};
      for (int sy = top; sy < bottom; ++sy) {
        const std::uint8_t* row =
            source.pixels.data() + (static_cast<size_t>(sy) * source.width + left) * 4;
        for (int sx = left; sx < right; ++sx, row += 4) {
          sum[0] += row[0];
          sum[1] += row[1];
          sum[2] += row[2];
          sum[3] += row[3];
        }
      }
      const auto count = static_cast<std::uint32_t>((bottom - top) * (right - left));
      std::uint8_t* out = target.pixels.data() + (static_cast<size_t>(y) * width + x) * 4;
      for (int c = 0; c < 4; ++c) {
        // Adding half the count rounds to the nearest value: a sum of 11 over 4 pixels gives 3,
        // where plain division would give 2.
        out[c] = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
      }
    }
  }
  return target;
}

std::shared_ptr<const platform::Sprite> decode(const fs::path& file, int height,
                                               std::string* error) {
  std::optional<platform::Image> picture = platform::loadImageFile(file, error);
  if (!picture) {
    return nullptr;
  }
  return platform::Sprite::fromImage(shrink(*picture, height),
                                     platform::Sprite::kDefaultPixelsPerUnit, {0, 0});
}

}  // namespace

std::shared_ptr<const platform::Sprite> Thumbnails::Load(const fs::path& file, int height,
                                                         std::string* error) {
  if (!platform::Engine::exists()) {
    return decode(file, height, error);
  }
  // Taken before decoding: if the file is rewritten in between, the kept stamp is the older one
  // and the next call reads the file again.
  const std::optional<FileStamp> stamp = stampOf(file);
  auto& kept = platform::Engine::current().services().get<ThumbnailStore>().kept;
  const std::pair<std::string, int> key{file.string(), height};
  if (auto found = kept.find(key); stamp && found != kept.end() && found->second.stamp == *stamp) {
    return found->second.sprite;
  }
  std::shared_ptr<const platform::Sprite> sprite = decode(file, height, error);
  if (sprite && stamp) {
    kept[key] = {*stamp, sprite};
  } else {
    // Without both a sprite and a stamp, an earlier entry is dropped, as it no longer matches the
    // file.
    kept.erase(key);
  }
  return sprite;
}

}  // namespace Inkworks
