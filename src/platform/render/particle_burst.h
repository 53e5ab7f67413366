#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/mesh.h"
#include "platform/render/renderable.h"

namespace platform {

struct BurstSettings {
  Color startColor;
  // When not empty, the particles take these colours in turn instead of startColor (confetti).
  std::vector<Color> colours{};
  float startLifetime = 1;  // seconds each particle lives, fading out
  int count = 20;
  float startSpeed = 3;       // world units per second, outwards
  float startSize = 0.15f;    // diameter in world units
  float gravityModifier = 0;  // times 9.81 units per second squared, downwards
  bool playOnStart = true;
  // The entity destroys itself once the last particle has lived its lifetime.
  bool destroyAfterLifetime = true;
  // Bursts are repeatable: the same seed in the same frame throws the same particles.
  uint32_t seed = 1;
};

// A one-off burst of small round particles flying outwards from the entity (a puff, confetti).
// Particles move in world space; moving the entity after play does not drag them along.
class ParticleBurst : public Renderable {
 public:
  static constexpr float kGravity = 9.81f;

  ParticleBurst() = default;
  explicit ParticleBurst(BurstSettings settings) : settings_(std::move(settings)) {}

  BurstSettings& settings() { return settings_; }
  const BurstSettings& settings() const { return settings_; }

  // Emits settings().count particles from the entity's position, in every direction.
  void play();
  int aliveCount() const;

 private:
  struct Particle {
    Vector2 position;
    Vector2 velocity;
    Color color;
    float age = 0;
  };

  void start() override;
  void update() override;
  void draw(DrawContext& context) override;

  BurstSettings settings_;
  std::vector<Particle> particles_;
  bool played_ = false;
  bool destroying_ = false;
  Mesh mesh_;
};

}  // namespace platform
