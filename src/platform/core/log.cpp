/*
 * Sends log lines through one replaceable sink, which prints to stderr until setSink swaps it;
 * Capture installs its own and puts the earlier one back when it ends.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace platform::log {
namespace {

const char* prefix(Level level) {
  switch (level) {
    case Level::Info:
      return "[info] ";
    case Level::Warning:
      return "[warning] ";
    case Level::Error:
      return "[error] ";
  }
  return "";
}

void printToStderr(Level level, std::string_view message) {
  std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(message.size()), message.data());
}

Sink& currentSink() {
  // Built at first use, so logging works even from another file's static initialisers.
  static Sink sink = printToStderr;
  return sink;
}

}  // namespace

void info(std::string_view message) {
  currentSink()(Level::Info, message);
}
void warning(std::string_view message) {
  currentSink()(Level::Warning, message);
}
void error(std::string_view message) {
  currentSink()(Level::Error, message);
}

Sink setSink(Sink sink) {
  Sink previous = std::move(currentSink());
  // An empty sink means stderr again, so the log functions do not call an empty function.
  currentSink() = sink ? std::move(sink) : Sink(printToStderr);
  return previous;
}

Capture::Capture() {
  // The sink holds this, so nested captures must end in reverse order of their creation.
  previous_ = setSink([this](Level level, std::string_view message) {
    text_ += prefix(level);
    text_ += message;
    text_ += '\n';
  });
}

Capture::~Capture() {
  setSink(std::move(previous_));
}

}  // namespace platform::log
