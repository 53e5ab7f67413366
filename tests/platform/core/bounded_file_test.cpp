/*
 * Checks that a read with a byte limit returns the whole text when the file just fits, and
 * otherwise fails with a message that starts with the path and gives the reason. Files are written
 * to a temporary folder.
 */
#include "platform/core/bounded_file.h"

#include <gtest/gtest.h>

#include <string>

#include "../storage/temp_folder.h"

namespace platform {
namespace {

TEST(BoundedFileTest, ReadsARegularFileUpToTheBound) {
  test::TempFolder folder;
  test::writeFile(folder / "ten.txt", "0123456789");
  std::string error;
  auto text = readBoundedFile(folder / "ten.txt", 10, &error);
  ASSERT_TRUE(text) << error;
  EXPECT_EQ(*text, "0123456789");
}

// A folder would read as empty, a device forever: each is refused naming the path.
TEST(BoundedFileTest, RefusesWhatIsNotASmallRegularFile) {
  test::TempFolder folder;
  test::writeFile(folder / "ten.txt", "0123456789");
  // One bound of 9 serves each row, so the ten-byte file is refused for a single byte too many,
  // the counterpart of the exact fit at 10 above.
  const std::pair<std::filesystem::path, std::string> cases[] = {
      {folder.path(), "is a folder"},
      {"/dev/zero", "is not a regular file"},
      {folder / "absent.txt", "does not exist"},
      {folder / "ten.txt", "is larger than 9 bytes"},
  };
  for (const auto& [path, reason] : cases) {
    std::string error;
    EXPECT_FALSE(readBoundedFile(path, 9, &error)) << path;
    EXPECT_TRUE(error.starts_with(path.string() + " ")) << error;
    EXPECT_NE(error.find(reason), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace platform
