// inkworks_art_sheet OUT.png: every picture of the play scene on its paper, as the game draws
// them (scaled, stretched, turned and tinted), in two portrait screens side by side at full
// resolution: characters and scenery on the left, the moving machines on the right.
#include <algorithm>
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

std::vector<Placement> sceneryPage() {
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

// Conveyors with their rollers at the belt's ends and middle, the wire's two looks, and the
// wire button from untouched to nearly flat.
std::vector<Placement> machinePage() {
  constexpr float kBeltY = 3.9f;
  constexpr float kRollerDiameter = 0.22f;
  std::vector<Placement> page = {
      {art::conveyorBelt({4.4f, 0.32f}), {0, kBeltY}},
      {art::cat(0.8f), {-1.2f, kBeltY + 0.56f}},
      {art::conveyorBelt({1.6f, 0.25f}), {-1.6f, 2.8f}},
      {art::conveyorBelt({1.2f, 0.4f}), {1.5f, 2.8f}, {1, 1}, -12},
      {art::conveyorRoller(0.8f), {0, 2.8f}, {1, 1}, 40},
  };
  for (float x : {-2.05f, -1.0f, 0.0f, 1.0f, 2.05f}) {
    page.push_back({art::conveyorRoller(kRollerDiameter), {x, kBeltY}, {1, 1}, x * 70});
  }
  for (float x : {-2.25f, -0.95f}) {
    page.push_back({art::conveyorRoller(0.16f), {x, 2.8f}, {1, 1}, x * 90});
  }
  const Placement rest[] = {
      // Both looks of a long wire between two walls, of a short thick one, and one upright.
      {art::wall({0.3f, 1.2f}), {-2.55f, 1.1f}},
      {art::wall({0.3f, 1.2f}), {2.55f, 1.1f}},
      {art::wire({4.8f, 0.16f}, 0), {0, 1.4f}},
      {art::wire({4.8f, 0.16f}, 1), {0, 0.9f}},
      {art::wire({1.6f, 0.3f}, 0), {-1.3f, -0.1f}},
      {art::wire({1.6f, 0.3f}, 1), {-1.3f, -0.6f}},
      {art::wire({2, 0.12f}, 0), {1.5f, -0.35f}, {1, 1}, 90},
      {art::wire({2, 0.12f}, 1), {2.2f, -0.35f}, {1, 1}, 90},
      // The button untouched, half pressed and nearly flat; a wide one beside the mouse.
      {art::wireButtonBase({0.8f, 0.2f}), {-1.9f, -2.2f}},
      {art::wireButtonCap({0.5f, 0.16f}), {-1.9f, -2.1f}},
      {art::wireButtonBase({0.8f, 0.2f}), {-0.8f, -2.2f}},
      {art::wireButtonCap({0.5f, 0.16f}), {-0.8f, -2.1f}, {1, 0.5f}},
      {art::wireButtonBase({0.8f, 0.2f}), {0.3f, -2.2f}},
      {art::wireButtonCap({0.5f, 0.16f}), {0.3f, -2.1f}, {1, 0.1f}},
      {art::wireButtonBase({1.6f, 0.4f}), {-1, -3.6f}},
      {art::wireButtonCap({1.0f, 0.32f}), {-1, -3.4f}},
      {art::mouse(0.8f), {0.9f, -3.4f}},
      {art::wall({5.0f, 0.3f}), {0, -3.95f}},
  };
  page.insert(page.end(), std::begin(rest), std::end(rest));
  return page;
}

// One screen of the sheet, drawn on the play scene's paper.
platform::Image drawPage(platform::Display& display, const std::vector<Placement>& placements) {
  platform::RenderTarget target(display.device(), platform::kReferenceWidth,
                                platform::kReferenceHeight);
  {
    platform::DrawContext context(target);
    context.clear(art::kPaper);
    context.setView(platform::View::ofWorld({0, 0}, kHalfViewHeight, context.picture()));
    auto paper = art::background();
    context.drawSprite(paper, {.position = {0, 0}, .size = paper->size(), .tint = {1, 1, 1, 1}});
    for (const Placement& p : placements) {
      Vector2 size = p.sprite->size();
      context.drawSprite(p.sprite, {.position = p.position,
                                    .size = {size.x * p.scale.x, size.y * p.scale.y},
                                    .angleDegrees = p.angleDegrees,
                                    .tint = p.tint});
    }
  }
  return target.readPixels();
}

platform::Image sideBySide(const platform::Image& left, const platform::Image& right) {
  platform::Image both(left.width + right.width, std::max(left.height, right.height));
  auto row = [](auto& image, int y) {
    return image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width * 4;
  };
  for (int y = 0; y < both.height; ++y) {
    if (y < left.height) {
      std::copy(row(left, y), row(left, y + 1), row(both, y));
    }
    if (y < right.height) {
      std::copy(row(right, y), row(right, y + 1), row(both, y) + left.width * 4);
    }
  }
  return both;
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
  platform::Image sheet =
      sideBySide(drawPage(*display, sceneryPage()), drawPage(*display, machinePage()));
  if (!platform::savePng(sheet, argv[1], &error)) {
    std::cerr << "cannot write " << argv[1] << ": " << error << "\n";
    return 1;
  }
  return 0;
}
