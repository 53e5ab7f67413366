/*
 * Converts between 100 ns ticks, calendar fields, local time and the single number used for
 * storage. Offsets come from the C library: Now and FromBinary add the one in force at a UTC
 * moment, while ToBinary subtracts the one in force at a local moment. ToBinary and FromBinary
 * rely on the same bit constants, so they must change together, and numbers already stored depend
 * on them.
 */
#include "playerdata/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace Inkworks {

namespace {

// Bit 62 lies above every valid tick count. It marks a UTC value, and it is also the amount added
// to a negative local one.
constexpr std::int64_t kTicksCeiling = std::int64_t{1} << 62;
constexpr std::int64_t kTicksMask = kTicksCeiling - 1;
// The sign bit of the stored number, so a local time is always negative there, which is what
// FromBinary tests first.
constexpr std::uint64_t kLocalBit = std::uint64_t{1} << 63;

// Whole seconds since 1970 of a tick count, rounded down.
std::time_t UnixSeconds(std::int64_t ticks) {
  const std::int64_t since = ticks - DateTime::kUnixEpochTicks;
  std::int64_t seconds = since / DateTime::kTicksPerSecond;
  // Division truncates toward zero: one tick before 1970 gives 0 with a remainder of -1, and has
  // to become second -1.
  if (since % DateTime::kTicksPerSecond < 0) {
    --seconds;
  }
  return static_cast<std::time_t>(seconds);
}

}  // namespace

std::int64_t LocalOffsetAtUtc(std::int64_t utcTicks) {
  // Outside the calendar the offset of its nearest end applies.
  const std::time_t moment =
      UnixSeconds(std::clamp<std::int64_t>(utcTicks, 0, DateTime::kMaxTicks));
  // tzset so that a TZ changed while running is honoured; localtime_r alone need not read it.
  tzset();
  std::tm local{};
  if (!localtime_r(&moment, &local)) {
    return 0;
  }
  return static_cast<std::int64_t>(local.tm_gmtoff) * DateTime::kTicksPerSecond;
}

std::int64_t LocalOffsetAtLocal(std::int64_t localTicks) {
  const std::int64_t clamped = std::clamp<std::int64_t>(localTicks, 0, DateTime::kMaxTicks);
  // Reading the local ticks as UTC lets gmtime_r split them into fields unchanged; mktime then
  // takes those fields as local time. For 12:00 at UTC+2 it returns 10:00 UTC, and the difference
  // is the offset of 2 h.
  const std::time_t asIfUtc = UnixSeconds(clamped);
  std::tm fields{};
  if (!gmtime_r(&asIfUtc, &fields)) {
    return 0;
  }
  fields.tm_isdst = -1;  // let the zone's rules say whether summer time is in force
  const std::time_t utc = std::mktime(&fields);
  // -1 is mktime's error value but also the real second before 1970; both cases take the offset
  // found by treating the ticks as UTC.
  if (utc == static_cast<std::time_t>(-1)) {
    return LocalOffsetAtUtc(clamped);
  }
  return static_cast<std::int64_t>(asIfUtc - utc) * DateTime::kTicksPerSecond;
}

DateTime DateTime::Now() {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
  const std::int64_t utc =
      kUnixEpochTicks +
      std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  return {utc + LocalOffsetAtUtc(utc), DateTimeKind::Local};
}

DateTime DateTime::AddSeconds(double seconds) const {
  // Kept inside the calendar: a wild interval must not wrap the tick count.
  const double moved = static_cast<double>(ticks) + seconds * static_cast<double>(kTicksPerSecond);
  const double kept = std::clamp(moved, 0.0, static_cast<double>(kMaxTicks));
  // As a double, kMaxTicks rounds up by one tick, so the clamp alone could let through a value
  // just past the end.
  return {std::min(static_cast<std::int64_t>(std::llround(kept)), kMaxTicks), kind};
}

// Compares raw ticks and ignores the kinds, so both times must be on the same clock.
double DateTime::SecondsSince(const DateTime& earlier) const {
  return static_cast<double>(ticks - earlier.ticks) / static_cast<double>(kTicksPerSecond);
}

std::optional<DateTime> DateTime::FromCivil(int year, int month, int day, int hour, int minute,
                                            int second, DateTimeKind kind) {
  using namespace std::chrono;
  const year_month_day date{std::chrono::year{year}, std::chrono::month{unsigned(month)},
                            std::chrono::day{unsigned(day)}};
  // Month and day are also tested as ints, because a negative one has wrapped in the unsigned
  // cast; ok() rejects dates such as 30 February.
  if (year < 1 || year > 9999 || month < 1 || day < 1 || !date.ok() || hour < 0 || hour > 23 ||
      minute < 0 || minute > 59 || second < 0 || second > 59) {
    return std::nullopt;
  }
  const std::int64_t days = sys_days{date}.time_since_epoch().count();
  const std::int64_t seconds =
      days * 86'400 + std::int64_t{hour} * 3'600 + std::int64_t{minute} * 60 + second;
  return DateTime{kUnixEpochTicks + seconds * kTicksPerSecond, kind};
}

std::int64_t DateTime::ToBinary() const {
  switch (kind) {
    case DateTimeKind::Local: {
      std::int64_t utc = ticks - LocalOffsetAtLocal(ticks);
      // Happens at the calendar's start in zones ahead of UTC: 0001-01-01 00:00 at UTC+1 is -1 h,
      // stored as 2^62 minus 1 h.
      if (utc < 0) {
        utc += kTicksCeiling;
      }
      return static_cast<std::int64_t>(static_cast<std::uint64_t>(utc) | kLocalBit);
    }
    case DateTimeKind::Utc:
      return ticks | kTicksCeiling;
    case DateTimeKind::Unspecified:
      break;
  }
  return ticks;
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t data) {
  if (data < 0) {
    std::int64_t utc = data & kTicksMask;
    // A local time stored from just after the calendar's start wrapped to the top.
    if (utc > kTicksCeiling - kTicksPerDay) {
      utc -= kTicksCeiling;
    }
    std::int64_t local = utc + LocalOffsetAtUtc(utc);
    // Moves one day on and keeps the time of day: -1 h becomes 23:00 on 0001-01-01.
    if (local < 0) {
      local += kTicksPerDay;
    }
    if (local < 0 || local > kMaxTicks) {
      return std::nullopt;
    }
    return DateTime{local, DateTimeKind::Local};
  }
  const std::int64_t raw = data & kTicksMask;
  if (raw > kMaxTicks) {
    return std::nullopt;
  }
  return DateTime{raw, (data & kTicksCeiling) ? DateTimeKind::Utc : DateTimeKind::Unspecified};
}

}  // namespace Inkworks
