#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/storage/save_store.h"

namespace platform {

// A value as a save file keeps it, in the database's storage classes: null, integer, real,
// text and bytes.
using SavedCell =
    std::variant<std::monostate, std::int64_t, double, std::string, std::vector<std::uint8_t>>;

// What a key holds: the code of the type it was saved as, and the value.
struct SavedEntry {
  std::int64_t type = 0;
  SavedCell value;
};

template <SaveValue T>
constexpr SaveType saveTypeOf() {
  if constexpr (std::same_as<T, std::int32_t>) {
    return SaveType::Int;
  } else if constexpr (std::same_as<T, std::int64_t>) {
    return SaveType::Long;
  } else if constexpr (std::same_as<T, float>) {
    return SaveType::Float;
  } else if constexpr (std::same_as<T, bool>) {
    return SaveType::Bool;
  } else if constexpr (std::same_as<T, std::string>) {
    return SaveType::Text;
  } else {
    return SaveType::Color;
  }
}

// "int", "color", ...; a code no SaveType has is named as such.
std::string saveTypeName(std::int64_t code);

// Colours are kept as four little-endian float32 bit patterns, the same on every machine.
std::vector<std::uint8_t> encodeColor(const Color& color);
// Nothing unless there are exactly 16 bytes.
std::optional<Color> decodeColor(const std::vector<std::uint8_t>& bytes);

template <SaveValue T>
SavedCell toSavedCell(const T& value) {
  if constexpr (std::same_as<T, std::int32_t> || std::same_as<T, std::int64_t>) {
    return static_cast<std::int64_t>(value);
  } else if constexpr (std::same_as<T, bool>) {
    return std::int64_t{value ? 1 : 0};
  } else if constexpr (std::same_as<T, float>) {
    return static_cast<double>(value);
  } else if constexpr (std::same_as<T, std::string>) {
    return value;
  } else {
    return encodeColor(value);
  }
}

// nullopt when the cell does not have the shape type T is saved in.
template <SaveValue T>
std::optional<T> fromSavedCell(const SavedCell& cell) {
  if constexpr (std::same_as<T, std::int32_t>) {
    const auto* value = std::get_if<std::int64_t>(&cell);
    if (value == nullptr || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max()) {
      return std::nullopt;
    }
    return static_cast<std::int32_t>(*value);
  } else if constexpr (std::same_as<T, std::int64_t>) {
    const auto* value = std::get_if<std::int64_t>(&cell);
    return value ? std::optional<T>(*value) : std::nullopt;
  } else if constexpr (std::same_as<T, bool>) {
    const auto* value = std::get_if<std::int64_t>(&cell);
    return value ? std::optional<T>(*value != 0) : std::nullopt;
  } else if constexpr (std::same_as<T, float>) {
    // The database turns a saved NaN into null.
    if (std::holds_alternative<std::monostate>(cell)) {
      return std::numeric_limits<float>::quiet_NaN();
    }
    const auto* value = std::get_if<double>(&cell);
    return value ? std::optional<T>(static_cast<float>(*value)) : std::nullopt;
  } else if constexpr (std::same_as<T, std::string>) {
    const auto* value = std::get_if<std::string>(&cell);
    return value ? std::optional<T>(*value) : std::nullopt;
  } else {
    const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&cell);
    return bytes ? decodeColor(*bytes) : std::nullopt;
  }
}

}  // namespace platform
