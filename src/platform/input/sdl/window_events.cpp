/*
 * Drains SDL's event queue into the platform's own InputEvents, in the order SDL delivers them.
 * Mouse positions pass through referencePoint and keys through keyOf and modifiersOf; events with
 * no counterpart are dropped. A quit request is only returned, leaving the caller to decide what
 * it means.
 */
#include "platform/input/sdl/window_events.h"

#include <SDL2/SDL.h>

#include "platform/render/screen.h"

namespace platform {
namespace {

// SDL's mouse positions are whole window points from the top left; a point's middle is half
// a point further.
Vector2 referencePoint(Uint32 windowId, int x, int y) {
  // Both stay 0 when SDL knows no window by this id.
  int width = 0;
  int height = 0;
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
    SDL_GetWindowSize(window, &width, &height);
  }
  return outputToReference({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}, width,
                           height);
}

// Each mask covers the left and the right key, so either one counts.
KeyModifiers modifiersOf(Uint16 mod) {
  return {.ctrl = (mod & KMOD_CTRL) != 0, .shift = (mod & KMOD_SHIFT) != 0};
}

Key keyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_s:
      return Key::S;
    case SDLK_z:
      return Key::Z;
    case SDLK_y:
      return Key::Y;
    case SDLK_h:
      return Key::H;
    // Backspace doubles as Delete.
    case SDLK_DELETE:
    case SDLK_BACKSPACE:
      return Key::Delete;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    default:
      return Key::None;
  }
}

}  // namespace

bool pollWindowEvents(std::vector<InputEvent>& events) {
  bool quit = false;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
          events.emplace_back(
              event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::Press
                                                : InputEvent::Kind::Release,
              referencePoint(event.button.windowID, event.button.x, event.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        // Motion with the left button down is a Hold, so a drag keeps the pointer down without
        // reporting a new press.
        events.emplace_back((event.motion.state & SDL_BUTTON_LMASK) ? InputEvent::Kind::Hold
                                                                    : InputEvent::Kind::Move,
                            referencePoint(event.motion.windowID, event.motion.x, event.motion.y));
        break;
      case SDL_KEYDOWN:
        // A repeated Esc fails this test, then gets Key::None from keyOf and adds nothing, so
        // holding it gives one Back.
        if (!event.key.repeat &&
            (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
          events.emplace_back(InputEvent::Kind::Back);
        } else if (Key key = keyOf(event.key.keysym.sym); key != Key::None) {
          // Repeats count: a held arrow keeps nudging.
          events.emplace_back(InputEvent::Kind::Key, Vector2{}, key,
                              modifiersOf(event.key.keysym.mod));
        }
        break;
      case SDL_QUIT:
        // Keeps draining after a quit, so events queued behind it still arrive in this call.
        quit = true;
        break;
      default:
        break;
    }
  }
  // Added on every call, even with no other event, so a modifier let go without a key press is
  // noticed too. It comes last and leaves the modifiers stored with each key untouched.
  events.emplace_back(InputEvent::Kind::Modifiers, Vector2{}, Key::None,
                      modifiersOf(SDL_GetModState()));
  return quit;
}

}  // namespace platform
