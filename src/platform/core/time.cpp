/*
 * Reads the running engine's clocks afresh on each call, falling back to a constant default state,
 * with zero times and a time scale of 1, when there is no engine.
 */
#include "platform/core/time.h"

#include "platform/core/engine.h"

namespace platform {
namespace {
constexpr TimeState kStopped{};

const TimeState& current() {
  return Engine::exists() ? Engine::current().time() : kStopped;
}
}  // namespace

float Time::deltaTime() {
  const TimeState& t = current();
  // The fixed step is scaled here: at time scale 0.5, 1/60 s becomes 1/120 s.
  return t.inFixedStep ? kFixedDeltaTime * t.timeScale : t.deltaTime;
}
float Time::unscaledDeltaTime() {
  return current().unscaledDeltaTime;
}
float Time::time() {
  return static_cast<float>(current().gameTime);
}
double Time::timeAsDouble() {
  return current().gameTime;
}
float Time::realtimeSinceStartup() {
  return static_cast<float>(current().realTime);
}
double Time::realtimeAsDouble() {
  return current().realTime;
}
uint64_t Time::frameCount() {
  return current().frameCount;
}
float Time::timeScale() {
  return current().timeScale;
}
void Time::setTimeScale(float scale) {
  if (Engine::exists()) {
    // A negative scale is stored as 0.
    Engine::current().time().timeScale = scale < 0 ? 0 : scale;
  }
}

}  // namespace platform
