#include "level_snapshot.h"

#include <algorithm>
#include <string>

#include "gameplay/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/render_target.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/art/game_art.h"
#include "scenes/game_scene.h"

namespace hint_pictures {

using platform::Color;
using platform::Image;

namespace {

constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};
// Less coverage than one step of a byte is nothing at all.
constexpr float kNoCoverage = 1.0f / 255;

// The paper is the scene's ground, not part of the level.
void HidePaper(platform::World& world) {
  const auto paper = scenes::art::background();
  for (auto* sprite : world.findObjectsOfType<platform::SpriteRenderer>()) {
    if (sprite->sprite() == paper) {
      sprite->setEnabled(false);
    }
  }
}

Image DrawOver(platform::Renderer& renderer, platform::Camera& camera,
               platform::RenderTarget& target, Color ground) {
  camera.setBackgroundColor(ground);
  renderer.renderWorld(camera, target);
  return target.readPixels();
}

// The same world drawn over black and over white tells each pixel's coverage (how much of the
// ground still shows) and its colour before blending. Bars outside `picture` stay transparent.
Image Unblend(const Image& overBlack, const Image& overWhite, platform::Rect picture) {
  Image things(overBlack.width, overBlack.height);
  for (int y = 0; y < things.height; ++y) {
    for (int x = 0; x < things.width; ++x) {
      if (!picture.contains({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f})) {
        continue;
      }
      Color dark = overBlack.pixel(x, y);
      Color light = overWhite.pixel(x, y);
      float ground = ((light.r - dark.r) + (light.g - dark.g) + (light.b - dark.b)) / 3;
      float coverage = std::clamp(1 - ground, 0.0f, 1.0f);
      if (coverage < kNoCoverage) {
        continue;
      }
      auto channel = [&](float c) { return std::min(1.0f, c / coverage); };
      things.setPixel(x, y, {channel(dark.r), channel(dark.g), channel(dark.b), coverage});
    }
  }
  return things;
}

}  // namespace

std::optional<LevelSnapshot> SnapshotLevel(platform::Engine& engine, platform::Renderer& renderer,
                                           int level, int width, int height) {
  Inkworks::GameManager::SetLevelLoaded(level);
  if (!engine.loadSceneNow(std::string(scenes::kGameSceneName))) {
    return std::nullopt;
  }
  // The level is built during the first frame.
  engine.runFrame();
  platform::Camera* camera = platform::Camera::main();
  if (camera == nullptr) {
    return std::nullopt;
  }
  HidePaper(engine.world());
  platform::RenderTarget target(renderer, width, height);
  Image overBlack = DrawOver(renderer, *camera, target, kBlack);
  Image overWhite = DrawOver(renderer, *camera, target, kWhite);
  platform::Rect picture = platform::letterbox(width, height);
  return LevelSnapshot{
      Unblend(overBlack, overWhite, picture),
      platform::View::ofWorld(camera->centre(), camera->orthographicSize(), picture)};
}

}  // namespace hint_pictures
