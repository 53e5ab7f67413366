#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/kit/gif_export.h"

namespace platform::kit {

// The bytes of `clip` as an animated GIF. `progress` hears the share of frames done after each;
// an encode that sees `cancelled` turn true stops early. Empty bytes with the reason in `error`
// when the clip is empty or malformed, the encoder fails or it was cancelled.
std::vector<std::uint8_t> encodeGif(const Clip& clip, const GifOptions& options,
                                    const std::function<void(float)>& progress,
                                    const std::atomic<bool>& cancelled, std::string& error);

}  // namespace platform::kit
