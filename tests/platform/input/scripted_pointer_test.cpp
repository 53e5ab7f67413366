/*
 * Checks the text format for scripted input: one event per line, made of a frame number, a kind
 * and the values that kind needs. Parsing gives either a whole script, which is then polled frame
 * by frame, or nothing and an error that names the line. Loading from a file puts the file's name
 * into that error. The limits on frames and positions are tested on both sides of the edge.
 */
#include "platform/input/scripted_pointer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../storage/temp_folder.h"

namespace platform {
namespace {

using Kind = InputEvent::Kind;

// Returns just the events of one frame. The tests ask for frames in rising order, as a running
// engine would.
std::vector<InputEvent> eventsAt(ScriptedPointer& script, uint64_t frame) {
  std::vector<InputEvent> events;
  script.poll(frame, events);
  return events;
}

TEST(ScriptedPointerTest, ParsesEventsByFrameSkippingCommentsAndBlankLines) {
  std::string error;
  // Besides comments and a blank line, the text has a carriage return, leading spaces and a
  // comment after an event. Its seven lines hold five events.
  auto script = ScriptedPointer::parse(
      "# a stroke, then back\n"
      "\n"
      "3 press 100 200\r\n"
      "  4 hold 110.5 -20   # dragged below the screen\n"
      "4 release 120 1900\n"
      "9 back\n"
      "2 hold 1 2",  // out of order and without a final newline
      &error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->eventCount(), 5u);
  EXPECT_EQ(script->lastFrame(), 9u);
  // This event was on the last line, so the script is ordered by frame and not by line. Two events
  // of the same frame, as in frame 4 below, keep the order of their lines.
  EXPECT_EQ(eventsAt(*script, 2), (std::vector<InputEvent>{{Kind::Hold, {1, 2}}}));
  EXPECT_EQ(eventsAt(*script, 3), (std::vector<InputEvent>{{Kind::Press, {100, 200}}}));
  EXPECT_EQ(eventsAt(*script, 4),
            (std::vector<InputEvent>{{Kind::Hold, {110.5f, -20}}, {Kind::Release, {120, 1900}}}));
  EXPECT_TRUE(eventsAt(*script, 5).empty());
  EXPECT_EQ(eventsAt(*script, 9), (std::vector<InputEvent>{{Kind::Back, {}}}));
}

TEST(ScriptedPointerTest, KeyLinesCarryTheirModifiers) {
  std::string error;
  auto script = ScriptedPointer::parse(
      "2 key ctrl+z\n"
      "2 key shift+ctrl+s\n"
      "3 key delete\n"
      "4 mods shift\n"
      "5 mods ctrl+shift\n"
      "6 mods none\n",
      &error);
  ASSERT_TRUE(script) << error;
  // The modifiers may be written in either order: shift+ctrl+s sets the same two flags as
  // ctrl+shift would.
  EXPECT_EQ(eventsAt(*script, 2),
            (std::vector<InputEvent>{{Kind::Key, {}, Key::Z, {.ctrl = true}},
                                     {Kind::Key, {}, Key::S, {.ctrl = true, .shift = true}}}));
  EXPECT_EQ(eventsAt(*script, 3), (std::vector<InputEvent>{{Kind::Key, {}, Key::Delete}}));
  EXPECT_EQ(eventsAt(*script, 4),
            (std::vector<InputEvent>{{Kind::Modifiers, {}, Key::None, {.shift = true}}}));
  EXPECT_EQ(
      eventsAt(*script, 5),
      (std::vector<InputEvent>{{Kind::Modifiers, {}, Key::None, {.ctrl = true, .shift = true}}}));
  // The fields left out take their defaults, so this is an event that says no modifier is held,
  // not the absence of an event.
  EXPECT_EQ(eventsAt(*script, 6), (std::vector<InputEvent>{{Kind::Modifiers}}));
}

// `line` is put into an otherwise valid script, and `says` is a part of the message it must cause.
struct MalformedCase {
  const char* line;
  const char* says;
};

TEST(ScriptedPointerTest, AMalformedLineIsRefusedNamingItsNumber) {
  // Positions may lie up to one screen of 1080 by 1920 beyond each edge, so X -1080.5 and Y 3841
  // just miss, as does frame 5184001 with its limit of 5184000.
  const MalformedCase cases[] = {
      {"5 press 10", "needs a position"},
      {"5 press 10 20 30", "needs a position"},
      {"5 press ten 20", "needs a position"},
      {"five press 10 20", "frame"},
      {"0 press 10 20", "frame"},
      {"-2 press 10 20", "frame"},
      {"5 tap 10 20", "press|hold|release"},
      {"5", "press|hold|release"},
      {"5 back 10 20", "back"},
      // from_chars reads these as numbers, but none is a place on the screen
      {"5 press nan 20", "X must be from -1080 to 2160 and Y from -1920 to 3840"},
      {"5 hold 10 inf", "X must be"},
      {"5 hold 10 -inf", "X must be"},
      {"5 release 1e15 20", "X must be"},
      {"5 hold -1080.5 20", "X must be"},
      {"5 hold 10 3841", "X must be"},
      {"5184001 press 10 20", "frame must be a whole number from 1 to 5184000"},
      {"5 key q", "unknown key 'q'"},
      {"5 key ctrl+", "unknown key ''"},
      {"5 key", "takes one word"},
      {"5 mods alt", "'mods' takes none, ctrl, shift or ctrl+shift"},
  };
  for (const MalformedCase& c : cases) {
    SCOPED_TRACE(c.line);
    std::string error;
    // The header, a valid press and an empty line come first, so the bad line is number 4 only if
    // comments and blank lines are counted too. The valid lines around it do not save the script.
    std::string text = "# header\n1 press 1 1\n\n" + std::string(c.line) + "\n6 release 1 1\n";
    EXPECT_FALSE(ScriptedPointer::parse(text, &error));
    // A search backwards from position 0 can match only at the very start, so this tests the
    // beginning of the message.
    EXPECT_EQ(error.rfind("line 4: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_NE(error.find(c.line), std::string::npos) << error;
  }
}

TEST(ScriptedPointerTest, KeepsPositionsUpToAScreenPastEachEdge) {
  std::string error;
  // The limits themselves are allowed, for positions as well as for the last frame.
  auto script = ScriptedPointer::parse("1 press -1080 -1920\n5184000 release 2160 3840\n", &error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(eventsAt(*script, 1), (std::vector<InputEvent>{{Kind::Press, {-1080, -1920}}}));
  EXPECT_EQ(eventsAt(*script, 5184000), (std::vector<InputEvent>{{Kind::Release, {2160, 3840}}}));
}

TEST(ScriptedPointerTest, LoadingNamesTheFileInErrors) {
  test::TempFolder folder;
  std::string error;
  EXPECT_FALSE(ScriptedPointer::loadFile(folder / "absent.txt", &error));
  EXPECT_NE(error.find("absent.txt"), std::string::npos) << error;

  test::writeFile(folder / "bad.txt", "1 press 1 1\n2 wobble\n");
  EXPECT_FALSE(ScriptedPointer::loadFile(folder / "bad.txt", &error));
  EXPECT_NE(error.find("bad.txt line 2"), std::string::npos) << error;

  test::writeFile(folder / "good.txt", "1 press 1 1\n2 release 1 1\n");
  // `error` still holds the last failure here, so success is judged by the result alone.
  auto script = ScriptedPointer::loadFile(folder / "good.txt", &error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->eventCount(), 2u);
}

}  // namespace
}  // namespace platform
