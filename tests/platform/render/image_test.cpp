/*
 * Checks PNG encoding, decoding, saving and loading, on success and on failure. Pictures come from
 * a generated gradient and are compared whole, so a lost or swapped channel shows. The file tests
 * work in a temporary folder and list it afterwards, which exposes leftovers as well as missing
 * files.
 */
#include "platform/render/image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "../storage/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Every pixel different, alpha included, so a swapped channel or row shows.
Image gradient(int width, int height) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The casts wrap at 256, which the 3 x 7 picture reaches: in row 6 green is 300 - 256 = 44
      // and alpha 280 - 256 = 24. Both still differ from every other row.
      image.setPixel(
          x, y,
          Color::fromBytes(static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 50),
                           static_cast<uint8_t>(255 - x * 30), static_cast<uint8_t>(40 + y * 40)));
    }
  }
  return image;
}

// Lists folders as well as files, in no fixed order; the callers expect at most one name, so they
// need no sorting.
std::vector<std::string> filesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& item : fs::directory_iterator(folder)) {
    names.push_back(item.path().filename().string());
  }
  return names;
}

TEST(ImageTest, PngRoundTripKeepsEveryChannel) {
  Image image = gradient(6, 5);
  std::vector<uint8_t> png = encodePng(image);
  ASSERT_FALSE(png.empty());
  std::optional<Image> decoded = decodePng(png);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(*decoded, image);
}

TEST(ImageTest, DecodingAnythingButAPngGivesNothing) {
  std::vector<uint8_t> png = encodePng(gradient(4, 4));
  // Half the file still starts with the PNG signature, so it has to be refused for what is missing
  // later.
  std::vector<uint8_t> truncated(png.begin(), png.begin() + static_cast<ptrdiff_t>(png.size() / 2));
  std::vector<uint8_t> noSignature(png.begin() + 8, png.end());
  const std::vector<uint8_t> inputs[] = {
      {}, {'h', 'e', 'l', 'l', 'o'}, std::vector<uint8_t>(64, 0xFF), truncated, noSignature};
  for (const auto& bytes : inputs) {
    EXPECT_FALSE(decodePng(bytes)) << bytes.size() << " bytes";
  }
}

TEST(ImageTest, SavedPngLoadsBackAndLeavesNoTemporary) {
  test::TempFolder folder;
  Image image = gradient(3, 7);
  std::string error;
  ASSERT_TRUE(savePng(image, folder / "shot.png", &error)) << error;
  // Replacing works the same way.
  ASSERT_TRUE(savePng(image, folder / "shot.png", &error)) << error;
  // A temporary file left behind by either save would appear here as a second name.
  EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"shot.png"});
  std::optional<Image> loaded = loadImageFile(folder / "shot.png", &error);
  ASSERT_TRUE(loaded) << error;
  EXPECT_EQ(*loaded, image);
}

TEST(ImageTest, FailedSavesReportWhyAndWriteNothing) {
  test::TempFolder folder;
  std::string error;
  EXPECT_FALSE(savePng(gradient(2, 2), folder / "missing" / "shot.png", &error));
  EXPECT_NE(error.find("missing"), std::string::npos) << error;

  // Cleared so that the message from the first failure cannot satisfy the check on the second.
  error.clear();
  EXPECT_FALSE(savePng(Image(), folder / "empty.png", &error));
  EXPECT_FALSE(error.empty());
  // The list includes folders, so this also shows that the failed save did not create "missing".
  EXPECT_TRUE(filesIn(folder.path()).empty());
}

// One file does not exist and the other exists but cannot be decoded; both messages have to name
// the file.
TEST(ImageTest, LoadingAMissingOrBrokenFileReportsThePath) {
  test::TempFolder folder;
  test::writeFile(folder / "broken.png", "not a picture");
  for (const char* name : {"absent.png", "broken.png"}) {
    std::string error;
    EXPECT_FALSE(loadImageFile(folder / name, &error));
    EXPECT_NE(error.find(name), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace platform
