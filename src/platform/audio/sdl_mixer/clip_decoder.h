#pragma once

#ifndef INKWORKS_PLATFORM_BACKEND
#error "platform/audio/sdl_mixer/clip_decoder.h: only src/platform may include backend headers"
#endif

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// How our synthesizers hand over mono samples.
enum class MonoFormat { Int16, Float32 };

// The length in seconds of a WAV or OGG file, from its header, without decoding it; nothing
// (and one log line naming the file) when it cannot be opened or is no sound the mixer knows.
// The mixer must be open.
std::optional<double> probeSoundFile(const std::filesystem::path& path);

// A WAV or OGG file decoded by the mixer into the clips' format; nothing (and one log line
// naming the file) when it cannot be opened or decoded. The mixer must be open.
std::optional<std::vector<std::uint8_t>> decodeSoundFile(const std::filesystem::path& path);

// `count` mono samples (`bytes` long) at `sampleRate` in the clips' format; empty (and one log
// line naming the clip) when SDL cannot convert them.
std::vector<std::uint8_t> convertMonoSamples(const std::string& name, const void* samples,
                                             std::size_t bytes, MonoFormat format, int sampleRate);

}  // namespace platform
