#include "platform/engine/SystemClock.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>

#include "platform/engine/Log.h"

namespace engine {

namespace {

std::mutex clockMutex;
std::optional<int64_t> overrideTicks;
bool warnedAboutEnvironment = false;

bool IsLeapYear(int64_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int64_t year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days since 1970-01-01 of a civil date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int64_t& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = yoe + era * 400 + (m <= 2);
}

constexpr int64_t kEpochDays = -719162;                   // 0001-01-01 relative to 1970-01-01
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

bool ReadNumber(std::string_view& text, size_t digits, int& out) {
    if (text.size() < digits) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + digits, out);
    if (ec != std::errc() || end != text.data() + digits) return false;
    text.remove_prefix(digits);
    return true;
}

bool Expect(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

std::optional<LocalDateTime> EnvironmentPin() {
    const char* value = std::getenv(std::string(SystemClock::kEnvironmentVariable).c_str());
    if (!value || !*value) return std::nullopt;
    auto parsed = SystemClock::Parse(value);
    if (!parsed && !warnedAboutEnvironment) {
        warnedAboutEnvironment = true;
        Log::Error(std::string(SystemClock::kEnvironmentVariable) + " holds '" + value +
                   "', which is no date (YYYY-MM-DD[THH:MM[:SS]]); the device's clock is used");
    }
    return parsed;
}

}  // namespace

bool LocalDateTime::IsValid() const {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
           hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59 &&
           subsecondTicks >= 0 && subsecondTicks < SystemClock::kTicksPerSecond;
}

std::string LocalDateTime::ToString() const {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
    return text;
}

int64_t SystemClock::ToTicks(const LocalDateTime& m) {
    const int64_t days = DaysFromCivil(m.year, m.month, m.day) - kEpochDays;
    const int64_t seconds = m.hour * 3600LL + m.minute * 60LL + m.second;
    return days * kTicksPerDay + seconds * kTicksPerSecond + m.subsecondTicks;
}

std::optional<LocalDateTime> SystemClock::FromTicks(int64_t ticks) {
    if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
    LocalDateTime m;
    int64_t year = 1;
    CivilFromDays(ticks / kTicksPerDay + kEpochDays, year, m.month, m.day);
    m.year = static_cast<int>(year);
    int64_t rest = ticks % kTicksPerDay;
    m.subsecondTicks = rest % kTicksPerSecond;
    rest /= kTicksPerSecond;
    m.second = static_cast<int>(rest % 60);
    m.minute = static_cast<int>(rest / 60 % 60);
    m.hour = static_cast<int>(rest / 3600);
    return m;
}

std::optional<LocalDateTime> SystemClock::Parse(std::string_view text) {
    LocalDateTime m;
    if (!ReadNumber(text, 4, m.year) || !Expect(text, '-') || !ReadNumber(text, 2, m.month) || !Expect(text, '-') ||
        !ReadNumber(text, 2, m.day))
        return std::nullopt;
    if (!text.empty()) {
        if (!Expect(text, 'T') && !Expect(text, ' ')) return std::nullopt;
        if (!ReadNumber(text, 2, m.hour) || !Expect(text, ':') || !ReadNumber(text, 2, m.minute)) return std::nullopt;
        if (!text.empty() && (!Expect(text, ':') || !ReadNumber(text, 2, m.second))) return std::nullopt;
        if (!text.empty()) return std::nullopt;
    }
    if (!m.IsValid()) return std::nullopt;
    return m;
}

LocalDateTime SystemClock::DeviceNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    LocalDateTime m;
    m.year = local.tm_year + 1900;
    m.month = local.tm_mon + 1;
    m.day = local.tm_mday;
    m.hour = local.tm_hour;
    m.minute = local.tm_min;
    m.second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second
    const auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
    const int64_t sub = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceSecond).count() / 100;
    m.subsecondTicks = sub < 0 || sub >= kTicksPerSecond ? 0 : sub;
    if (!m.IsValid()) m = LocalDateTime{2023, 1, 1};  // a device calendar outside 1..9999
    return m;
}

LocalDateTime SystemClock::Now() {
    {
        const std::lock_guard lock(clockMutex);
        if (overrideTicks) return *FromTicks(*overrideTicks);
        if (auto pinned = EnvironmentPin()) return *pinned;
    }
    return DeviceNow();
}

int64_t SystemClock::NowTicks() {
    return ToTicks(Now());
}

bool SystemClock::SetOverride(const LocalDateTime& moment) {
    if (!moment.IsValid()) return false;
    const std::lock_guard lock(clockMutex);
    overrideTicks = ToTicks(moment);
    return true;
}

bool SystemClock::SetOverrideTicks(int64_t ticks) {
    if (!FromTicks(ticks)) return false;
    const std::lock_guard lock(clockMutex);
    overrideTicks = ticks;
    return true;
}

void SystemClock::ClearOverride() {
    const std::lock_guard lock(clockMutex);
    overrideTicks.reset();
}

bool SystemClock::HasOverride() {
    const std::lock_guard lock(clockMutex);
    return overrideTicks.has_value();
}

}  // namespace engine
