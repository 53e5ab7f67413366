#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace platform {
class Sprite;
}

namespace Inkworks {

// Level thumbnails as the menu shows them: each picture file decoded and scaled down to the
// height asked for once per run, then kept, so that a later visit of the menu reads no file.
// A file that changes (a level won again writes a new end picture) is read again.
class Thumbnails {
 public:
  // The picture at most `height` pixels tall, keeping its proportions, with its pivot at its
  // bottom-left corner; nullptr with the reason in `error` when the file is not a picture.
  static std::shared_ptr<const platform::Sprite> Load(const std::filesystem::path& file, int height,
                                                      std::string* error = nullptr);
};

}  // namespace Inkworks
