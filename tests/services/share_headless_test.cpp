/*
 * Runs the built game as a child process that plays a level by itself and shares a GIF, once with
 * an upload server that accepts and once with one that refuses. Each case starts its own loopback
 * server, passes its address and the key through the environment, then reads the JSON summary from
 * the end of the output. The server's recorded requests show that the key was really used.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../loopback_http_server.h"
#include "../platform/storage/temp_folder.h"
#include "../run_command.h"
#include "platform/core/json.h"

namespace Inkworks {
namespace {

using inkworks_test::LoopbackHttpServer;

constexpr const char* kKey = "headless-key-never-printed";

// The summary: the last line of the run's output.
platform::Json summaryOf(const std::string& output) {
  // The last brace may open a nested object, so the search goes back from it to the start of its
  // line. Without an earlier newline, npos + 1 wraps to 0 and the whole output is parsed.
  const size_t start = output.rfind('{');
  std::string error;
  const auto parsed =
      platform::parseJson(output.substr(output.rfind('\n', start) + 1, std::string::npos), &error);
  return parsed ? *parsed : platform::Json();
}

TEST(ShareHeadlessTest, ASharedGifRunReportsTheLinkOrTheFailureWithoutTheKey) {
  struct Case {
    const char* name;
    LoopbackHttpServer::Reply reply;
    const char* link;
    const char* error;
  };
  const Case cases[] = {
      {"uploaded",
       {.status = 200, .body = R"({"data":{"id":"Head1ess"}})"},
       "https://giphy.com/gifs/Head1ess",
       nullptr},
      {"refused",
       {.status = 401, .body = "{}"},
       "",
       "Uploading to Giphy has failed with error the server answered with status 401"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackHttpServer server(c.reply);
    platform::test::TempFolder data;
    // The upload address and the key reach the run as a player's build would give them.
    const auto result = inkworks_test::runCommand(
        "INKWORKS_GIPHY_UPLOAD_URL=" + server.url() + " INKWORKS_GIPHY_API_KEY=" + kKey + " " +
        INKWORKS_APP_PATH + " --headless --level 1 --autoplay --frames 420 --share gif" +
        " --data-dir " + data.path().string() + " 2>&1");
    // A refused upload is reported in the summary only; the process still exits with 0.
    ASSERT_EQ(result.status, 0) << result.output;
    const platform::Json share = summaryOf(result.output).value("share", platform::Json());
    ASSERT_TRUE(share.is_object()) << result.output;
    EXPECT_EQ(share.value("format", ""), "gif");
    // The default "?" matches neither case, so a missing link fails even where an empty one is
    // expected.
    EXPECT_EQ(share.value("link", "?"), c.link);
    EXPECT_EQ(share.value("error", ""), c.error ? c.error : "");
    EXPECT_TRUE(std::filesystem::is_regular_file(share.value("gifPath", ""))) << result.output;
    EXPECT_EQ(result.output.find(kKey), std::string::npos) << "the key is never printed";
    ASSERT_FALSE(server.requests().empty());
    EXPECT_NE(server.requests().back().find(kKey), std::string::npos) << "but it is sent";
  }
}

}  // namespace
}  // namespace Inkworks
