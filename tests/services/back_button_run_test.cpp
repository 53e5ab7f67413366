#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "../app/run_game.h"
#include "../platform/storage/temp_folder.h"
#include "platform/core/json.h"

namespace {

// A headless run that presses back at frame 20 and then one of the exit alert's buttons, at
// their places on the 1080 x 1920 reference screen (y up).
platform::Json runPressingBackThen(const std::string& button, int x) {
  platform::test::TempFolder folder;
  const std::string script = (folder.path() / "back.txt").string();
  std::ofstream(script) << "20 back\n60 press " << x << " 856\n62 release " << x << " 856\n";
  auto result = app::test::runGame("--headless --level 1 --frames 300 --input " + script +
                                       " --data-dir " + folder.path().string(),
                                   false);
  EXPECT_EQ(result.status, 0) << button << ": " << result.output;
  return platform::Json::parse(result.output);
}

TEST(BackButtonRunTest, YesEndsTheRunWhereNoCarriesOnToItsLimit) {
  EXPECT_EQ(runPressingBackThen("Yes", 340)["frames"], 62);
  EXPECT_EQ(runPressingBackThen("No", 740)["frames"], 300);
}

}  // namespace
