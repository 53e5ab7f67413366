#include "platform/core/run_report.h"

namespace platform {
namespace {
Json& report() {
  static Json fields = Json::object();
  return fields;
}
}  // namespace

void RunReport::set(const std::string& key, Json value) {
  report()[key] = std::move(value);
}
const Json& RunReport::fields() {
  return report();
}
void RunReport::clear() {
  report() = Json::object();
}

}  // namespace platform
