#pragma once

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/input_bounds.h"

namespace platform {

// The engine's JSON mapping of plain records. Ordered, so that objects are written with their
// keys in the order the record declares them.
using Json = nlohmann::ordered_json;

// How deep '[' and '{' nest outside strings, counted no further than `limit + 1`: a scan cheap
// enough to run before parsing, so that hostile nesting never reaches the parser's recursion.
inline int jsonDepth(std::string_view text, int limit) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      if (deepest > limit) {
        return deepest;
      }
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

// Parses a whole document. Never throws: text nested deeper than bounds::kMaxJsonDepth, and
// anything the library refuses (bad syntax, a number beyond a double such as 1e400), give
// nullopt and the reason in `error`, without the library's exception id.
inline std::optional<Json> parseJson(std::string_view text, std::string* error) {
  auto fail = [&](std::string message) -> std::optional<Json> {
    if (error != nullptr) {
      *error = std::move(message);
    }
    return std::nullopt;
  };
  if (jsonDepth(text, bounds::kMaxJsonDepth) > bounds::kMaxJsonDepth) {
    return fail("nested deeper than " + std::to_string(bounds::kMaxJsonDepth) + " levels");
  }
  try {
    return Json::parse(text);
  } catch (const Json::exception& exception) {
    std::string message = exception.what();
    const auto end = message.find("] ");
    return fail(message.starts_with("[json.exception") && end != std::string::npos
                    ? message.substr(end + 2)
                    : message);
  }
}

}  // namespace platform
