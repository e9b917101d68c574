#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A moment of the device's local calendar (proleptic Gregorian, no time zone attached).
struct LocalDateTime {
    int year = 1;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int64_t subsecondTicks = 0;  // 100-ns units, 0..9'999'999

    bool IsValid() const;
    // "YYYY-MM-DDTHH:MM:SS".
    std::string ToString() const;
    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

// The one way wall-clock time enters the game. Tests and headless runs pin it, so that a run
// repeats: either through SetOverride or, for a whole process, through the environment
// variable HOLLOWMERE_CLOCK ("YYYY-MM-DD" or "YYYY-MM-DDTHH:MM[:SS]").
class SystemClock {
public:
    static constexpr std::string_view kEnvironmentVariable = "HOLLOWMERE_CLOCK";
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

    // The local date and time now: the pinned moment when there is one, else the device's.
    static LocalDateTime Now();
    // 100-ns ticks of Now() since 0001-01-01 00:00:00.
    static int64_t NowTicks();

    // Pins the clock; false (and nothing changes) for an impossible moment.
    static bool SetOverride(const LocalDateTime& moment);
    static bool SetOverrideTicks(int64_t ticks);
    // Back to the device's clock (the environment's pin, when set, applies again).
    static void ClearOverride();
    static bool HasOverride();

    // 100-ns ticks since 0001-01-01 00:00:00; the moment must be valid.
    static int64_t ToTicks(const LocalDateTime& moment);
    // The moment of a tick count in 0 .. ToTicks(9999-12-31 23:59:59.9999999).
    static std::optional<LocalDateTime> FromTicks(int64_t ticks);
    // "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS" (a blank may stand for the T).
    static std::optional<LocalDateTime> Parse(std::string_view text);

private:
    static LocalDateTime DeviceNow();
};

}  // namespace engine
