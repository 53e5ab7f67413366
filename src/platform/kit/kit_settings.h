#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace platform::kit {

// The kit's settings: <data>/kit_settings.json, each field then overridden by the environment
// when its variable is set and non-empty. Credentials live only here, never in code or logs.
//   adsOn               INKWORKS_ADS=on|off (ready|skip, the stand-in ads, also mean on)
//   giphyUploadUrl      INKWORKS_GIPHY_UPLOAD_URL
//   giphyApiKey         INKWORKS_GIPHY_API_KEY
//   giphyUsername       INKWORKS_GIPHY_USERNAME
//   giphyTimeoutSeconds INKWORKS_GIPHY_TIMEOUT (whole seconds, at least 1)
//   playerName          INKWORKS_PLAYER_NAME
struct KitSettings {
  bool adsOn = true;
  std::string giphyUploadUrl = "https://upload.giphy.com/v1/gifs";
  std::string giphyApiKey;
  std::string giphyUsername;
  long giphyTimeoutSeconds = 60;
  std::string playerName;
};

// The settings file's name inside the data folder.
inline constexpr const char* kKitSettingsFileName = "kit_settings.json";

// Reads the settings from `file` (missing is fine: the defaults; a broken file or a field of
// the wrong type is logged and left at its default), then `environment` (nullptr when unset).
KitSettings readKitSettings(const std::filesystem::path& file,
                            const std::function<const char*(const char*)>& environment);

// The settings of this run: read once per engine from the storage's data folder and the
// process environment. Without an engine (plain unit tests) they are read afresh on each call.
const KitSettings& kitSettings();

// The environment variables above with one line of help each, for `--help`.
std::string kitSettingsHelp();

}  // namespace platform::kit
