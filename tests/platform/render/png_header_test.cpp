#include "platform/render/png_header.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../storage/temp_folder.h"
#include "platform/render/image.h"

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The first bytes of what our own encoder writes for a picture of this size.
Bytes headerOf(int width, int height) {
  Bytes png = encodePng(Image(width, height));
  return Bytes(png.begin(), png.begin() + kPngHeaderBytes);
}

Bytes fromHex(const std::string& hex) {
  Bytes bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

Bytes firstBytes(Bytes bytes, size_t count) {
  bytes.resize(count);
  return bytes;
}

Bytes changed(Bytes bytes, size_t at, std::uint8_t value) {
  bytes[at] = value;
  return bytes;
}

TEST(PngHeaderTest, ReadsTheSizeOrRefusesWithAReason) {
  // Signature, chunk length 13, then IHDR with its checksum; only the size differs.
  const std::string kSignatureAndLength = "89504e470d0a1a0a0000000d";
  struct Case {
    const char* name;
    Bytes bytes;
    std::optional<PngSize> size;
    const char* reason;
  };
  const Case cases[] = {
      {"ok", headerOf(3, 2), PngSize{3, 2}, ""},
      {"largest", headerOf(4096, 1), PngSize{4096, 1}, ""},
      {"1x1 RGBA", fromHex(kSignatureAndLength + "4948445200000001000000010806000000" + "1f15c489"),
       PngSize{1, 1}, ""},
      {"4097 wide", headerOf(4097, 1), std::nullopt, "4097x1 pixels, more than 4096"},
      {"4097 tall", headerOf(1, 4097), std::nullopt, "1x4097 pixels, more than 4096"},
      {"zero wide",
       fromHex(kSignatureAndLength + "4948445200000000000000010806000000" + "f0d7afb7"),
       std::nullopt, "size is 0x1"},
      {"truncated", firstBytes(headerOf(3, 2), 32), std::nullopt, "truncated"},
      {"signature only", fromHex("89504e470d0a1a0a"), std::nullopt, "truncated"},
      {"empty", {}, std::nullopt, "signature"},
      {"wrong signature", changed(headerOf(3, 2), 1, 'Q'), std::nullopt, "signature"},
      {"another chunk first", changed(headerOf(3, 2), 12, 'J'), std::nullopt, "IHDR"},
      {"wrong length", changed(headerOf(3, 2), 11, 12), std::nullopt, "IHDR"},
      {"broken checksum", changed(headerOf(3, 2), 32, 0), std::nullopt, "checksum"},
      // A size byte changed without its checksum: a damaged file, not a large picture.
      {"damaged size", changed(headerOf(3, 2), 16, 0x7F), std::nullopt, "checksum"},
  };
  for (const Case& c : cases) {
    std::string error;
    std::optional<PngSize> size = checkPngHeader(c.bytes, &error);
    EXPECT_EQ(size, c.size) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
}

TEST(PngHeaderTest, RefusesUnknownPixelFormats) {
  // Bit depth 3 and colour type 5 do not exist; compression, filter and interlace are fixed.
  // Each is checksummed, so only the field itself is wrong.
  const char* kHeaders[] = {
      "89504e470d0a1a0a0000000d494844520000000100000001030600000068c5f598",
      "89504e470d0a1a0a0000000d49484452000000010000000108050000000da06b67",
      "89504e470d0a1a0a0000000d49484452000000010000000108060100001ed7aebe",
      "89504e470d0a1a0a0000000d49484452000000010000000108060002002d23a60b",
      "89504e470d0a1a0a0000000d4948445200000001000000010806000002f11ba5a5",
  };
  for (const char* hex : kHeaders) {
    std::string error;
    EXPECT_FALSE(checkPngHeader(fromHex(hex), &error)) << hex;
    EXPECT_NE(error.find("pixel format"), std::string::npos) << error;
  }
}

TEST(PngHeaderTest, LoadingRefusesALargePictureFromItsHeaderNamingFileAndSize) {
  test::TempFolder folder;
  // A header that promises a 5000 x 5000 picture and no pixel data after it: the refusal must
  // come from the header, before the decoder sees the missing data.
  Bytes huge = fromHex("89504e470d0a1a0a0000000d49484452000013880000138808060000005d9887cb");
  std::string text(huge.begin(), huge.end());
  test::writeFile(folder / "hint1.png", text);
  std::string error;
  EXPECT_FALSE(loadImageFile(folder / "hint1.png", &error));
  EXPECT_NE(error.find("hint1.png"), std::string::npos) << error;
  EXPECT_NE(error.find("5000x5000 pixels, more than 4096"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  // From memory too, and for a whole picture the decoder could read.
  EXPECT_FALSE(decodePng(huge));
  EXPECT_FALSE(decodePng(encodePng(Image(4097, 1))));
  EXPECT_TRUE(decodePng(encodePng(Image(4096, 1))));
}

TEST(PngHeaderTest, LoadingRefusesOtherFormatsWhateverTheFileIsCalled) {
  test::TempFolder folder;
  // A bitmap's magic under a .png name: the image library would sniff and decode it.
  test::writeFile(folder / "hint2.png", std::string("BM") + std::string(60, '\0'));
  std::string error;
  EXPECT_FALSE(loadImageFile(folder / "hint2.png", &error));
  EXPECT_NE(error.find("not a PNG"), std::string::npos) << error;
}

}  // namespace
}  // namespace platform
