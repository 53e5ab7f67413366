#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../storage/temp_folder.h"
#include "platform/core/engine.h"
#include "platform/input/input_system.h"
#include "platform/input/scripted_pointer.h"
#include "platform/render/display.h"
#include "platform/render/image.h"
#include "platform/render/renderer.h"
#include "platform/standard_systems.h"
#include "platform/storage/storage.h"
#include "platform/ui/ui_system.h"

namespace platform::test {

// An engine as the app sets it up: the standard systems with scripted input and a headless
// renderer, with storage over the source tree's resources so that labels find their fonts.
class UiFixture {
 public:
  explicit UiFixture(int width = 540, int height = 960)
      : storage_(data_.path(), std::filesystem::path(INKWORKS_SOURCE_DIR) / "assets") {
    auto pointer = std::make_unique<ScriptedPointer>();
    pointer_ = pointer.get();
    std::string error;
    auto display = createDisplay({.headless = true, .width = width, .height = height}, &error);
    EXPECT_TRUE(display) << error;
    renderer_ =
        &addStandardSystems(engine_, {.input = std::move(pointer), .display = std::move(display)})
             .renderer;
  }

  Engine& engine() { return engine_; }
  World& world() { return engine_.world(); }
  Renderer& renderer() { return *renderer_; }
  // Events go to engine frames counted from 1; add them before those frames run.
  ScriptedPointer& pointer() { return *pointer_; }
  uint64_t nextFrame() const { return Time::frameCount() + 1; }

  // A press and a release at one place, in the next frame and the one after.
  void tap(Vector2 at) {
    uint64_t frame = nextFrame();
    pointer_->press(frame, at.x, at.y);
    pointer_->release(frame + 1, at.x, at.y);
    engine_.runFrames(2);
  }

  // Runs a frame and gives what it drew.
  Image frame() {
    engine_.runFrame();
    return renderer_->captureScreen();
  }

 private:
  TempFolder data_;
  Storage storage_;
  Engine engine_;
  ScriptedPointer* pointer_ = nullptr;
  Renderer* renderer_ = nullptr;
};

}  // namespace platform::test
