#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <tuple>

#include "platform/core/engine.h"

namespace platform::ui {

// The pictures made so far in the run, by kind, size and detail.
template <class Picture>
struct MadePictures {
  std::map<std::tuple<std::string_view, int, int>, std::shared_ptr<const Picture>> made;
};

// Makes each picture once per kind and size and shares it for the rest of the engine's run;
// without an engine it is made afresh each time. `kind` must outlive the run: pass a string
// literal.
template <class Picture>
std::shared_ptr<const Picture> cachedPicture(
    std::string_view kind, int size, int detail,
    const std::function<std::shared_ptr<const Picture>()>& make) {
  if (!Engine::exists()) {
    return make();
  }
  auto& made = Engine::current().services().get<MadePictures<Picture>>().made;
  auto key = std::make_tuple(kind, size, detail);
  auto found = made.find(key);
  if (found != made.end()) {
    return found->second;
  }
  return made.emplace(key, make()).first->second;
}

}  // namespace platform::ui
