#pragma once

#include <cstdlib>

#include <optional>
#include <string>

namespace platform::test {

// Sets SDL's video driver for one test and puts the old setting back.
class VideoDriver {
 public:
  explicit VideoDriver(const char* name) {
    if (const char* old = std::getenv("SDL_VIDEODRIVER")) {
      previous_ = old;
    }
    setenv("SDL_VIDEODRIVER", name, 1);
  }
  ~VideoDriver() {
    if (previous_) {
      setenv("SDL_VIDEODRIVER", previous_->c_str(), 1);
    } else {
      unsetenv("SDL_VIDEODRIVER");
    }
  }
  VideoDriver(const VideoDriver&) = delete;
  VideoDriver& operator=(const VideoDriver&) = delete;

 private:
  std::optional<std::string> previous_;
};

}  // namespace platform::test
