// inkworks_art_sheet OUT.png: every picture of the play scene on its paper, as the game draws
// them (scaled, stretched, turned and tinted), in one portrait screen at full resolution.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/display.h"
#include "platform/render/draw_context.h"
#include "platform/render/image.h"
#include "platform/render/render_target.h"
#include "platform/render/screen.h"
#include "platform/render/view.h"
#include "scenes/art/game_art.h"

namespace {

namespace art = scenes::art;
using platform::Color;
using platform::Vector2;

constexpr float kHalfViewHeight = 5;

struct Placement {
  std::shared_ptr<const platform::Sprite> sprite;
  Vector2 position;
  Vector2 scale{1, 1};
  float angleDegrees = 0;
  Color tint{1, 1, 1, 1};
};

std::vector<Placement> sheet() {
  constexpr Color kRedInk{0.85f, 0.2f, 0.25f, 1};
  constexpr Color kGreenInk{0.2f, 0.65f, 0.35f, 1};
  return {
      // The characters at their play size, rolled, and twice as large to see the faces.
      {art::cat(0.8f), {-2.1f, 4.2f}},
      {art::mouse(0.8f), {-1.2f, 4.2f}},
      {art::cat(0.8f), {-2.1f, 3.3f}, {1, 1}, 35},
      {art::mouse(0.8f), {-1.2f, 3.3f}, {1, 1}, -50},
      {art::cat(1.6f), {0.2f, 3.75f}},
      {art::mouse(1.6f), {1.95f, 3.75f}},
      // The pen in three inks, the crate plain, stretched and tumbling.
      {art::pen(), {-2.5f, 1.9f}, {1, 1}, 0, art::kDefaultInk},
      {art::pen(), {-1.5f, 1.9f}, {1, 1}, 0, kRedInk},
      {art::pen(), {-0.5f, 1.9f}, {1, 1}, 0, kGreenInk},
      {art::crate(0.8f), {0.6f, 2.3f}},
      {art::crate(0.8f), {1.95f, 2.3f}, {2, 1}},
      {art::crate(0.5f), {0.6f, 1.45f}, {1, 1}, 20},
      // Walls and platforms: long, upright, and a short one stretched three times.
      {art::wall({2.6f, 0.3f}), {-1.35f, 0.9f}},
      {art::wall({0.3f, 1.6f}), {0.3f, 0.45f}},
      {art::wall({0.6f, 0.25f}), {1.8f, 0.9f}, {3, 1}},
      {art::wall({1.8f, 0.25f}), {-1.6f, 0.2f}, {1, 1}, 15},
      {art::wall({1.2f, 0.4f}), {1.75f, 0.15f}, {1, 1.5f}},
      // Ramps as made, stretched, and mirrored.
      {art::ramp({1.5f, 1}), {-1.8f, -1}},
      {art::ramp({1, 1}), {0.05f, -1}, {1.6f, 1}},
      {art::ramp({1.2f, 0.8f}), {1.85f, -1.1f}, {-1, 1}},
      // Deadly zones and spiked blocks.
      {art::deadZone({2.6f, 0.5f}), {-1.35f, -2.3f}},
      {art::deadZone({0.9f, 0.4f}), {1.45f, -2.3f}, {2.5f, 1}},
      {art::spikes({1, 1}), {-2.05f, -3.6f}},
      {art::spikes({2, 0.45f}), {0.05f, -3.4f}},
      {art::spikes({0.5f, 0.5f}), {1.75f, -3.4f}, {3, 1}},
      {art::spikes({0.4f, 1.2f}), {0.05f, -4.3f}, {1, 1}, 90},
      {art::deadZone({1.4f, 0.3f}), {1.75f, -4.45f}},
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: inkworks_art_sheet OUT.png\n";
    return 2;
  }
  std::string error;
  auto display = platform::createDisplay(
      {.headless = true, .width = platform::kReferenceWidth, .height = platform::kReferenceHeight},
      &error);
  if (!display) {
    std::cerr << "no display to draw on: " << error << "\n";
    return 1;
  }
  platform::RenderTarget target(display->device(), platform::kReferenceWidth,
                                platform::kReferenceHeight);
  {
    platform::DrawContext context(target);
    context.clear(art::kPaper);
    context.setView(platform::View::ofWorld({0, 0}, kHalfViewHeight, context.picture()));
    auto paper = art::background();
    context.drawSprite(paper, {.position = {0, 0}, .size = paper->size(), .tint = {1, 1, 1, 1}});
    for (const Placement& p : sheet()) {
      Vector2 size = p.sprite->size();
      context.drawSprite(p.sprite, {.position = p.position,
                                    .size = {size.x * p.scale.x, size.y * p.scale.y},
                                    .angleDegrees = p.angleDegrees,
                                    .tint = p.tint});
    }
  }
  if (!platform::savePng(target.readPixels(), argv[1], &error)) {
    std::cerr << "cannot write " << argv[1] << ": " << error << "\n";
    return 1;
  }
  return 0;
}
