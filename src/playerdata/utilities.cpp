/*
 * Stateless helpers between the screens and the save store, the system's URL handler, the engine
 * and the sound manager. Times travel as text: StoreTime writes what TimeText makes, and GetTime
 * reads it back through ReadTimeText or falls back to the caller's default. The page and store
 * links differ only in the AppInfo field they pass down as a member pointer, so one function
 * checks for the instance and warns. ContactUs makes that check itself, because it builds its
 * address from two fields.
 */
#include "playerdata/utilities.h"

#include <charconv>
#include <random>
#include <utility>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/url_opener.h"
#include "platform/storage/storage.h"
#include "playerdata/sound_manager.h"
#include "services/app_info.h"

namespace Inkworks {

namespace {

// The field of the live AppInfo, or nothing when no scene holds one.
template <class Field>
void OpenAppLink(Field field) {
  // The member pointer is applied only after this check, so callers can name a field while no
  // AppInfo is alive.
  if (const AppInfo* info = AppInfo::Instance.get()) {
    platform::openUrl(info->*field);
  } else {
    platform::log::warning("links: no AppInfo in this run");
  }
}

// The store link of the platform the game runs on; other platforms have none.
void OpenStoreLink(std::string AppInfo::*android, std::string AppInfo::*iphone) {
  switch (platform::runningPlatform()) {
    case platform::RuntimePlatform::Android:
      OpenAppLink(android);
      break;
    case platform::RuntimePlatform::IPhone:
      OpenAppLink(iphone);
      break;
    case platform::RuntimePlatform::Desktop:
      break;
  }
}

// Judges single bytes, so each byte of a multi-byte UTF-8 character is escaped on its own. A space
// (32) passes as plain here, which is why EscapeURL handles it first.
bool EscapedByte(unsigned char byte) {
  static constexpr std::string_view kReserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
  return byte < 32 || byte > 126 ||
         kReserved.find(static_cast<char>(byte)) != std::string_view::npos;
}

}  // namespace

std::string Utilities::TimeText(const DateTime& time) {
  return std::to_string(time.ToBinary());
}

std::optional<DateTime> Utilities::ReadTimeText(std::string_view text) {
  std::int64_t data = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, data);
  // from_chars stops at the first character that does not fit: "12x" yields 12 with stop short of
  // end, and only the last test rejects it. A leading space or plus sign, or a value beyond 64
  // bits, comes back as an error.
  if (text.empty() || error != std::errc() || stop != end) {
    return std::nullopt;
  }
  return DateTime::FromBinary(data);
}

void Utilities::StoreTime(std::string_view ppkey, const DateTime& time) {
  platform::Storage::current().saves().save(ppkey, TimeText(time));
}

DateTime Utilities::GetTime(std::string_view ppkey, const DateTime& defaultTime) {
  const std::string text = platform::Storage::current().saves().load(ppkey, "");
  // A missing key loads as empty text, so the default is returned here without a log line.
  if (text.empty()) {
    return defaultTime;
  }
  if (std::optional<DateTime> time = ReadTimeText(text)) {
    return *time;
  }
  platform::log::warning("time store: \"" + text + "\" under " + std::string(ppkey) +
                         " is no date-time; the default is used");
  return defaultTime;
}

void Utilities::RateApp() {
  OpenStoreLink(&AppInfo::PLAYSTORE_LINK, &AppInfo::APPSTORE_LINK);
}

void Utilities::ShowMoreGames() {
  OpenStoreLink(&AppInfo::PLAYSTORE_HOMEPAGE, &AppInfo::APPSTORE_HOMEPAGE);
}

void Utilities::OpenWebPage() {
  OpenAppLink(&AppInfo::WEB_PAGE);
}

void Utilities::OpenFacebookPage() {
  OpenAppLink(&AppInfo::FACEBOOK_LINK);
}

void Utilities::OpenInstagramPage() {
  OpenAppLink(&AppInfo::INSTAGRAM_LINK);
}

std::string Utilities::SupportMailLink(std::string_view appName, std::string_view appVersion,
                                       std::string_view supportEmail) {
  // "Game" and "1.2" give "Game%20%5b1.2%5d%20Support". Unescaped, an ampersand in the name would
  // end the subject and start another mail field.
  const std::string subject =
      EscapeURL(std::string(appName) + " [" + std::string(appVersion) + "] Support");
  return "mailto:" + std::string(supportEmail) + "?subject=" + subject + "&body=" + EscapeURL("");
}

void Utilities::ContactUs() {
  if (const AppInfo* info = AppInfo::Instance.get()) {
    platform::openUrl(SupportMailLink(info->APP_NAME, platform::kAppVersion, info->SUPPORT_EMAIL));
  } else {
    platform::log::warning("links: no AppInfo in this run");
  }
}

std::string Utilities::EscapeURL(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    // Where char is signed, a byte such as 0xC3 would be negative and the shift below would index
    // before kHex.
    const auto byte = static_cast<unsigned char>(c);
    if (byte == ' ') {
      escaped += "%20";
    } else if (EscapedByte(byte)) {
      escaped += '%';
      // High half first: a plus sign is 0x2b, so digits 2 and 11 give "%2b".
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 0xf];
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::vector<int> Utilities::GenerateShuffleIndices(int count) {
  std::vector<int> indices;
  if (count <= 0) {
    return indices;
  }
  indices.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    indices[static_cast<std::size_t>(i)] = i;
  }
  std::mt19937 random{std::random_device{}()};
  // Each pass settles position i with one of the entries not yet placed. Drawing from i rather
  // than 0 keeps the orders equally likely: with three entries, drawing from 0 would spread 27
  // outcomes over 6 orders unevenly.
  for (int i = 0; i < count; ++i) {
    const int j = std::uniform_int_distribution<int>(i, count - 1)(random);
    std::swap(indices[static_cast<std::size_t>(i)], indices[static_cast<std::size_t>(j)]);
  }
  return indices;
}

void Utilities::GoToScene(const std::string& sceneName) {
  platform::Engine::current().loadScene(sceneName);
}

void Utilities::ButtonClickSound() {
  // Silent when no manager is alive. The manager's own field is passed because PlaySound keeps its
  // running count in the sound after this call returns.
  if (SoundManager* sounds = SoundManager::Instance.get()) {
    sounds->PlaySound(sounds->button, false, true, 1.0f);
  }
}

platform::Sequence Utilities::CRWaitForRealSeconds(float time) {
  const double start = platform::Time::realtimeAsDouble();
  // Tested before the first suspension, so a time of zero or less ends without waiting for a
  // frame.
  while (platform::Time::realtimeAsDouble() < start + time) {
    co_await platform::nextFrame();
  }
}

}  // namespace Inkworks
