#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <tuple>

namespace platform::ui {

// Makes each picture once per kind and size and shares it for the rest of the run. `kind` must
// outlive the run: pass a string literal.
template <class Picture>
std::shared_ptr<const Picture> cachedPicture(
    std::string_view kind, int size, int detail,
    const std::function<std::shared_ptr<const Picture>()>& make) {
  static std::map<std::tuple<std::string_view, int, int>, std::shared_ptr<const Picture>> made;
  auto key = std::make_tuple(kind, size, detail);
  auto found = made.find(key);
  if (found != made.end()) {
    return found->second;
  }
  return made.emplace(key, make()).first->second;
}

}  // namespace platform::ui
