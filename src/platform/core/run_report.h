#pragma once

#include <string>

#include "platform/core/json.h"

namespace platform {

// What a run has to say for itself: headless runs print it as one JSON line at exit. Scenes
// and components set their own fields; the app adds the scene and the frame count. The report
// belongs to the running engine: a new engine starts with none, and without one nothing is kept.
class RunReport {
 public:
  static void set(const std::string& key, Json value);
  static const Json& fields();
  static void clear();
};

}  // namespace platform
