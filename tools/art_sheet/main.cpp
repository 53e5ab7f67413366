// inkworks_art_sheet OUT.png: every picture of the game on its paper, as the game draws them
// (scaled, stretched, turned and tinted), in three portrait screens side by side at full
// resolution: characters and scenery, the moving machines, then the UI's icons and the palette.
#include <algorithm>
#include <array>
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
#include "platform/ui/style/shapes.h"
#include "scenes/art/game_art.h"
#include "scenes/art/icons.h"
#include "scenes/art/palette.h"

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

// Conveyors with their rollers at the belt's ends and middle, the wire's two looks, the wire
// button from untouched to nearly flat, and the rolling balls.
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
      // The rolling balls at their play size, rolled, and larger.
      {art::boulder(0.7f), {-2.2f, -4.5f}},
      {art::boulder(0.7f), {-1.4f, -4.5f}, {1, 1}, 120},
      {art::spikeBall(0.7f), {-0.6f, -4.5f}},
      {art::spikeBall(0.7f), {0.2f, -4.5f}, {1, 1}, 100},
      {art::boulder(0.9f), {1.25f, -4.5f}},
      {art::spikeBall(0.9f), {2.25f, -4.5f}},
  };
  page.insert(page.end(), std::begin(rest), std::end(rest));
  return page;
}

// The UI's pictures are pixels of the reference screen, shown here at 100 pixels a unit.
std::vector<Placement> uiPage() {
  constexpr float kRowGap = 1.4f;
  std::vector<Placement> page = {
      // The faces at a pack card's size and smaller, then the heart at the sizes the UI uses.
      {art::catFace(170), {-1.7f, 3.9f}}, {art::mouseFace(170), {0.2f, 3.9f}},
      {art::catFace(64), {1.55f, 4.3f}},  {art::mouseFace(64), {2.3f, 4.3f}},
      {art::catFace(48), {1.55f, 3.5f}},  {art::mouseFace(48), {2.3f, 3.5f}},
      {art::heart(170), {-1.7f, 2.0f}},   {art::heart(104), {0, 2.0f}},
      {art::heart(64), {1.3f, 2.0f}},     {art::heart(48), {2.2f, 2.0f}},
  };
  // The white icons on a button's colour, then tinted with the ink on the paper.
  const std::array<std::shared_ptr<const platform::Sprite>, 4> icons = {
      art::closeCross(64), art::menuBars(64), art::paw(64), art::padlock(64)};
  for (size_t i = 0; i < icons.size(); ++i) {
    float x = -2.1f + static_cast<float>(i) * kRowGap;
    page.push_back({platform::ui::shapes::disc(116), {x, 0.5f}, {1, 1}, 0, art::kTangerine});
    page.push_back({icons[i], {x, 0.5f}});
    page.push_back({icons[i], {x, -0.8f}, {1.5f, 1.5f}, 0, art::kInk});
  }
  // Every colour of the palette on paper inside an ink ring, so that the paper's own and the
  // see-through ones show as the game lays them.
  const std::array<Color, 15> palette = {
      art::kPaper,     art::kCard,  art::kSand,       art::kInk,       art::kSoftInk,
      art::kTangerine, art::kMint,  art::kSky,        art::kBerry,     art::kHeart,
      art::kShadow,    art::kScrim, art::kDefaultInk, art::kCatColour, art::kMouseColour};
  constexpr size_t kPerRow = 5;
  constexpr float kSwatchGap = 1.1f;
  for (size_t i = 0; i < palette.size(); ++i) {
    const size_t row = i / kPerRow;
    const size_t column = i % kPerRow;
    Vector2 at{-2.2f + static_cast<float>(column) * kSwatchGap,
               -2.2f - static_cast<float>(row) * kSwatchGap};
    page.push_back({platform::ui::shapes::disc(92), at, {1, 1}, 0, art::kInk});
    page.push_back({platform::ui::shapes::disc(84), at, {1, 1}, 0, art::kPaper});
    page.push_back({platform::ui::shapes::disc(84), at, {1, 1}, 0, palette[i]});
  }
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

platform::Image sideBySide(const std::vector<platform::Image>& pages) {
  int width = 0;
  int height = 0;
  for (const platform::Image& page : pages) {
    width += page.width;
    height = std::max(height, page.height);
  }
  platform::Image all(width, height);
  auto row = [](auto& image, int y) {
    return image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width * 4;
  };
  std::ptrdiff_t left = 0;
  for (const platform::Image& page : pages) {
    for (int y = 0; y < page.height; ++y) {
      std::copy(row(page, y), row(page, y + 1), row(all, y) + left * 4);
    }
    left += page.width;
  }
  return all;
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
      sideBySide({drawPage(*display, sceneryPage()), drawPage(*display, machinePage()),
                  drawPage(*display, uiPage())});
  if (!platform::savePng(sheet, argv[1], &error)) {
    std::cerr << "cannot write " << argv[1] << ": " << error << "\n";
    return 1;
  }
  return 0;
}
