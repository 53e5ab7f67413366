#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/sequence.h"
#include "playerdata/date_time.h"

namespace Inkworks {

// Operations several screens share: the time store, the outward links, a URL escape, a
// shuffle, the click sound, a scene change and a real-time wait. Holds no data: the addresses
// come from AppInfo::Instance.
class Utilities {
 public:
  // The date-time's binary form as decimal text, in the save store's default file.
  static void StoreTime(std::string_view ppkey, const DateTime& time);
  // defaultTime when the key was never stored, or its text is no decimal integer or names no
  // valid date-time (then with one log line).
  static DateTime GetTime(std::string_view ppkey, const DateTime& defaultTime);
  // The text StoreTime writes, and its reading (nullopt for text GetTime would not accept).
  static std::string TimeText(const DateTime& time);
  static std::optional<DateTime> ReadTimeText(std::string_view text);

  // Each asks the system to open an address of AppInfo; the game never learns whether it did.
  // The store links serve only their own phone platform and do nothing elsewhere.
  static void RateApp();
  static void OpenWebPage();
  static void OpenInstagramPage();
  static void ShowMoreGames();
  static void OpenFacebookPage();
  static void ContactUs();
  // The support mail's address: only the subject is escaped, and the body is empty.
  static std::string SupportMailLink(std::string_view appName, std::string_view appVersion,
                                     std::string_view supportEmail);

  // Spaces come out as "%20", a plus sign as "%2b"; reserved and non-printable bytes as
  // lowercase %xx.
  static std::string EscapeURL(std::string_view text);
  // 0 ... count - 1 in an order drawn uniformly from all orders; empty for count <= 0.
  static std::vector<int> GenerateShuffleIndices(int count);
  // Loads the scene of that name in place of the current one, at the end of the frame.
  static void GoToScene(const std::string& sceneName);
  static void ButtonClickSound();
  // Ends in the first frame whose real time since start is at least `time` past the frame it
  // began in, so it runs out while game time is paused. Start it from a component:
  //   co_await startSequence(Utilities::CRWaitForRealSeconds(2));
  static platform::Sequence CRWaitForRealSeconds(float time);
};

}  // namespace Inkworks
