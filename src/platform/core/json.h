#pragma once

#include <nlohmann/json.hpp>

namespace platform {

// The engine's JSON mapping of plain records. Ordered, so that objects are written with their
// keys in the order the record declares them.
using Json = nlohmann::ordered_json;

}  // namespace platform
