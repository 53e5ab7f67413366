/*
 * Checks that an engine without a signed-in player refuses score reports quietly, logging the
 * reason once however many frames repeat the call.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/kit/game_service.h"

namespace platform::kit {
namespace {

size_t countOf(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

TEST(DesktopServicesTest, AnswersNoToEverythingAndSaysWhyOncePerRun) {
  // The second engine shows that the once-only message is counted per run and not per process.
  for (int run = 0; run < 2; ++run) {
    Engine engine;
    log::Capture lines;
    for (int frame = 0; frame < 3; ++frame) {
      EXPECT_FALSE(isGameServiceInitialised());
      EXPECT_FALSE(isSignedIn());
      reportScore("best", 42);
    }
    EXPECT_EQ(countOf(lines.text(), "not signed in"), 1u) << "run " << run;
  }
}

}  // namespace
}  // namespace platform::kit
