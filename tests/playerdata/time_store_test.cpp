#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "../platform/storage/temp_folder.h"
#include "platform/core/log.h"
#include "platform/storage/storage.h"
#include "playerdata/date_time.h"
#include "playerdata/utilities.h"

namespace Inkworks {
namespace {

// POSIX rules, so the zones need no time-zone database: Jakarta keeps +7 all year, Berlin and
// New York change their clocks in spring and autumn.
constexpr const char* kJakarta = "WIB-7";
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";

// Sets TZ for one test and puts the old one back.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) {
      old_ = old;
    }
    set(zone);
  }
  ~TimeZone() {
    if (old_) {
      set(old_->c_str());
    } else {
      unsetenv("TZ");
      tzset();
    }
  }
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;

  void set(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

DateTime civil(int year, int month, int day, int hour, int minute,
               DateTimeKind kind = DateTimeKind::Local) {
  return *DateTime::FromCivil(year, month, day, hour, minute, 0, kind);
}

class TimeStoreTest : public ::testing::Test {
 protected:
  platform::test::TempFolder data;
  platform::test::TempFolder resources;
  platform::Storage storage{data.path(), resources.path()};
};

// Expected numbers worked out by hand from the calendar: UTC ticks, bit 63 for local times.
TEST(DateTimeBinaryTest, KnownDateTimesHaveTheirKnownBinaryForm) {
  const struct {
    const char* zone;
    DateTime time;
    std::int64_t binary;
  } cases[] = {
      {kJakarta, civil(2024, 1, 15, 12, 0), -8584963120854775808},
      {kBerlin, civil(2024, 1, 15, 12, 0), -8584962904854775808},
      {kBerlin, civil(2024, 7, 1, 12, 0), -8584817788854775808},
      {kNewYork, civil(2024, 1, 15, 12, 0), -8584962688854775808},
      {kNewYork, civil(2024, 7, 1, 12, 0), -8584817572854775808},
      // Half past midnight on the calendar's first day is before it in UTC: 2^62 is added.
      {kJakarta, civil(1, 1, 1, 0, 30), -4611686252427387904},
      {kBerlin, civil(2000, 1, 1, 0, 0, DateTimeKind::Utc), 5242508834427387904},
      {kNewYork, civil(2000, 1, 1, 0, 0, DateTimeKind::Unspecified), 630822816000000000},
  };
  for (const auto& c : cases) {
    const TimeZone zone(c.zone);
    EXPECT_EQ(c.time.ToBinary(), c.binary) << c.zone << " " << c.time.ticks;
    EXPECT_EQ(DateTime::FromBinary(c.binary), c.time) << c.zone << " " << c.time.ticks;
  }
}

TEST(DateTimeBinaryTest, ALocalSumBeforeTheCalendarMovesOnADay) {
  // 02:00 UTC on the first day is 21:00 of the day before in New York, which the calendar does
  // not hold: the reading adds a day.
  const TimeZone zone(kNewYork);
  EXPECT_EQ(DateTime::FromBinary(72'000'000'000 | INT64_MIN), civil(1, 1, 1, 21, 0));
}

TEST_F(TimeStoreTest, ALocalTimeComesBackToTheTickAndIsStoredAsANegativeNumber) {
  for (const char* name : {kJakarta, kBerlin, kNewYork}) {
    const TimeZone zone(name);
    const DateTime now = DateTime::Now();
    Utilities::StoreTime("LastAd", now);
    EXPECT_EQ(Utilities::GetTime("LastAd", {}), now) << name;
    const std::string text = storage.saves().load("LastAd", "");
    EXPECT_EQ(text.front(), '-') << text;
    EXPECT_EQ(text.find_first_not_of("0123456789", 1), std::string::npos) << text;
  }
}

TEST_F(TimeStoreTest, AWinterTimeReadInSummerKeepsItsOwnDatesOffset) {
  TimeZone zone(kBerlin);
  Utilities::StoreTime("Winter", civil(2024, 1, 15, 12, 0));
  Utilities::StoreTime("Summer", civil(2024, 7, 1, 12, 0));
  EXPECT_EQ(Utilities::GetTime("Winter", {}), civil(2024, 1, 15, 12, 0));
  EXPECT_EQ(Utilities::GetTime("Summer", {}), civil(2024, 7, 1, 12, 0));

  // The same UTC moments seen from another zone: 17:00 and 16:00 UTC, 18:00 in Berlin both.
  zone.set(kNewYork);
  Utilities::StoreTime("Winter", civil(2024, 1, 15, 12, 0));
  Utilities::StoreTime("Summer", civil(2024, 7, 1, 12, 0));
  zone.set(kBerlin);
  EXPECT_EQ(Utilities::GetTime("Winter", {}), civil(2024, 1, 15, 18, 0));
  EXPECT_EQ(Utilities::GetTime("Summer", {}), civil(2024, 7, 1, 18, 0));
}

TEST_F(TimeStoreTest, TextThatIsNoDateTimeReadsAsTheDefaultWithOneLine) {
  const TimeZone zone(kJakarta);
  const DateTime fallback = civil(2020, 2, 29, 9, 15);
  EXPECT_EQ(Utilities::GetTime("NeverStored", fallback), fallback);
  for (const char* text : {"abc", "12a", " 5", "+5", "5 ", "--5", "99999999999999999999",
                           // Kind unspecified and UTC, ticks past the year 9999.
                           "3155378976000000000", "9223372036854775807"}) {
    storage.saves().save("Broken", text);
    platform::log::Capture lines;
    EXPECT_EQ(Utilities::GetTime("Broken", fallback), fallback) << text;
    EXPECT_TRUE(lines.contains("time store")) << text;
    EXPECT_EQ(std::count(lines.text().begin(), lines.text().end(), '\n'), 1) << lines.text();
  }
}

}  // namespace
}  // namespace Inkworks
