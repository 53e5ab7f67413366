#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/log.h"

namespace fuzz {

// The decoders log every refusal; at thousands of inputs a second that would only slow the run.
inline void silenceLog() {
  platform::log::setSink([](platform::log::Level, std::string_view) {});
}

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
