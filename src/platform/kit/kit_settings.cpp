/*
 * Builds the kit's settings in layers: the defaults of KitSettings, then a JSON file, then
 * environment variables, each overriding the one before. A bad value is logged and skipped or
 * brought into range, so the rest still applies. With an engine, the result is held among its
 * services; without one, it is read again on every call.
 */
#include "platform/kit/kit_settings.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

#include "platform/core/bounded_file.h"
#include "platform/core/engine.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/storage/storage.h"

namespace platform::kit {
namespace {

constexpr std::uintmax_t kMaxSettingsBytes = std::uintmax_t{64} * 1024;

template <class T>
void readField(const Json& document, const char* key, T& field, const std::string& fileName) {
  // A missing key leaves the field as it was, so a file may name just the settings it changes.
  const auto found = document.find(key);
  if (found == document.end()) {
    return;
  }
  try {
    // A wrong type throws before the assignment, so the field keeps its earlier value and the
    // remaining keys are still read.
    field = found->get<T>();
  } catch (const Json::exception&) {
    log::warning("kit settings: " + fileName + ": '" + key + "' has the wrong type, ignored");
  }
}

void readFile(const std::filesystem::path& file, KitSettings& settings) {
  std::error_code error;
  // Having no file is normal and gives no warning. The error_code overload reports a failed check
  // as false instead of throwing.
  if (!std::filesystem::exists(file, error)) {
    return;
  }
  std::string reason;
  const std::optional<std::string> text = readBoundedFile(file, kMaxSettingsBytes, &reason);
  if (!text) {
    log::warning("kit settings: " + reason);
    return;
  }
  const std::optional<Json> document = parseJson(*text, &reason);
  // Valid JSON such as an array is refused too; the parser's reason is added only when parsing
  // itself failed.
  if (!document || !document->is_object()) {
    log::warning("kit settings: " + file.string() + " is not a JSON object" +
                 (document ? std::string() : ": " + reason) + ", defaults used");
    return;
  }
  const std::string name = file.filename().string();
  readField(*document, "adsOn", settings.adsOn, name);
  readField(*document, "giphyUploadUrl", settings.giphyUploadUrl, name);
  readField(*document, "giphyApiKey", settings.giphyApiKey, name);
  readField(*document, "giphyUsername", settings.giphyUsername, name);
  readField(*document, "giphyTimeoutSeconds", settings.giphyTimeoutSeconds, name);
  readField(*document, "playerName", settings.playerName, name);
  // A file's 0 or -5 becomes 1 here, whereas the environment's value is refused when below 1.
  if (settings.giphyTimeoutSeconds < 1) {
    settings.giphyTimeoutSeconds = 1;
  }
}

void readEnvironment(const std::function<const char*(const char*)>& environment,
                     KitSettings& settings) {
  auto value = [&](const char* name) -> std::string_view {
    // An empty function reads as an environment with nothing set; calling it would throw.
    const char* text = environment ? environment(name) : nullptr;
    return text != nullptr ? text : "";
  };
  auto text = [&](const char* name, std::string& field) {
    // An empty variable counts as unset, so it cannot blank a value from the file.
    if (const std::string_view given = value(name); !given.empty()) {
      field = given;
    }
  };
  if (const std::string_view ads = value("INKWORKS_ADS"); ads == "off") {
    settings.adsOn = false;
  } else if (ads == "on" || ads == "ready" || ads == "skip") {
    // For this flag, "ready" and "skip" mean the same as "on"; an unknown word leaves the flag
    // alone.
    settings.adsOn = true;
  } else if (!ads.empty()) {
    log::warning("kit settings: INKWORKS_ADS wants on, off, ready or skip; ignored");
  }
  text("INKWORKS_GIPHY_UPLOAD_URL", settings.giphyUploadUrl);
  text("INKWORKS_GIPHY_API_KEY", settings.giphyApiKey);
  text("INKWORKS_GIPHY_USERNAME", settings.giphyUsername);
  text("INKWORKS_PLAYER_NAME", settings.playerName);
  if (const std::string_view timeout = value("INKWORKS_GIPHY_TIMEOUT"); !timeout.empty()) {
    long seconds = 0;
    const auto [end, error] =
        std::from_chars(timeout.data(), timeout.data() + timeout.size(), seconds);
    // from_chars stops at the first character that does not fit, so "30s" parses as 30 and is
    // caught only by the check that the whole text was used.
    if (error != std::errc() || end != timeout.data() + timeout.size() || seconds < 1) {
      log::warning("kit settings: INKWORKS_GIPHY_TIMEOUT wants whole seconds; ignored");
    } else {
      settings.giphyTimeoutSeconds = seconds;
    }
  }
}

KitSettings readOfTheRun() {
  // Stays empty without storage, which readKitSettings takes as no file to read.
  std::filesystem::path file;
  if (Storage::exists()) {
    file = Storage::current().dataFolder() / kKitSettingsFileName;
  }
  return readKitSettings(file, [](const char* name) { return std::getenv(name); });
}

struct RunKitSettings {
  KitSettings settings = readOfTheRun();
};

}  // namespace

KitSettings readKitSettings(const std::filesystem::path& file,
                            const std::function<const char*(const char*)>& environment) {
  KitSettings settings;
  if (!file.empty()) {
    readFile(file, settings);
  }
  readEnvironment(environment, settings);
  return settings;
}

const KitSettings& kitSettings() {
  if (Engine::exists()) {
    return Engine::current().services().get<RunKitSettings>().settings;
  }
  static KitSettings withoutEngine;
  // Refilled on every call, so a reference from an earlier call shows the new values; copy what
  // must stay fixed.
  withoutEngine = readOfTheRun();
  return withoutEngine;
}

std::string kitSettingsHelp() {
  // The names and accepted words repeat those in readEnvironment, so a change there needs one
  // here.
  return "The kit's settings (also read from <data folder>/kit_settings.json):\n"
         "  INKWORKS_ADS=on|off|ready|skip   ads on or off; ready and skip stand in for a\n"
         "                                   rewarded ad watched to the end or closed early\n"
         "  INKWORKS_GIPHY_UPLOAD_URL=URL    where GIFs are uploaded\n"
         "  INKWORKS_GIPHY_API_KEY=KEY       the upload key (never logged)\n"
         "  INKWORKS_GIPHY_USERNAME=NAME     the account uploads are filed under\n"
         "  INKWORKS_GIPHY_TIMEOUT=SECONDS   how long an upload may take\n"
         "  INKWORKS_PLAYER_NAME=NAME        the player's name on the leaderboards\n";
}

}  // namespace platform::kit
