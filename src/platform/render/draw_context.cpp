/*
 * Turns draws given in view units into target pixels, skips those with unusable numbers or an
 * empty clip, and hands the rest to a DrawPass. Clips form a stack with the letterboxed picture at
 * the bottom. fillPicture only notes its colour: a later rectangle, mesh, clip push or layer start
 * lays it down first, while a sprite that hides the whole clip cancels it. An invalid target gets
 * no DrawPass, so draws on it return early.
 */
#include "platform/render/draw_context.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/input_bounds.h"
#include "platform/render/render_target.h"
#include "platform/render/screen.h"
#include "platform/render/sdl/draw_pass.h"

namespace platform {
namespace {

// Whether drawing the sprite there covers every pixel of the clip with its own: then nothing
// drawn under it shows. The backend puts the rectangle on whole pixels by truncation.
bool hidesClip(const Sprite& sprite, const SpritePlacement& placement, Rect area, Rect clip) {
  if (!sprite.opaque() || placement.tint.a < 1 || placement.angleDegrees != 0 ||
      placement.size.x < 0 || placement.size.y < 0) {
    return false;
  }
  // Position and size are truncated apart, as the backend does: x 0.4 and width 539.9 become
  // 0..539, which misses the last column of a clip ending at 540, so the fill is still needed.
  auto left = static_cast<float>(static_cast<int>(area.x));
  auto top = static_cast<float>(static_cast<int>(area.y));
  return left <= clip.x && top <= clip.y &&
         left + static_cast<float>(static_cast<int>(area.width)) >= clip.x + clip.width &&
         top + static_cast<float>(static_cast<int>(area.height)) >= clip.y + clip.height;
}

}  // namespace

// The initialisers rely on the members' declaration order: the picture is computed from the width
// and height, and the view from the picture.
DrawContext::DrawContext(RenderTarget& target)
    : active_(target.valid()),
      width_(target.width()),
      height_(target.height()),
      picture_(letterbox(width_, height_)),
      view_(View::ofReferenceScreen(picture_)) {
  if (!active_) {
    return;
  }
  clips_.push_back(picture_);
  pass_ = std::make_unique<DrawPass>(target.device(), target.texture(), picture_);
}

void DrawContext::pushClip(Rect area) {
  if (!active_) {
    return;
  }
  // The waiting fill belongs to the clip in force now, so it is done before the clip narrows.
  fillPending();
  // Whole pixels, so that neighbouring clips neither overlap nor leave a gap.
  Vector2 topLeft = view_.toPixels({area.x, area.y + area.height});
  Vector2 bottomRight = view_.toPixels({area.x + area.width, area.y});
  const Rect& outer = clips_.back();
  float left = std::max(std::round(topLeft.x), outer.x);
  float top = std::max(std::round(topLeft.y), outer.y);
  float right = std::min(std::round(bottomRight.x), outer.x + outer.width);
  float bottom = std::min(std::round(bottomRight.y), outer.y + outer.height);
  // An area wholly outside the outer clip gives right < left, stored as width 0. It is still
  // pushed, so the matching popClip removes this entry and not the outer one; drawable() refuses
  // draws meanwhile.
  clips_.push_back({left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f)});
  pass_->setClip(clips_.back());
}

void DrawContext::popClip() {
  // The picture's own clip stays at the bottom.
  if (!active_ || clips_.size() <= 1) {
    return;
  }
  clips_.pop_back();
  pass_->setClip(clips_.back());
}

void DrawContext::beginLayer() {
  if (!active_) {
    return;
  }
  // A fill asked for before the layer lies under it and must not become part of it.
  fillPending();
  pass_->beginLayer();
}

void DrawContext::endLayer(const std::shared_ptr<const LayerPictureKey>& key) {
  if (!active_) {
    return;
  }
  pass_->endLayer(key);
}

DrawContext::~DrawContext() {
  // A fill that nothing was drawn over is still waiting here and would otherwise be lost.
  fillPending();
}

// Needs no check of active_: a colour is only ever stored after drawable() held, so pass_ exists
// whenever there is one.
void DrawContext::fillPending() {
  if (pendingFill_) {
    pass_->fillClip(*pendingFill_);
    pendingFill_.reset();
  }
}

bool DrawContext::sane(Vector2 units) const {
  // The limit follows the current view: on a 540 x 960 target at 0.01 units per pixel it is 9.6
  // units times kMaxDrawInTargets.
  const float limit =
      bounds::kMaxDrawInTargets * static_cast<float>(std::max(width_, height_)) * pixelSize();
  return std::abs(units.x) <= limit && std::abs(units.y) <= limit;  // false for NaN too
}

// One bad vertex rejects the whole mesh.
bool DrawContext::sane(const Mesh& mesh) const {
  return std::all_of(mesh.vertices.begin(), mesh.vertices.end(),
                     [&](const MeshVertex& vertex) { return sane(vertex.position); });
}

void DrawContext::clear(Color color) {
  if (!active_) {
    return;
  }
  pass_->clear(color);
}

void DrawContext::fillBars(Color color) {
  if (!active_) {
    return;
  }
  auto w = static_cast<float>(width_);
  auto h = static_cast<float>(height_);
  float right = picture_.x + picture_.width;
  float bottom = picture_.y + picture_.height;
  // The top and bottom bars take the full width and the side bars only the picture's height, so no
  // corner is painted twice.
  const std::array<Rect, 4> bars = {Rect{0, 0, w, picture_.y}, Rect{0, bottom, w, h - bottom},
                                    Rect{0, picture_.y, picture_.x, picture_.height},
                                    Rect{right, picture_.y, w - right, picture_.height}};
  for (const Rect& bar : bars) {
    if (bar.width > 0 && bar.height > 0) {
      pass_->fillUnclipped(bar, color);
    }
  }
}

void DrawContext::fillPicture(Color color) {
  if (!drawable()) {
    return;
  }
  // An earlier fill still waiting goes first, which keeps the two in order.
  fillPending();
  pendingFill_ = color;
}

void DrawContext::fillRect(Rect area, Color color) {
  if (!drawable() || !sane({area.x, area.y}) || !sane({area.width, area.height})) {
    return;
  }
  fillPending();
  // Units run upwards and target pixels downwards, so the rectangle's top edge, y + height, gives
  // its top left pixel.
  Vector2 topLeft = view_.toPixels({area.x, area.y + area.height});
  pass_->fillRect(
      {topLeft.x, topLeft.y, area.width * view_.pixelsPerUnit, area.height * view_.pixelsPerUnit},
      color);
}

void DrawContext::drawMesh(const Mesh& mesh, const std::shared_ptr<const MeshPictureKey>& key) {
  if (!drawable() || mesh.indices.empty() || !sane(mesh)) {
    return;
  }
  fillPending();
  pass_->drawMesh(mesh, view_, key, nullptr);
}

void DrawContext::drawMesh(const Mesh& placed, const TurnedMesh& turned,
                           const std::shared_ptr<const MeshPictureKey>& key) {
  if (!drawable() || placed.indices.empty() || !sane(placed)) {
    return;
  }
  fillPending();
  pass_->drawMesh(placed, view_, key, &turned);
}

void DrawContext::drawSprite(const std::shared_ptr<const Sprite>& sprite,
                             const SpritePlacement& placement) {
  if (!drawable() || !sprite || !sane(placement.position) || !sane(placement.size) ||
      !std::isfinite(placement.angleDegrees)) {
    return;
  }
  bool flipX = placement.size.x < 0;
  bool flipY = placement.size.y < 0;
  float width = std::abs(placement.size.x) * view_.pixelsPerUnit;
  float height = std::abs(placement.size.y) * view_.pixelsPerUnit;
  // The pivot, mirrored with the picture, from the top left of the drawn rectangle.
  Vector2 pivot = sprite->pivot();
  // The pivot is measured from the bottom left, hence 1 - y. Pivot (0.25, 0) on a 100 x 40
  // rectangle gives (25, 40); mirrored in x it gives (75, 40).
  Vector2 centre{(flipX ? 1 - pivot.x : pivot.x) * width, (flipY ? pivot.y : 1 - pivot.y) * height};
  Vector2 at = view_.toPixels(placement.position);
  Rect area{at.x - centre.x, at.y - centre.y, width, height};
  if (placement.wholePixels && placement.angleDegrees == 0) {
    // The backend would round position and size apart, leaving a hairline between neighbours.
    float left = std::round(area.x);
    float top = std::round(area.y);
    // Rounding the right edge, not the width, is what makes neighbours meet: left 10.4 and width
    // 20.2 become 10..31, and a piece starting at 30.6 starts at 31 too.
    area = {left, top, std::round(area.x + area.width) - left,
            std::round(area.y + area.height) - top};
  }
  // Tested on the final, rounded area, since that is what gets drawn.
  if (pendingFill_ && !hidesClip(*sprite, placement, area, clips_.back())) {
    fillPending();
  }
  pendingFill_.reset();
  // The backend turns clockwise on a y-down screen.
  pass_->drawSprite(sprite, area, centre, -placement.angleDegrees, flipX, flipY, placement.tint);
}

}  // namespace platform
