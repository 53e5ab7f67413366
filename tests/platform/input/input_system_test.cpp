/*
 * Checks how scripted pointer events turn into the input state that game code reads during a
 * frame. A script is fed to the input system of a fresh engine, a probe component copies the state
 * in its update, and the tests compare the list of copies with the expected frames. Pressed,
 * released and back last for one frame, while held and the position carry over to the next.
 */
#include "platform/input/input_system.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/engine.h"
#include "platform/input/scripted_pointer.h"

namespace platform {
namespace {

struct Seen {
  bool pressed = false;
  bool held = false;
  bool released = false;
  bool back = false;
  Vector2 position;

  bool operator==(const Seen&) const = default;
};

// Records what game code sees in each frame's update.
class InputProbe : public Component {
 public:
  std::vector<Seen> frames;

 private:
  void update() override {
    frames.push_back({Input::pointerPressed(), Input::pointerHeld(), Input::pointerReleased(),
                      Input::backPressed(), Input::pointerPosition()});
  }
};

// Plays a copy of the script and returns one entry per frame, so index 0 is frame 1.
std::vector<Seen> run(const ScriptedPointer& script, int frames) {
  Engine engine;
  engine.addSystem(std::make_unique<InputSystem>(std::make_unique<ScriptedPointer>(script)));
  auto& probe = engine.world().createEntity("probe").addComponent<InputProbe>();
  engine.runFrames(frames);
  // The result is copied out before the engine, which owns the probe, is destroyed.
  return probe.frames;
}

TEST(InputSystemTest, PressHoldReleaseLastTheirFramesAndHoldingCarriesOver) {
  ScriptedPointer script;
  script.press(2, 100, 200);
  script.hold(4, 110, 210);
  script.release(6, 120, 220);
  script.back(7);
  const std::vector<Seen> expected = {
      {},                                        // 1: nothing yet
      {true, true, false, false, {100, 200}},    // 2: went down
      {false, true, false, false, {100, 200}},   // 3: no line: still held there
      {false, true, false, false, {110, 210}},   // 4: dragged
      {false, true, false, false, {110, 210}},   // 5
      {false, false, true, false, {120, 220}},   // 6: went up
      {false, false, false, true, {120, 220}},   // 7: back; the pointer stays where it left
      {false, false, false, false, {120, 220}},  // 8
  };
  EXPECT_EQ(run(script, 8), expected);
}

TEST(InputSystemTest, ATapWithinOneFrameIsPressedHeldAndReleasedThere) {
  ScriptedPointer script;
  script.press(1, 5, 6);
  script.release(1, 7, 8);
  script.release(2, 9, 9);  // already up: no second release
  // Events of one frame are merged: the flags of both press and release show, but only the last
  // position, (7, 8). The extra release in frame 2 still moves the pointer to (9, 9).
  const std::vector<Seen> expected = {
      {true, true, true, false, {7, 8}},
      {false, false, false, false, {9, 9}},
  };
  EXPECT_EQ(run(script, 2), expected);
}

TEST(InputSystemTest, WithoutASystemNothingIsPressed) {
  {
    ScriptedPointer script;
    script.press(1, 5, 6);
    run(script, 1);
  }
  // The script never released its press, yet the engine that held this state has gone, so the
  // front must answer with defaults.
  EXPECT_FALSE(Input::pointerHeld());
  EXPECT_FALSE(Input::pointerPressed());
  EXPECT_EQ(Input::pointerPosition(), Vector2{});
}

}  // namespace
}  // namespace platform
