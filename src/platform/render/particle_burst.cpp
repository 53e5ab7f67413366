/*
 * Throws a ring of particles and ages them until they die. play adds them with their velocities,
 * update moves them and drops the expired, and draw turns the rest into discs in one mesh. Playing
 * again adds to those still alive.
 */
#include "platform/render/particle_burst.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/render/draw_context.h"

namespace platform {
namespace {

// A tiny generator of our own: the standard distributions differ between libraries.
class BurstRandom {
 public:
  // A zero state would stay zero under the shifts and xors, so a zero seed is replaced.
  explicit BurstRandom(uint32_t seed) : state_(seed ? seed : 0x6D2B79F5u) {}
  // In [0, 1).
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The 24 bits kept fit a float exactly, so the result cannot round up to 1.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
  }

 private:
  uint32_t state_;
};

}  // namespace

void ParticleBurst::start() {
  if (settings_.playOnStart && !played_) {
    play();
  }
}

void ParticleBurst::play() {
  played_ = true;
  uint32_t frame = static_cast<uint32_t>(Time::frameCount());
  BurstRandom random(settings_.seed ^ (frame * 0x9E3779B9u));
  Vector2 origin = transform().position().xy();
  int count = std::max(settings_.count, 0);
  // With 20 particles each has an 18 degree slot and lands somewhere within it. The draws must
  // keep their order, angle then speed, or the same seed gives another burst.
  for (int i = 0; i < count; ++i) {
    // Evenly around the circle, each nudged a little, at 60..100% of the speed.
    float angle = 2 * kPi * (static_cast<float>(i) + random.next()) / static_cast<float>(count);
    float speed = settings_.startSpeed * (0.6f + 0.4f * random.next());
    Color color = settings_.colours.empty()
                      ? settings_.startColor
                      : settings_.colours[static_cast<size_t>(i) % settings_.colours.size()];
    particles_.push_back({origin, Vector2{std::cos(angle), std::sin(angle)} * speed, color, 0});
  }
}

int ParticleBurst::aliveCount() const {
  return static_cast<int>(particles_.size());
}

void ParticleBurst::update() {
  float dt = Time::deltaTime();
  Vector2 fall{0, -kGravity * settings_.gravityModifier * dt};
  for (Particle& particle : particles_) {
    // Velocity changes before position, so gravity already acts on the particle's first step.
    particle.velocity += fall;
    particle.position += particle.velocity * dt;
    particle.age += dt;
  }
  std::erase_if(particles_, [&](const Particle& p) { return p.age >= settings_.startLifetime; });
  // Without played_, an entity waiting for its first burst would be destroyed at once. A burst of
  // zero particles ends at the next update.
  if (played_ && particles_.empty() && settings_.destroyAfterLifetime && !destroying_) {
    destroying_ = true;
    world().destroy(entity());
  }
}

void ParticleBurst::draw(DrawContext& context) {
  mesh_.clear();
  for (const Particle& particle : particles_) {
    Color color = particle.color;
    // Opacity falls linearly: at age 0.25 of a 1 second life, 0.75 of it is left. The tiny minimum
    // avoids dividing by a zero lifetime.
    color.a *= clamp01(1 - particle.age / std::max(settings_.startLifetime, 1e-6f));
    appendDisc(mesh_, particle.position, settings_.startSize / 2, color, context.pixelSize());
  }
  context.drawMesh(mesh_);
}

}  // namespace platform
