/*
 * Stores the report in the running engine's services, created by the first access of either kind;
 * with no engine, writes are dropped and reads give an empty object.
 */
#include "platform/core/run_report.h"

#include "platform/core/engine.h"

namespace platform {
namespace {
struct Report {
  Json fields = Json::object();
};
}  // namespace

void RunReport::set(const std::string& key, Json value) {
  if (Engine::exists()) {
    Engine::current().services().get<Report>().fields[key] = std::move(value);
  }
}
const Json& RunReport::fields() {
  // Static because the caller receives a reference, which must outlive this call.
  static const Json kNothing = Json::object();
  return Engine::exists() ? Engine::current().services().get<Report>().fields : kNothing;
}
void RunReport::clear() {
  if (Engine::exists()) {
    Engine::current().services().get<Report>().fields = Json::object();
  }
}

}  // namespace platform
