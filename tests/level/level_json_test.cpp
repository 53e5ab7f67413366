/*
 * Pins down the text form of a level record in both directions. ToJsonLine is compared with exact
 * text, since the order of keys and the form of numbers are part of the format, and FromJsonLine
 * is fed round trips, partial records and bad input. Refusals must come as LevelFormatError with a
 * message that starts with the field's path or with "not JSON", so the tests compare only the
 * beginning of the message.
 */
#include "level/level_json.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace Inkworks {
namespace {

// A record with lists of two and values that are mostly not the defaults, so a key dropped or
// swapped shows up. The Wall leaves its rotation at the default to show that it is written too.
// The turned rotations have length 1: 0.6 squared plus 0.8 squared is 0.36 + 0.64.
LevelData conveyorLevel() {
  LevelData level;
  level.levelNumber = 7;
  level.hintData = {{0.1f, -2}, {0, 0, 0.6f, 0.8f}, {1, 1}};
  level.listObstacleData = {
      {"Wall", {-3.5f, 0}, {}, {2, 0.5f}, RotateDirection::Right, 0},
      {"Conveyor", {1, 2}, {0, 0, -0.6f, 0.8f}, {1, 1}, RotateDirection::Left, 120},
  };
  level.ballsName = {"Kucing", "Tikus"};
  level.ballsPosition = {{-3, 4.25f}, {3, 4.25f}};
  return level;
}

TEST(LevelJsonTest, WritesEveryKeyInFieldOrderOnOneLineAndReadsItBack) {
  const std::string line = ToJsonLine(conveyorLevel());
  // Floats are written in their short form: 0.1f appears as 0.1, not with the extra digits it
  // gains as a double, and -2 appears as -2.0. The level number stays a plain integer and the
  // direction is written as 0 or 1.
  EXPECT_EQ(
      line,
      R"({"levelNumber":7,)"
      R"("hintData":{"position":{"x":0.1,"y":-2.0},"rotation":{"x":0.0,"y":0.0,"z":0.6,"w":0.8},)"
      R"("scale":{"x":1.0,"y":1.0}},)"
      R"("listObstacleData":[)"
      R"({"id":"Wall","position":{"x":-3.5,"y":0.0},"rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},)"
      R"("scale":{"x":2.0,"y":0.5},"rotateDirection":0,"rotatingSpeed":0.0},)"
      R"({"id":"Conveyor","position":{"x":1.0,"y":2.0},"rotation":{"x":0.0,"y":0.0,"z":-0.6,"w":0.8},)"
      R"("scale":{"x":1.0,"y":1.0},"rotateDirection":1,"rotatingSpeed":120.0}],)"
      R"("ballsName":["Kucing","Tikus"],)"
      R"("ballsPosition":[{"x":-3.0,"y":4.25},{"x":3.0,"y":4.25}]})");
  // The equality holds only if the short form reads back to the very same floats.
  EXPECT_EQ(FromJsonLine(line), conveyorLevel());
}

TEST(LevelJsonTest, ANewRecordStillWritesEveryKey) {
  // Empty lists are written as [] and not left out; the default rotation has w 1 and the default
  // scale is 1 by 1.
  EXPECT_EQ(ToJsonLine(LevelData{}),
            R"({"levelNumber":0,"hintData":{"position":{"x":0.0,"y":0.0},)"
            R"("rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},"scale":{"x":1.0,"y":1.0}},)"
            R"("listObstacleData":[],"ballsName":[],"ballsPosition":[]})");
}

TEST(LevelJsonTest, ALeadingLineFeedDecodesLikeNone) {
  const std::string line = ToJsonLine(conveyorLevel());
  // Saved records are parted by a semicolon and a line feed, so a piece cut at the semicolon
  // begins with that line feed.
  EXPECT_EQ(FromJsonLine("\n" + line), FromJsonLine(line));
}

TEST(LevelJsonTest, AcceptsEveryJsonNumberFormForIntsEnumsAndFloats) {
  // Each form equals 1, for example 10e-1 is 10 x 0.1. JSON parsers commonly read "1" as an
  // integer and the others as floating point, so a whole-number field has to accept both.
  for (const std::string one : {"1", "1.0", "1e0", "1E+0", "10e-1", "0.1e1"}) {
    SCOPED_TRACE(one);
    const LevelData level =
        FromJsonLine(R"({"levelNumber":)" + one + R"(,"listObstacleData":[{"rotateDirection":)" +
                     one + R"(,"rotatingSpeed":)" + one + R"(,"scale":{"x":)" + one + "}}]}");
    EXPECT_EQ(level.levelNumber, 1);
    ASSERT_EQ(level.listObstacleData.size(), 1u);
    EXPECT_EQ(level.listObstacleData[0].rotateDirection, RotateDirection::Left);
    EXPECT_EQ(level.listObstacleData[0].rotatingSpeed, 1.0f);
    EXPECT_EQ(level.listObstacleData[0].scale.x, 1.0f);
  }
}

TEST(LevelJsonTest, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
  const LevelData level =
      FromJsonLine(R"({"levelNumber":4,"editorNote":{"by":"someone"},)"
                   R"("listObstacleData":[{"id":"Box","scale":{"x":2},"colour":"red"}]})");
  LevelData expected;
  expected.levelNumber = 4;
  ObstacleData box;
  box.id = "Box";
  // Only x was given, so y keeps its default of 1: defaults apply to each key inside an object,
  // not just to the object as a whole.
  box.scale = {2, 1};
  expected.listObstacleData = {box};
  EXPECT_EQ(level, expected);
}

// The message is only the start of the expected error, as the parser or the check may add detail
// after it.
struct Malformed {
  const char* text;
  const char* message;
};

// GoogleTest finds this function through the argument's namespace and prints the JSON text for a
// case; without it the struct would be shown as raw bytes. It has to stay in the same namespace as
// Malformed.
void PrintTo(const Malformed& malformed, std::ostream* out) {
  *out << '"' << malformed.text << '"';
}

class LevelJsonMalformedTest : public ::testing::TestWithParam<Malformed> {};

TEST_P(LevelJsonMalformedTest, ThrowsAnErrorNamingTheField) {
  // The error is caught by hand because its message is checked too. An exception of another type
  // passes the catch and fails the test.
  try {
    FromJsonLine(GetParam().text);
    FAIL() << "decoded " << GetParam().text;
  } catch (const LevelFormatError& error) {
    EXPECT_TRUE(std::string(error.what()).starts_with(GetParam().message)) << error.what();
  }
}

// Paths count list items from 0, so listObstacleData[1] is the second. 2147483648 is one more than
// a 32-bit signed integer can hold. A null counts as a wrong type, not as a missing key. The
// ballsName case with a number has lists of equal length, so the bad item is its only fault; the
// last case has sound items and differs only in length, 2 against 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelJsonMalformedTest,
    ::testing::Values(
        Malformed{"", "not JSON: parse error"}, Malformed{"\n", "not JSON: parse error"},
        Malformed{R"({"levelNumber":1}x)", "not JSON: parse error"},
        Malformed{"[]", "expected an object, got array"},
        Malformed{R"({"levelNumber":"3"})", "levelNumber: expected a number, got string"},
        Malformed{R"({"levelNumber":1.5})", "levelNumber: expected a 32-bit whole number, got 1.5"},
        Malformed{R"({"levelNumber":2147483648})", "levelNumber: expected a 32-bit whole number"},
        Malformed{R"({"hintData":{"rotation":{"w":null}}})",
                  "hintData.rotation.w: expected a number, got null"},
        Malformed{R"({"listObstacleData":[{"id":"A"},{"position":{"x":"1"}}]})",
                  "listObstacleData[1].position.x: expected a number, got string"},
        Malformed{R"({"listObstacleData":[{"rotateDirection":2}]})",
                  "listObstacleData[0].rotateDirection: expected 0 (Right) or 1 (Left), got 2"},
        Malformed{R"({"listObstacleData":{}})", "listObstacleData: expected an array, got object"},
        Malformed{R"({"ballsName":[1],"ballsPosition":[{}]})",
                  "ballsName[0]: expected a string, got number"},
        Malformed{R"({"ballsName":["Kucing","Tikus"],"ballsPosition":[{"x":1}]})",
                  "ballsName and ballsPosition differ in length (2 and 1)"}));

// Numbers no level can mean, and nesting that would exhaust the parser's stack, are refused
// with the field named, and never as anything but LevelFormatError.
TEST(LevelJsonTest, HostileNumbersAndNestingAreRefusedNamingTheField) {
  // The brackets balance, so depth is the only thing wrong with this text.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  // Each item a body and a picture in play: 20,000 took seconds and gigabytes for five frames.
  std::string manyObstacles = R"({"listObstacleData":[{})";
  // Counting starts at 1 because the text already holds the first item, which makes 20,000 in all.
  for (int item = 1; item < 20'000; ++item) {
    manyObstacles += ",{}";
  }
  manyObstacles += "]}";
  std::string manyNames = R"({"ballsName":["a")";
  // 129 names are one over the limit. There is no ballsPosition beside them, so the expected
  // message also shows that the count is checked before the lengths are compared.
  for (int item = 1; item < 129; ++item) {
    manyNames += R"(,"a")";
  }
  manyNames += "]}";
  // 1e39 fits a double but not a float, whose largest value is about 3.4e38, so it must be refused
  // and not become infinity. 1e400 is too large even for a double and fails in the parser. The
  // cases with "note" show that a key the decoder ignores must still parse and keep to the depth
  // limit.
  const std::pair<std::string, std::string> cases[] = {
      {manyObstacles, "listObstacleData: expected at most 128 items, got 20000"},
      {manyNames, "ballsName: expected at most 128 items, got 129"},
      {R"({"listObstacleData":[{"position":{"x":1e39}}]})",
       "listObstacleData[0].position.x: expected a coordinate from -100 to 100, got 1e+39"},
      {R"({"ballsName":["Kucing"],"ballsPosition":[{"y":-100.5}]})", "ballsPosition[0].y"},
      {R"({"listObstacleData":[{"scale":{"x":1e39}}]})", "listObstacleData[0].scale.x"},
      {R"({"listObstacleData":[{"scale":{"y":1e6}}]})", "listObstacleData[0].scale.y"},
      {R"({"hintData":{"scale":{"x":0}}})", "hintData.scale.x: expected a nonzero scale"},
      {R"({"listObstacleData":[{"rotation":{"z":1e39}}]})", "listObstacleData[0].rotation.z"},
      {R"({"listObstacleData":[{"rotatingSpeed":1e39}]})",
       "listObstacleData[0].rotatingSpeed: expected a speed"},
      {R"({"levelNumber":1,"note":1e400})", "not JSON: number overflow"},
      {R"({"listObstacleData":[{"rotatingSpeed":NaN}]})", "not JSON: parse error"},
      {R"({"levelNumber":1,"note":)" + deep + "}", "not JSON: nested deeper than 64"},
  };
  for (const auto& [text, message] : cases) {
    // Cut to 80 characters because the longest of these texts runs to 200,000 and more.
    SCOPED_TRACE(text.substr(0, 80));
    try {
      FromJsonLine(text);
      // Unlike FAIL, this does not leave the test, so the remaining cases still run.
      ADD_FAILURE() << "decoded";
    } catch (const LevelFormatError& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with(message)) << error.what();
    }
  }
}

TEST(LevelJsonTest, ValuesAtTheirBoundsAreKept) {
  // The 63 brackets sit inside the record's own object, which makes 64 levels, the deepest nesting
  // allowed. A rotation part of 1.0001 is let through, leaving room for rounding just above 1.
  const LevelData level = FromJsonLine(
      R"({"listObstacleData":[{"position":{"x":-100,"y":100},"scale":{"x":-10,"y":0.001},)"
      R"("rotation":{"z":-1,"w":1.0001},"rotatingSpeed":-3600}],)"
      R"("note":)" +
      std::string(63, '[') + std::string(63, ']') + "}");
  ASSERT_EQ(level.listObstacleData.size(), 1u);
  const ObstacleData& kept = level.listObstacleData[0];
  EXPECT_EQ(kept.position, (platform::Vector2{-100, 100}));
  // A negative scale is kept with its sign; zero is what the previous test sees refused.
  EXPECT_EQ(kept.scale, (platform::Vector2{-10, 0.001f}));
  EXPECT_EQ(kept.rotatingSpeed, -3600);
}

}  // namespace
}  // namespace Inkworks
