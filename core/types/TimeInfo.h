#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/types/Season.h"

// One moment of the game calendar: 60 s, 60 min, 24 h, 30-day seasons, 4 seasons a year.
// The clock owns the live record; anyone who remembers a moment keeps a Clone.
class TimeInfo {
public:
    static constexpr int32_t EVENING_HOUR = 20;
    static constexpr std::string_view SUNDAY = "Sun";
    static constexpr std::string_view MONDAY = "Mon";
    static constexpr std::string_view TUESDAY = "Tue";
    static constexpr std::string_view WEDNESDAY = "Wed";
    static constexpr std::string_view THURSDAY = "Thu";
    static constexpr std::string_view FRIDAY = "Fri";
    static constexpr std::string_view SATURDAY = "Sat";

    Season gameSeason = Season::Spring;
    std::optional<std::string> gameDayOfWeek;  // absent until someone sets it
    int32_t gameYear = 0;
    int32_t gameDay = 0;
    int32_t gameHour = 0;
    int32_t gameMinute = 0;
    int32_t gameSecond = 0;

    // Advances one second, rolling units over and raising the hub's time events.
    void UpdateGameSecond();
    std::string GetDayOfWeek() const;
    TimeInfo Clone() const { return *this; }

    std::string ToString() const;
    // Throws std::invalid_argument on a malformed text.
    static TimeInfo Parse(std::string_view text);
    static std::optional<TimeInfo> TryParse(std::string_view text);

    void FastforwardMinutes(int32_t minutes);
    void FastforwardHours(int32_t hours);
    void FastforwardDays(int32_t days);
    void RewindDays(int32_t days);
    void RewindHours(int32_t hours);

    friend bool operator>(const TimeInfo& a, const TimeInfo& b);
    friend bool operator<(const TimeInfo& a, const TimeInfo& b);

private:
    void CarryDays();
    void AddOneDay();
    void AddHoursWithCarry(int32_t hours);
};
