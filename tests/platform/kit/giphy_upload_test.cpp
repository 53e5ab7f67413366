/*
 * Drives the GIF upload against an HTTP server on the loopback interface, so that the request sent
 * and the handling of the reply can both be checked without the real service. The fixture writes a
 * small file, starts the upload, and pumps engine frames until a link or a failure reason arrives.
 * The tests then look at the multipart fields the server received and at what reached the
 * callbacks and the log. Two rules run through them: an upload gives exactly one answer while its
 * engine lives, and the API key does not show up in messages.
 */
#include "platform/kit/giphy_upload.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../../loopback_http_server.h"
#include "../storage/temp_folder.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace platform::kit {
namespace {

using inkworks_test::LoopbackHttpServer;

// Distinctive enough that finding it in a log or a reason can mean nothing but a leak.
constexpr const char* kKey = "k3y-that-must-stay-secret";
constexpr const char* kGifBytes = "GIF89a\x01\x00\x01\x00 not really a picture";

// Links and reasons are lists rather than single values, so an answer delivered twice is noticed
// instead of overwriting the first.
struct Outcome {
  std::vector<float> progress;
  std::vector<std::string> links;
  std::vector<std::string> reasons;
  std::string log;
};

class GiphyUploadTest : public ::testing::Test {
 protected:
  // The members are initialised before this body runs, so the folder and the path exist by the
  // time the file is written.
  GiphyUploadTest() { std::ofstream(gif_, std::ios::binary) << kGifBytes; }

  // Uploads the test GIF to `server` and runs frames until the answer was delivered (and a few
  // more, to see that nothing else arrives).
  Outcome upload(const LoopbackHttpServer& server, const std::string& username = "inkworks") {
    // Declared before the engine, so the references held by the callbacks stay valid until the
    // engine is gone.
    Outcome outcome;
    Engine engine;
    log::Capture lines;
    // One second keeps the stalled-server case short, and it is the figure that case expects to
    // read in the reason.
    GiphySettings settings{.uploadUrl = server.url(),
                           .apiKey = kKey,
                           .username = username,
                           .tags = "cats, mice, puzzle",
                           .timeoutSeconds = 1};
    uploadGif(
        gif_.string(), settings, [&](float p) { outcome.progress.push_back(p); },
        [&](const std::string& link) { outcome.links.push_back(link); },
        [&](const std::string& reason) { outcome.reasons.push_back(reason); });
    // Holds right after the call even when the file is missing, as that failure also arrives
    // through the frames below.
    EXPECT_TRUE(isGiphyUploadRunning());
    // A limit in real time, because the transfer does not advance with frame counts. If no answer
    // comes, the loop ends and the count check below fails instead of the test hanging.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (outcome.links.empty() && outcome.reasons.empty() &&
           std::chrono::steady_clock::now() < giveUp) {
      engine.runFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    engine.runFrames(5);
    EXPECT_FALSE(isGiphyUploadRunning());
    EXPECT_EQ(outcome.links.size() + outcome.reasons.size(), 1u) << "exactly one answer";
    outcome.log = lines.text();
    return outcome;
  }

  // Must stay above the path, which is built from it.
  test::TempFolder folder_;
  std::filesystem::path gif_ = folder_.path() / "animated_screenshot.gif";
};

// The body part of the multipart field `name`, or nullopt when it was not sent.
std::optional<std::string> field(const std::string& request, const std::string& name) {
  // The closing quote makes the match exact, and it keeps "file" from matching the filename
  // attribute.
  const std::string head = "name=\"" + name + "\"";
  size_t at = request.find(head);
  if (at == std::string::npos) {
    return std::nullopt;
  }
  // A blank line ends the part's headers, so the value starts four characters after its beginning
  // and runs up to the line break before the next boundary. In a part with name="tags", a blank
  // line, the tags and then a boundary, only the tags come back.
  at = request.find("\r\n\r\n", at) + 4;
  return request.substr(at, request.find("\r\n--", at) - at);
}

TEST_F(GiphyUploadTest, PostsTheFormAndBuildsTheLinkFromTheAnswersId) {
  LoopbackHttpServer server({.body = R"({"data":{"id":"aB3_x-9"},"meta":{"status":200}})"});
  const Outcome outcome = upload(server);
  // The reply holds just an id, so the link must be put together from it. This one also shows that
  // capitals, digits, an underscore and a hyphen are accepted.
  ASSERT_EQ(outcome.links, std::vector<std::string>{"https://giphy.com/gifs/aB3_x-9"});
  ASSERT_FALSE(outcome.progress.empty());
  EXPECT_FLOAT_EQ(outcome.progress.back(), 1.0f);

  ASSERT_EQ(server.requests().size(), 1u);
  const std::string request = server.requests().front();
  EXPECT_TRUE(request.starts_with("POST /v1/gifs ")) << request.substr(0, 40);
  EXPECT_EQ(field(request, "api_key"), kKey);
  EXPECT_EQ(field(request, "username"), "inkworks");
  EXPECT_EQ(field(request, "tags"), "cats, mice, puzzle");
  EXPECT_EQ(field(request, "file"), kGifBytes);
  EXPECT_NE(request.find("filename=\"animated_screenshot.gif\""), std::string::npos);
  EXPECT_EQ(outcome.log.find(kKey), std::string::npos);
}

TEST_F(GiphyUploadTest, LeavesTheUsernameOutWhenItIsNotSet) {
  LoopbackHttpServer server({.body = R"({"data":{"id":"abc"}})"});
  upload(server, "");
  ASSERT_EQ(server.requests().size(), 1u);
  // Nullopt means the part is absent, which differs from a part sent with an empty value.
  EXPECT_EQ(field(server.requests().front(), "username"), std::nullopt);
  EXPECT_EQ(field(server.requests().front(), "api_key"), kKey);
}

TEST_F(GiphyUploadTest, EveryBadAnswerFailsOnceWithAReasonThatNeverHoldsTheKey) {
  // The server repeats the key in its error body, so a reason or log line that quoted the reply
  // would give it away.
  const std::string echoed = std::string(R"({"meta":{"msg":"bad key )") + kKey + R"("}})";
  struct Case {
    const char* name;
    LoopbackHttpServer::Reply reply;
    const char* reasonHas;
  };
  // From a refused request to no reply at all. The last but one has a well-formed answer whose id
  // would change the path of the link, so it is rejected rather than pasted in.
  const std::vector<Case> cases = {
      {"error status", {.status = 403, .body = echoed}, "403"},
      {"garbage", {.body = "<html>not json"}, "not JSON"},
      {"no id", {.body = R"({"data":{}})"}, "no GIF id"},
      {"odd id", {.body = R"({"data":{"id":"../x"}})"}, "malformed"},
      {"stall", {.status = 200, .body = "", .stall = true}, "no answer within 1 s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackHttpServer server(c.reply);
    const Outcome outcome = upload(server);
    EXPECT_TRUE(outcome.links.empty());
    ASSERT_EQ(outcome.reasons.size(), 1u);
    EXPECT_NE(outcome.reasons.front().find(c.reasonHas), std::string::npos)
        << outcome.reasons.front();
    EXPECT_EQ(outcome.reasons.front().find(kKey), std::string::npos);
    EXPECT_EQ(outcome.log.find(kKey), std::string::npos);
  }
}

TEST_F(GiphyUploadTest, AMissingFileFailsWithoutAskingTheServer) {
  LoopbackHttpServer server({.body = R"({"data":{"id":"abc"}})"});
  // Undoes what the fixture's constructor wrote, leaving a path that names no file. The empty
  // request list below shows the check comes before any contact with the server.
  std::filesystem::remove(gif_);
  const Outcome outcome = upload(server);
  ASSERT_EQ(outcome.reasons.size(), 1u);
  EXPECT_NE(outcome.reasons.front().find("missing"), std::string::npos);
  EXPECT_TRUE(server.requests().empty());
}

TEST(GiphyUploadShutdownTest, AnEngineThatGoesFirstCutsTheTransferShortAndHearsNothing) {
  LoopbackHttpServer server({.status = 200, .body = "", .stall = true});
  test::TempFolder folder;
  const auto gif = folder.path() / "a.gif";
  std::ofstream(gif) << kGifBytes;
  GiphySettings settings;
  settings.uploadUrl = server.url();
  settings.apiKey = kKey;
  // Lives outside the engine's scope, because the callbacks refer to it and a late call during
  // teardown must be caught too.
  bool called = false;
  const auto started = std::chrono::steady_clock::now();
  {
    Engine engine;
    uploadGif(
        gif.string(), settings, [](float) {}, [&](const std::string&) { called = true; },
        [&](const std::string&) { called = true; });
    engine.runFrames(3);
  }
  EXPECT_FALSE(called);
  // The clock is read after the engine was destroyed, so a destructor that waited for the stalled
  // server would show up here.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

}  // namespace
}  // namespace platform::kit
