#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/storage/save_store.h"

// The saves the save-burst helper makes, shared with the tests that check them. Save number
// `seq` writes one of kBurstKeys keys, each always with the same type, with a value that
// only that save writes to it.
namespace platform::test {

constexpr std::int64_t kBurstKeys = 12;

inline std::string burstKey(const std::string& prefix, std::int64_t seq) {
  return prefix + std::to_string(seq % kBurstKeys);
}

// Calls `action` with the key and the value save `seq` writes.
template <typename Action>
auto withBurstEntry(const std::string& prefix, std::int64_t seq, Action&& action) {
  const std::string key = burstKey(prefix, seq);
  switch (seq % kBurstKeys % 6) {
    case 0:
      return action(key, static_cast<std::int32_t>(seq));
    case 1:
      return action(key, (seq << 20) + 7);
    case 2:
      return action(key, static_cast<float>(seq) + 0.5f);
    case 3:
      return action(key, seq / kBurstKeys % 2 == 1);
    case 4:
      // Long enough that the burst spills over pages and checkpoints.
      return action(key, "save " + std::to_string(seq) + std::string(300, '.'));
    default:
      return action(key, Color{static_cast<float>(seq), 0.25f, 0.5f, 1.0f});
  }
}

inline bool saveBurstEntry(SaveStore& store, const std::string& prefix, std::int64_t seq) {
  return withBurstEntry(prefix, seq, [&](const std::string& key, const auto& value) {
    return store.save(key, value);
  });
}

// Whether the key of save `seq` holds what that save wrote.
inline bool holdsBurstEntry(SaveStore& store, const std::string& prefix, std::int64_t seq) {
  return withBurstEntry(prefix, seq, [&](const std::string& key, const auto& value) {
    using T = std::decay_t<decltype(value)>;
    return store.tryLoad<T>(key) == value;
  });
}

}  // namespace platform::test
