#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input_source.h"

namespace platform {

// Input for headless runs, by engine frame (Time::frameCount(), from 1). A script has one event
// per line:
//   FRAME press|hold|release X Y    the pointer at X Y (reference pixels, bottom-left origin)
//   FRAME back                      the back button
//   FRAME key [ctrl+][shift+]NAME   a key goes down (s z y h delete left right up down)
//   FRAME mods none|ctrl|shift|ctrl+shift   the modifiers held from this frame on
// '#' starts a comment; blank lines are allowed. Several lines may share a frame and act in
// order. Frames without a line keep the pointer as it was: held stays held where it was.
class ScriptedPointer : public InputSource {
 public:
  ScriptedPointer() = default;

  // nullopt with a message naming the line in `error` when a line is malformed, or its frame or
  // position lies beyond input_bounds.h (a screen past each edge; never nan or inf).
  static std::optional<ScriptedPointer> parse(std::string_view text, std::string* error = nullptr);
  // A regular file of at most bounds::kMaxFileBytes; a folder or a device is refused.
  static std::optional<ScriptedPointer> loadFile(const std::filesystem::path& path,
                                                 std::string* error = nullptr);

  void press(uint64_t frame, float x, float y) { add(frame, {InputEvent::Kind::Press, {x, y}}); }
  void hold(uint64_t frame, float x, float y) { add(frame, {InputEvent::Kind::Hold, {x, y}}); }
  void release(uint64_t frame, float x, float y) {
    add(frame, {InputEvent::Kind::Release, {x, y}});
  }
  void back(uint64_t frame) { add(frame, {InputEvent::Kind::Back, {}}); }
  void key(uint64_t frame, Key key, KeyModifiers modifiers = {}) {
    add(frame, {InputEvent::Kind::Key, {}, key, modifiers});
  }
  void holdModifiers(uint64_t frame, KeyModifiers modifiers) {
    add(frame, {InputEvent::Kind::Modifiers, {}, Key::None, modifiers});
  }

  size_t eventCount() const { return events_.size(); }
  // The frame of the last event; 0 when there is none.
  uint64_t lastFrame() const { return events_.empty() ? 0 : events_.rbegin()->first; }

  void poll(uint64_t frame, std::vector<InputEvent>& events) override;

 private:
  void add(uint64_t frame, InputEvent event) { events_.emplace(frame, event); }

  // Equal frames keep the order they were added in.
  std::multimap<uint64_t, InputEvent> events_;
};

}  // namespace platform
