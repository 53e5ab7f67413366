/*
 * Builds a complete WAV file in memory, a 44-byte header followed by the samples, and writes it
 * out in one go. The sizes in the header come from the sample count, so they are known before any
 * sample is converted.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace synth {
namespace {

constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint16_t kBlockAlign = kBitsPerSample / 8;

// WAV is little-endian whatever the machine is.
void put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    // Lowest byte first: 0x1234 in two bytes becomes 0x34, 0x12.
    out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  }
}

}  // namespace

void writeWav(const std::filesystem::path& path, const Signal& signal) {
  const auto dataBytes = static_cast<std::uint32_t>(signal.samples.size() * kBlockAlign);
  const auto rate = static_cast<std::uint32_t>(signal.sampleRate);
  std::string bytes = "RIFF";
  // This size leaves out the first 8 bytes of the file, hence 36 rather than 44.
  put(bytes, 36 + dataBytes, 4);
  bytes += "WAVEfmt ";
  put(bytes, 16, 4);  // size of the format block
  put(bytes, 1, 2);   // integer PCM
  put(bytes, 1, 2);   // mono
  put(bytes, rate, 4);
  put(bytes, rate * kBlockAlign, 4);
  put(bytes, kBlockAlign, 2);
  put(bytes, kBitsPerSample, 2);
  bytes += "data";
  put(bytes, dataBytes, 4);
  for (float sample : signal.samples) {
    // Clamping first keeps an overloud sample from wrapping round to the opposite sign in 16 bits.
    const long quantised = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
    put(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(quantised)), 2);
  }

  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open also leaves the stream in a failed state, so this one check covers it too.
  if (!file) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace synth
