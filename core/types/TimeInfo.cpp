#include "core/types/TimeInfo.h"

#include <array>
#include <charconv>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "core/events/EventHandler.h"
#include "platform/engine/Random.h"
#include "platform/engine/RunSeed.h"

namespace {

constexpr std::array<std::string_view, 7> kDayNames = {TimeInfo::SUNDAY,    TimeInfo::MONDAY,   TimeInfo::TUESDAY,
                                                       TimeInfo::WEDNESDAY, TimeInfo::THURSDAY, TimeInfo::FRIDAY,
                                                       TimeInfo::SATURDAY};

std::vector<std::string_view> SplitTabs(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (;;) {
        const size_t tab = text.find('\t', start);
        pieces.push_back(text.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return pieces;
        start = tab + 1;
    }
}

// Decimal int32 with an optional sign and surrounding blanks.
std::optional<int32_t> ParseInt32(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

Season NextSeason(Season s) {
    return static_cast<Season>(static_cast<int32_t>(s) + 1);
}

}  // namespace

std::string TimeInfo::GetDayOfWeek() const {
    const int32_t index = (gameDay + 30 * static_cast<int32_t>(gameSeason)) % 7;  // sign of the dividend
    return index >= 0 && index < 7 ? std::string(kDayNames[index]) : std::string();
}

void TimeInfo::UpdateGameSecond() {
    if (++gameSecond < 60) return;
    gameSecond = 0;
    if (++gameMinute >= 60) {
        gameMinute = 0;
        if (++gameHour >= 24) {
            gameHour = 0;
            if (++gameDay >= 31) {
                gameDay = 1;
                gameSeason = NextSeason(gameSeason);
                if (static_cast<int32_t>(gameSeason) >= 4) {
                    gameSeason = Season::Spring;
                    gameYear = gameYear >= 9999 ? 1 : gameYear + 1;
                    EventHandler::CallAdvanceGameYearEvent(*this);
                }
                EventHandler::CallAdvanceGameSeasonEvent(*this);
            }
            gameDayOfWeek = GetDayOfWeek();
            // Under a pinned run seed the engine's random starts each day afresh from the pin and
            // the date, so the night's draws (the crops' extra growth among them) and the day after
            // follow from the pin and the days alone, not from all that drew before in the run.
            if (const auto pinned = engine::RunSeed::For("new day"))
                engine::Random::InitState(static_cast<uint32_t>(*pinned ^ (static_cast<uint64_t>(gameYear) * 1000 +
                                                                           static_cast<uint64_t>(gameSeason) * 100 +
                                                                           static_cast<uint64_t>(gameDay))));
            EventHandler::CallAdvanceGameDayEvent(*this);
        }
        EventHandler::CallAdvanceGameHourEvent(*this);
        if (gameHour == EVENING_HOUR) EventHandler::CallEveningStarted();
    }
    EventHandler::CallAdvanceGameMinuteEvent(*this);
    if (gameMinute % 10 == 0) EventHandler::CallAdvanceGame10MinuteEvent(*this);
}

std::string TimeInfo::ToString() const {
    std::string out(::ToString(gameSeason));
    out += '\t';
    out += gameDayOfWeek.value_or("");
    for (int32_t n : {gameYear, gameDay, gameHour, gameMinute, gameSecond}) {
        out += '\t';
        out += std::to_string(n);
    }
    return out;
}

std::optional<TimeInfo> TimeInfo::TryParse(std::string_view text) {
    const auto pieces = SplitTabs(text);
    if (pieces.size() < 7) return std::nullopt;
    const auto season = SeasonFromName(pieces[0]);
    if (!season) return std::nullopt;
    TimeInfo t;
    t.gameSeason = *season;
    t.gameDayOfWeek = std::string(pieces[1]);
    int32_t* numbers[] = {&t.gameYear, &t.gameDay, &t.gameHour, &t.gameMinute, &t.gameSecond};
    for (size_t i = 0; i < 5; ++i) {
        const auto n = ParseInt32(pieces[2 + i]);
        if (!n) return std::nullopt;
        *numbers[i] = *n;
    }
    return t;
}

TimeInfo TimeInfo::Parse(std::string_view text) {
    auto parsed = TryParse(text);
    if (!parsed) throw std::invalid_argument("not a game time: \"" + std::string(text) + "\"");
    return *parsed;
}

void TimeInfo::CarryDays() {
    while (gameDay > 30) {
        gameDay -= 30;
        if (gameSeason == Season::Winter) {
            gameSeason = Season::Spring;
            ++gameYear;
        } else {
            gameSeason = NextSeason(gameSeason);
        }
    }
}

void TimeInfo::AddOneDay() {
    ++gameDay;
    CarryDays();
}

void TimeInfo::FastforwardDays(int32_t days) {
    gameDay += days;
    CarryDays();
}

void TimeInfo::AddHoursWithCarry(int32_t hours) {
    gameHour += hours;
    if (gameHour >= 24) {
        gameHour -= 24;
        AddOneDay();
    }
}

void TimeInfo::FastforwardHours(int32_t hours) {
    if (hours >= 24) FastforwardDays(hours / 24);
    AddHoursWithCarry(hours % 24);
}

void TimeInfo::FastforwardMinutes(int32_t minutes) {
    if (minutes >= 60) {
        if (minutes >= 1440) FastforwardDays(minutes / 1440);
        AddHoursWithCarry((minutes / 60) % 24);
    }
    gameMinute += minutes % 60;
    if (gameMinute >= 60) {
        gameMinute -= 60;
        if (++gameHour > 23) {
            gameHour = 0;
            AddOneDay();
        }
    }
}

void TimeInfo::RewindDays(int32_t days) {
    gameDay -= days;
    while (gameDay <= 0) {
        gameDay += 30;
        if (gameSeason == Season::Spring) {
            gameSeason = Season::Winter;
            --gameYear;
        } else {
            gameSeason = static_cast<Season>(static_cast<int32_t>(gameSeason) - 1);
        }
    }
}

void TimeInfo::RewindHours(int32_t hours) {
    if (hours >= 24) RewindDays(hours / 24);
    if (gameHour < hours % 24) {
        RewindDays(1);
        gameHour += 24;
    }
    gameHour -= hours % 24;
}

namespace {
auto Key(const TimeInfo& t) {
    return std::make_tuple(t.gameYear, static_cast<int32_t>(t.gameSeason), t.gameDay, t.gameHour, t.gameMinute,
                           t.gameSecond);
}
}  // namespace

bool operator>(const TimeInfo& a, const TimeInfo& b) {
    return Key(a) > Key(b);
}
bool operator<(const TimeInfo& a, const TimeInfo& b) {
    return Key(a) < Key(b);
}
