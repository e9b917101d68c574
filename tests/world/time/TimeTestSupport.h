/*
 * Builds game moments for tests and logs the time events that fire while a recorder exists. At
 * fills a TimeInfo field by field, and TimeEventRecorder hooks its private handlers to the static
 * events of EventHandler, turning a call into a name, a text of the moment and the address of the
 * argument. A test creates the recorder, moves the clock, then reads the lists directly or narrows
 * them with Count and Coarse.
 */
#pragma once

#include <string>
#include <vector>

#include "core/events/EventHandler.h"
#include "core/types/TimeInfo.h"

namespace timetest {

inline TimeInfo At(Season season, int day, int hour, int minute, int second, int year = 2023) {
    TimeInfo t;
    t.gameSeason = season;
    t.gameYear = year;
    t.gameDay = day;
    t.gameHour = hour;
    t.gameMinute = minute;
    t.gameSecond = second;
    // GetDayOfWeek takes no argument and is asked of the object being filled, so it comes after
    // the date fields.
    t.gameDayOfWeek = t.GetDayOfWeek();
    return t;
}

// Records every time event, with the moment it carried, while it lives.
class TimeEventRecorder {
public:
    std::vector<std::string> events;
    // Text made during the event, so it keeps the moment even if the sender changes its TimeInfo
    // afterwards.
    std::vector<std::string> moments;
    // Addresses of the arguments, not copies: good for telling which object was passed, but the
    // object may have changed or gone since.
    std::vector<const TimeInfo*> records;

    TimeEventRecorder() {
        EventHandler::AdvanceGameYearEvent.Subscribe(this, &TimeEventRecorder::Year);
        EventHandler::AdvanceGameSeasonEvent.Subscribe(this, &TimeEventRecorder::Season);
        EventHandler::AdvanceGameDayEvent.Subscribe(this, &TimeEventRecorder::Day);
        EventHandler::AdvanceGameHourEvent.Subscribe(this, &TimeEventRecorder::Hour);
        EventHandler::OnEveningStarted.Subscribe(this, &TimeEventRecorder::Evening);
        EventHandler::AdvanceGameMinuteEvent.Subscribe(this, &TimeEventRecorder::Minute);
        EventHandler::AdvanceGame10MinuteEvent.Subscribe(this, &TimeEventRecorder::TenMinutes);
        EventHandler::MorningStarted.Subscribe(this, &TimeEventRecorder::Morning);
    }
    // Mirrors the constructor pair by pair. An event added there needs its line here too, or the
    // static event would keep pointing at a dead recorder.
    ~TimeEventRecorder() {
        EventHandler::AdvanceGameYearEvent.Unsubscribe(this, &TimeEventRecorder::Year);
        EventHandler::AdvanceGameSeasonEvent.Unsubscribe(this, &TimeEventRecorder::Season);
        EventHandler::AdvanceGameDayEvent.Unsubscribe(this, &TimeEventRecorder::Day);
        EventHandler::AdvanceGameHourEvent.Unsubscribe(this, &TimeEventRecorder::Hour);
        EventHandler::OnEveningStarted.Unsubscribe(this, &TimeEventRecorder::Evening);
        EventHandler::AdvanceGameMinuteEvent.Unsubscribe(this, &TimeEventRecorder::Minute);
        EventHandler::AdvanceGame10MinuteEvent.Unsubscribe(this, &TimeEventRecorder::TenMinutes);
        EventHandler::MorningStarted.Unsubscribe(this, &TimeEventRecorder::Morning);
    }
    // A copy would skip the subscriptions, yet its destructor would still unsubscribe.
    TimeEventRecorder(const TimeEventRecorder&) = delete;
    TimeEventRecorder& operator=(const TimeEventRecorder&) = delete;

    size_t Count(const std::string& name) const {
        size_t n = 0;
        for (const auto& e : events) n += e == name;
        return n;
    }
    // The events other than minute and ten-minute ones, in order.
    std::vector<std::string> Coarse() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e != "minute" && e != "10min") out.push_back(e);
        return out;
    }
    void Clear() {
        events.clear();
        moments.clear();
        records.clear();
    }

private:
    void Note(const char* name, const TimeInfo& t) {
        events.push_back(name);
        moments.push_back(t.ToString());
        records.push_back(&t);
    }
    void Year(const TimeInfo& t) { Note("year", t); }
    void Season(const TimeInfo& t) { Note("season", t); }
    void Day(const TimeInfo& t) { Note("day", t); }
    void Hour(const TimeInfo& t) { Note("hour", t); }
    // This event carries no moment, so only the name is stored. After hour, evening, minute there
    // are three events but two moments and two records, so an index into one list need not fit the
    // others.
    void Evening() { events.push_back("evening"); }
    void Minute(const TimeInfo& t) { Note("minute", t); }
    void TenMinutes(const TimeInfo& t) { Note("10min", t); }
    void Morning(const TimeInfo& t) { Note("morning", t); }
};

}  // namespace timetest
