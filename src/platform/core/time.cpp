#include "platform/core/time.h"

namespace platform {
namespace {
TimeState fallback;
TimeState* bound = nullptr;

const TimeState& current() {
  return bound ? *bound : fallback;
}
}  // namespace

float Time::deltaTime() {
  const TimeState& t = current();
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
  if (bound) {
    bound->timeScale = scale < 0 ? 0 : scale;
  }
}
void Time::bind(TimeState* state) {
  bound = state;
}
TimeState* Time::state() {
  return bound;
}

}  // namespace platform
