#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace Inkworks {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A calendar moment as ticks of 100 ns since 0001-01-01 00:00:00, in the clock its kind names.
// Local times follow the C library's time-zone rules (TZ), so the offset in force at a moment
// is the one of that moment's own date.
struct DateTime {
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  // 9999-12-31 23:59:59.9999999, the last tick a date-time can hold.
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
  // 1970-01-01 00:00:00.
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  std::int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;

  static DateTime Now();  // the local time now
  DateTime AddSeconds(double seconds) const;
  double SecondsSince(const DateTime& earlier) const;  // this - earlier, in seconds
  auto operator<=>(const DateTime&) const = default;

  // The calendar date and time of the ticks (kind aside), and back; nullopt when the fields
  // name no moment from year 1 to year 9999.
  static std::optional<DateTime> FromCivil(int year, int month, int day, int hour = 0,
                                           int minute = 0, int second = 0,
                                           DateTimeKind kind = DateTimeKind::Unspecified);

  // The one signed integer the time store writes: ticks in bits 0 to 61, the kind in 62 and
  // 63. A local time goes in as its UTC ticks (2^62 added when that is negative).
  std::int64_t ToBinary() const;
  // The inverse; nullopt when the number names no valid date-time.
  static std::optional<DateTime> FromBinary(std::int64_t data);
};

// Local time minus UTC, in ticks, in force at a UTC moment, and at a moment of local clock time
// (for a local time the clocks show twice or never, the C library's choice).
std::int64_t LocalOffsetAtUtc(std::int64_t utcTicks);
std::int64_t LocalOffsetAtLocal(std::int64_t localTicks);

}  // namespace Inkworks
