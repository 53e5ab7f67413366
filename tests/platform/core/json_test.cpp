/*
 * Checks the two guards around JSON text: a depth count that looks only at brackets, and a parse
 * that reports failure through its result and an error string instead of throwing.
 */
#include "platform/core/json.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(JsonTest, DepthCountsBracketsOutsideStringsOnly) {
  // With the limit of 3 used below, six open brackets give 4: one past the limit is enough to
  // refuse the text.
  const std::pair<std::string, int> cases[] = {
      {"1", 0},
      {R"({"a":[1,{"b":[]}]})", 4},
      {R"({"text":"[[[{{{"})", 1},
      {R"(["a \"[[[ quoted", "\\", [2]])", 2},  // an escaped quote does not end the string
      {"[[[[[[", 4},                            // counting stops past the limit
  };
  for (const auto& [text, depth] : cases) {
    EXPECT_EQ(jsonDepth(text, 3), depth) << text;
  }
}

TEST(JsonTest, ParsingNeverThrowsAndSaysWhy) {
  const std::pair<std::string, std::string> cases[] = {
      {"[1e400]", "number overflow"},
      {"{\"a\":", "parse error"},
      {std::string(65, '[') + std::string(65, ']'), "nested deeper than 64 levels"},
  };
  for (const auto& [text, reason] : cases) {
    std::string error;
    EXPECT_FALSE(parseJson(text, &error)) << text;
    EXPECT_NE(error.find(reason), std::string::npos) << error;
    // The reason has to arrive without the prefix that the JSON library puts before its exception
    // texts.
    EXPECT_FALSE(error.starts_with("[json.exception")) << error;
  }
  auto deepest = parseJson(std::string(64, '[') + std::string(64, ']'), nullptr);
  EXPECT_TRUE(deepest);
}

}  // namespace
}  // namespace platform
