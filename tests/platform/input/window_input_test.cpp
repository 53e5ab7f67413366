/*
 * Checks how SDL window events become the game's input state. Each test pushes events into SDL's
 * queue, runs one engine frame, in which the input system polls the window input, and reads the
 * resulting state. Mouse points are turned from window pixels into reference pixels, with the side
 * margins taken off and Y counted upward. Keys, the close button and held modifiers go the same
 * way.
 */
#include "platform/input/window_input.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "../render/video_driver.h"
#include "platform/core/engine.h"
#include "platform/input/input_system.h"

namespace platform {
namespace {

// A hidden window on SDL's dummy driver, 1000 x 960: the picture is 540 wide, 230 in.
class WindowInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("input", 0, 0, 1000, 960, SDL_WINDOW_HIDDEN);
    ASSERT_TRUE(window_) << SDL_GetError();
    // Opening the window can queue events of its own; dropping them leaves only those that a test
    // pushes.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    input_ = &engine_.addSystem(std::make_unique<InputSystem>(std::make_unique<WindowInput>()));
  }
  void TearDown() override {
    // TearDown also runs when SetUp failed, and then there may be no window.
    if (window_) {
      SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void pushButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event event{};
    event.type = type;
    // The fields follow SDL's order: type, timestamp, window, mouse, button, state, clicks,
    // padding, x, y. The state stays 0 even for a press, so the type alone tells down from up.
    event.button = {type, 0, SDL_GetWindowID(window_), 0, button, 0, 1, 0, x, y};
    SDL_PushEvent(&event);
  }
  void pushMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(window_);
    event.motion.state = SDL_BUTTON_LMASK;
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
  }
  void pushKey(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    SDL_PushEvent(&event);
  }

  // Constructed with the fixture, so it is in place before SetUp starts SDL's video, and declared
  // first, so it is destroyed after the engine.
  test::VideoDriver driver_{"dummy"};
  SDL_Window* window_ = nullptr;
  Engine engine_;
  InputSystem* input_ = nullptr;
};

TEST_F(WindowInputTest, LeftButtonIsTheFingerInReferencePixels) {
  // Pushed first to show that another button neither presses nor moves the finger.
  pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10);
  pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 500, 479);
  engine_.runFrame();
  // A reference to the system's own state, so the checks after later frames see the new values
  // through it.
  const InputState& state = input_->state();
  EXPECT_TRUE(state.pressed);
  EXPECT_TRUE(state.held);
  // The point's middle, (500.5, 479.5), is 270.5 into the picture and just above its middle.
  EXPECT_NEAR(state.position.x, 541, 1e-3f);
  // The picture is shown at half size: (500.5 - 230) * 2 = 541 across, and (960 - 479.5) * 2 = 961
  // up from the bottom edge.
  EXPECT_NEAR(state.position.y, 961, 1e-3f);

  pushMotion(230, 959);
  engine_.runFrame();
  EXPECT_FALSE(state.pressed);
  EXPECT_TRUE(state.held);
  // The picture's bottom left pixel: its middle is half a window pixel in from both edges, which
  // is 1 in reference pixels.
  EXPECT_NEAR(state.position.x, 1, 1e-3f);
  EXPECT_NEAR(state.position.y, 1, 1e-3f);

  pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 230, 959);
  engine_.runFrame();
  EXPECT_TRUE(state.released);
  EXPECT_FALSE(state.held);
}

TEST_F(WindowInputTest, EscapeAndClosingTheWindowAreBackAndNeitherQuits) {
  pushKey(SDLK_ESCAPE);
  engine_.runFrame();
  EXPECT_TRUE(input_->state().back);
  // No new event arrives, so back must drop again after its one frame.
  engine_.runFrame();
  EXPECT_FALSE(input_->state().back);

  // The game asks before it quits, so the close button only presses back.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  engine_.runFrame();
  EXPECT_TRUE(input_->state().back);
  EXPECT_FALSE(engine_.quitRequested());
}

TEST_F(WindowInputTest, TheEditorsKeysComeWithTheirModifiers) {
  pushKey(SDLK_z, KMOD_LCTRL);
  // Not a key the game knows, so it leaves no entry; Backspace below arrives as Delete.
  pushKey(SDLK_q);
  pushKey(SDLK_BACKSPACE);
  pushKey(SDLK_LEFT, KMOD_RSHIFT);
  // The modifiers held now come from SDL's current state, whereas each key keeps those of its own
  // event. That is why Z has ctrl while the state shows shift.
  SDL_SetModState(KMOD_LSHIFT);
  engine_.runFrame();
  using Press = std::pair<Key, KeyModifiers>;
  EXPECT_EQ(input_->state().keys,
            (std::vector<Press>{
                {Key::Z, {.ctrl = true}}, {Key::Delete, {}}, {Key::Left, {.shift = true}}}));
  EXPECT_EQ(input_->state().modifiers, (KeyModifiers{.shift = true})) << "held now";

  SDL_SetModState(KMOD_NONE);
  engine_.runFrame();
  EXPECT_TRUE(input_->state().keys.empty()) << "a key counts in its own frame only";
  EXPECT_EQ(input_->state().modifiers, KeyModifiers{});
}

}  // namespace
}  // namespace platform
