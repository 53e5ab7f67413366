/*
 * Parses a text script into events keyed by frame, and hands them out as the engine polls each
 * frame. loadFile reads the text and passes it to parse, which gives each line to addLine; that
 * splits it into words, checks them and adds one event through the script's own methods. Problems
 * travel back as optional strings, where nullopt means the line was fine, and the first one ends
 * the parse.
 */
#include "platform/input/scripted_pointer.h"

#include <charconv>
#include <cmath>
#include <span>
#include <string>
#include <utility>

#include "platform/core/bounded_file.h"
#include "platform/core/input_bounds.h"

namespace platform {
namespace {

constexpr std::string_view kLineForm =
    "FRAME press|hold|release X Y, FRAME back, FRAME key [ctrl+][shift+]NAME or FRAME mods "
    "none|ctrl|shift|ctrl+shift";

constexpr std::pair<std::string_view, Key> kKeyNames[] = {
    {"s", Key::S},         {"z", Key::Z},           {"y", Key::Y},
    {"h", Key::H},         {"delete", Key::Delete}, {"left", Key::Left},
    {"right", Key::Right}, {"up", Key::Up},         {"down", Key::Down},
};

// Strips the "ctrl+" and "shift+" in front of a key name into `modifiers`.
std::string_view takeModifiers(std::string_view text, KeyModifiers& modifiers) {
  // The prefixes may come in either order or repeat: "shift+ctrl+s" sets both flags and leaves
  // "s".
  while (true) {
    if (text.starts_with("ctrl+")) {
      modifiers.ctrl = true;
      text.remove_prefix(5);
    } else if (text.starts_with("shift+")) {
      modifiers.shift = true;
      text.remove_prefix(6);
    } else {
      return text;
    }
  }
}

std::optional<std::string> addKeyLine(std::string_view kind, std::span<std::string_view> parts,
                                      uint64_t frame, ScriptedPointer& script) {
  // The frame and the kind are counted too, so three parts mean one word after the kind.
  if (parts.size() != 3) {
    return "'" + std::string(kind) + "' takes one word";
  }
  KeyModifiers modifiers;
  if (kind == "mods") {
    // The added "+" turns the last word into a prefix as well: "ctrl+shift" becomes "ctrl+shift+"
    // and is stripped to nothing, while "ctrl+x" leaves "x+" and is refused. The returned view
    // points into a temporary string, so it must be used within this expression.
    if (parts[2] != "none" && !takeModifiers(std::string(parts[2]) + "+", modifiers).empty()) {
      return std::string("'mods' takes none, ctrl, shift or ctrl+shift");
    }
    // For "none" both flags are still false, which lets go of whatever was held before.
    script.holdModifiers(frame, modifiers);
    return std::nullopt;
  }
  std::string_view name = takeModifiers(parts[2], modifiers);
  for (const auto& [known, key] : kKeyNames) {
    if (name == known) {
      script.key(frame, key, modifiers);
      return std::nullopt;
    }
  }
  return "unknown key '" + std::string(name) + "' (s z y h delete left right up down)";
}

std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> found;
  size_t at = 0;
  while (true) {
    // Carriage return counts as a blank, so scripts with Windows line ends parse alike. After a
    // last word that reaches the line's end, `at` is npos and this search ends the loop.
    at = line.find_first_not_of(" \t\r", at);
    if (at == std::string_view::npos) {
      return found;
    }
    size_t end = line.find_first_of(" \t\r", at);
    found.push_back(line.substr(at, end == std::string_view::npos ? end : end - at));
    at = end;
  }
}

template <class Number>
bool parseNumber(std::string_view text, Number& value) {
  // from_chars stops quietly at the first character it cannot use, so the end is compared too:
  // "12x" would otherwise pass as 12.
  auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  return failure == std::errc() && end == text.data() + text.size();
}

std::string whole(double value) {
  return std::to_string(static_cast<long long>(value));
}

// Adds the event a line describes; returns what is wrong with the line, if anything.
std::optional<std::string> addLine(std::string_view line, ScriptedPointer& script) {
  // Without a '#', find gives npos and substr keeps the whole line. A line with only a comment
  // yields no words and counts as blank.
  std::vector<std::string_view> parts = words(line.substr(0, line.find('#')));
  if (parts.empty()) {
    return std::nullopt;
  }
  uint64_t frame = 0;
  if (!parseNumber(parts[0], frame) || frame == 0 || frame > bounds::kMaxScriptFrame) {
    return "the frame must be a whole number from 1 to " + std::to_string(bounds::kMaxScriptFrame);
  }
  std::string_view kind = parts.size() > 1 ? parts[1] : std::string_view();
  if (kind == "back") {
    if (parts.size() != 2) {
      return std::string("'back' takes no position");
    }
    script.back(frame);
    return std::nullopt;
  }
  if (kind == "key" || kind == "mods") {
    return addKeyLine(kind, parts, frame, script);
  }
  if (kind != "press" && kind != "hold" && kind != "release") {
    return "expected " + std::string(kLineForm);
  }
  double x = 0;
  double y = 0;
  if (parts.size() != 4 || !parseNumber(parts[2], x) || !parseNumber(parts[3], y)) {
    return "'" + std::string(kind) + "' needs a position X Y in reference pixels";
  }
  // from_chars takes "nan", "inf" and 1e15 alike: none of them is a place on the screen.
  if (!(std::abs(x - bounds::kReferenceWidth / 2) <=
        bounds::kReferenceWidth / 2 + bounds::kReferenceMarginX) ||
      !(std::abs(y - bounds::kReferenceHeight / 2) <=
        bounds::kReferenceHeight / 2 + bounds::kReferenceMarginY)) {
    // The range tests above are negated "<=" comparisons, because any comparison with nan is
    // false: written as ">" they would let nan through.
    return "X must be from " + whole(-bounds::kReferenceMarginX) + " to " +
           whole(bounds::kReferenceWidth + bounds::kReferenceMarginX) + " and Y from " +
           whole(-bounds::kReferenceMarginY) + " to " +
           whole(bounds::kReferenceHeight + bounds::kReferenceMarginY) +
           " (the reference screen and a screen beyond each edge)";
  }
  // Narrowed only after the range check, so the doubles are known to be small enough for float.
  const auto px = static_cast<float>(x);
  const auto py = static_cast<float>(y);
  if (kind == "press") {
    script.press(frame, px, py);
  } else if (kind == "hold") {
    script.hold(frame, px, py);
  } else {
    script.release(frame, px, py);
  }
  return std::nullopt;
}

}  // namespace

std::optional<ScriptedPointer> ScriptedPointer::parse(std::string_view text, std::string* error) {
  ScriptedPointer script;
  size_t lineNumber = 0;
  size_t start = 0;
  // "<=" lets an empty text, or the rest after a final newline, pass once more as an empty line,
  // which addLine accepts.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    std::string_view line =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    ++lineNumber;
    if (std::optional<std::string> problem = addLine(line, script)) {
      if (error) {
        *error = "line " + std::to_string(lineNumber) + ": " + *problem + " (got '" +
                 std::string(line.substr(0, line.find_last_not_of(" \t\r") + 1)) + "')";
      }
      // Events from earlier lines are dropped with the local script, so a caller never gets half
      // of one.
      return std::nullopt;
    }
    if (end == std::string_view::npos) {
      break;
    }
    start = end + 1;
  }
  return script;
}

std::optional<ScriptedPointer> ScriptedPointer::loadFile(const std::filesystem::path& path,
                                                         std::string* error) {
  std::string problem;
  auto text = readBoundedFile(path, bounds::kMaxFileBytes, &problem);
  if (!text) {
    if (error) {
      *error = "cannot read the input script: " + problem;
    }
    return std::nullopt;
  }
  // `problem` is reused: on failure it now holds parse's message, which starts with the line
  // number, and the path goes in front.
  auto script = parse(*text, &problem);
  if (!script && error) {
    *error = path.string() + " " + problem;
  }
  return script;
}

// Reads without removing, so polling a frame again appends the same events again.
void ScriptedPointer::poll(uint64_t frame, std::vector<InputEvent>& events) {
  auto [first, last] = events_.equal_range(frame);
  for (auto it = first; it != last; ++it) {
    events.push_back(it->second);
  }
}

}  // namespace platform
