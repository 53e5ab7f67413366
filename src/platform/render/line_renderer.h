#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/draw_context.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderable.h"
#include "platform/render/view.h"

namespace platform {

// Draws a polyline with round joins and caps, as a drawn stroke looks. Points are in the
// entity's local space unless useWorldSpace; widths (world units, not scaled by the transform)
// and colours blend from start to end along the line's length. The material's colour multiplies
// every colour: it is where a pen's colour goes. Each renderer has a material of its own until
// it is given a shared one. The triangles are made once, in the line's own frame, and only
// turned and moved with the entity after that, until a point, width, colour, the scale or the
// pixel size changes.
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
  // What the triangles are made from: a change to any of it makes them again.
  struct Shape {
    std::vector<Vector3> positions;
    bool useWorldSpace = false;
    float startWidth = 0;
    float endWidth = 0;
    Color startColor;
    Color endColor;
    Color materialColor;
    Vector3 scale;
    float pixelSize = 0;
  };

  void draw(DrawContext& context) override;
  void buildMesh(float pixelSize);
  // Turns and moves the line's triangles to where the transform was when last drawn.
  void placeMesh();

  std::vector<Vector3> positions_;
  bool useWorldSpace_ = false;
  float startWidth_ = kDefaultWidth;
  float endWidth_ = kDefaultWidth;
  Color startColor_;
  Color endColor_;
  std::shared_ptr<Material> material_ = std::make_shared<Material>();
  Shape built_;
  bool hasMesh_ = false;
  Mesh localMesh_;  // in the line's frame: unturned, about its position; world units if not
  Mesh mesh_;       // where it was drawn last
  // Where mesh_ was placed: while this stays, the device may draw the line from a picture.
  Vector2 placedAt_;
  float placedAngle_ = 0;
  View placedView_;
  std::shared_ptr<MeshPictureKey> pictureKey_ = std::make_shared<MeshPictureKey>();
};

}  // namespace platform
