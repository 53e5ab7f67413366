#pragma once

#include <filesystem>

#include "mono_signal.h"

namespace synth {

// Writes 16-bit mono PCM WAV; throws std::runtime_error when the file cannot be written.
void writeWav(const std::filesystem::path& path, const Signal& signal);

}  // namespace synth
