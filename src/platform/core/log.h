#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform::log {

enum class Level { Info, Warning, Error };

// Developer log lines go to stderr, one per call. Tests may capture them.
void info(std::string_view message);
void warning(std::string_view message);
void error(std::string_view message);

using Sink = std::function<void(Level, std::string_view)>;

// Replaces where log lines go (stderr by default); returns the previous sink.
Sink setSink(Sink sink);

// While alive, collects every log line instead of printing it.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  const std::string& text() const { return text_; }
  bool contains(std::string_view part) const { return text_.find(part) != std::string::npos; }

 private:
  Sink previous_;
  std::string text_;
};

}  // namespace platform::log
