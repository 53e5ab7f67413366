#pragma once

#include <cstdint>

namespace platform {

// The clocks of the running engine. Game time advances by the scaled frame time; real time
// by the unscaled one. Headless engines advance both by a fixed 1/60 s per frame.
struct TimeState {
  double gameTime = 0;
  double realTime = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  uint64_t frameCount = 0;
  bool inFixedStep = false;
};

// The running engine's clocks (Engine::time()); stopped at zero when no engine runs.
class Time {
 public:
  static constexpr float kFixedDeltaTime = 1.0f / 60.0f;

  // Inside a physics step this is the fixed step, as per-step hooks expect.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static double timeAsDouble();
  static float realtimeSinceStartup();
  static double realtimeAsDouble();
  static uint64_t frameCount();
  static float timeScale();
  // Ignored when no engine runs.
  static void setTimeScale(float scale);
};

}  // namespace platform
