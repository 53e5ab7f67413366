#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderable.h"

namespace platform {

// Draws a polyline with round joins and caps, as a drawn stroke looks. Points are in the
// entity's local space unless useWorldSpace; widths (world units, not scaled by the transform)
// and colours blend from start to end along the line's length. The material's colour multiplies
// every colour: it is where a pen's colour goes. Each renderer has a material of its own until
// it is given a shared one.
class LineRenderer : public Renderable {
 public:
  static constexpr float kDefaultWidth = 0.1f;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Keeps the first points; new ones start at the origin.
  void setPositionCount(int count);
  Vector3 position(int index) const;
  // An index outside 0..positionCount-1 is refused with a log line.
  void setPosition(int index, Vector3 position);
  void setPositions(std::span<const Vector3> positions);
  std::span<const Vector3> positions() const { return positions_; }

  bool useWorldSpace() const { return useWorldSpace_; }
  void setUseWorldSpace(bool worldSpace) { useWorldSpace_ = worldSpace; }

  float startWidth() const { return startWidth_; }
  float endWidth() const { return endWidth_; }
  void setStartWidth(float width) { startWidth_ = width; }
  void setEndWidth(float width) { endWidth_ = width; }
  void setWidth(float width) { startWidth_ = endWidth_ = width; }

  Color startColor() const { return startColor_; }
  Color endColor() const { return endColor_; }
  void setStartColor(Color color) { startColor_ = color; }
  void setEndColor(Color color) { endColor_ = color; }
  void setColor(Color color) { startColor_ = endColor_ = color; }
  Color materialColor() const { return material_->color; }
  // Changes the material, and so every renderer sharing it.
  void setMaterialColor(Color color) { material_->color = color; }
  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  // A null material gives the renderer a fresh one of its own.
  void setSharedMaterial(std::shared_ptr<Material> material) {
    material_ = material ? std::move(material) : std::make_shared<Material>();
  }

 private:
  void draw(DrawContext& context) override;
  void buildStroke();

  std::vector<Vector3> positions_;
  bool useWorldSpace_ = false;
  float startWidth_ = kDefaultWidth;
  float endWidth_ = kDefaultWidth;
  Color startColor_;
  Color endColor_;
  std::shared_ptr<Material> material_ = std::make_shared<Material>();
  // Reused every frame.
  std::vector<StrokePoint> stroke_;
  Mesh mesh_;
};

}  // namespace platform
