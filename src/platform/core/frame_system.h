#pragma once

namespace platform {

// A part of the engine that takes its turn in every frame: input, physics, rendering.
// Systems run in the order they were added.
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;

  // Frame step 1.
  virtual void sampleInput() {}
  // Frame step 3, once per fixed step, after the components' per-step hooks.
  virtual void physicsStep(float fixedDeltaTime) { (void)fixedDeltaTime; }
  // Frame step 7, before sequences waiting for the end of the frame resume.
  virtual void render() {}
  // After a scene's entities were destroyed, before the next scene is built.
  virtual void sceneUnloaded() {}
};

}  // namespace platform
