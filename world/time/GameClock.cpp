/*
 * Draws the clock labels from the live moment of TimeManager or from the moment an event carries.
 * Both ways end in Redraw, which first makes sure that the shared localized names fit the current
 * language. Those names are static, so the first clock that notices a language change rebuilds
 * them for the others too. Each clock therefore keeps in drawnLanguage_ the language it last drew,
 * and Refresh compares the two.
 */
#include "world/time/GameClock.h"

#include <algorithm>
#include <cstdio>

#include "core/events/EventHandler.h"
#include "core/text/TextCatalogManager.h"
#include "platform/engine/Concat.h"
#include "platform/engine/Content.h"
#include "world/time/TimeManager.h"

using BrindleMark::SupportedLanguages;
using BrindleMark::WordIDs;
using BrindleMark::TextCatalog::Manager;

void GameClock::Configure(const engine::ConfigNode& fields) {
    fields.Reference("timeText", timeText_);
    fields.Reference("dateText", dateText_);
    fields.Reference("seasonText", seasonText_);
    fields.Reference("yearText", yearText_);
    fields.Reference("backPanel", backPanel_);
}

void GameClock::SetLabels(engine::ui::TextLabel* time, engine::ui::TextLabel* date, engine::ui::TextLabel* season,
                          engine::ui::TextLabel* year) {
    timeText_ = time;
    dateText_ = date;
    seasonText_ = season;
    yearText_ = year;
}

void GameClock::Awake() {
    if (EnsureLocalization()) RedrawWithClock();
}

void GameClock::OnEnable() {
    if (!subscribed_) {
        EventHandler::AdvanceGame10MinuteEvent.Subscribe(this, &GameClock::EventHandler_AdvanceGame10MinuteEvent);
        EventHandler::AfterSceneLoadAndDataRestoredEvent.Subscribe(
            this, &GameClock::EventHandler_AfterSceneLoadAndDataRestoredEvent);
        subscribed_ = true;
    }
    // Outside the check above, because time and language may have moved on while the clock was
    // disabled.
    RedrawWithClock();
}

void GameClock::OnDisable() {
    if (!subscribed_) return;
    EventHandler::AdvanceGame10MinuteEvent.Unsubscribe(this, &GameClock::EventHandler_AdvanceGame10MinuteEvent);
    EventHandler::AfterSceneLoadAndDataRestoredEvent.Unsubscribe(
        this, &GameClock::EventHandler_AfterSceneLoadAndDataRestoredEvent);
    subscribed_ = false;
}

void GameClock::Refresh() {
    EnsureLocalization();
    // The result of EnsureLocalization cannot decide this: it is false when another clock has
    // already rebuilt the names. An empty drawnLanguage_ also differs, so a clock not yet drawn is
    // drawn.
    if (drawnLanguage_ != lastLocalization) RedrawWithClock();
}

bool GameClock::EnsureLocalization() {
    const SupportedLanguages current = Manager::GetCurrentLanguage();
    // lastLocalization starts as English, so without the flag a first run in English would never
    // build the names.
    if (initializedLocalization && lastLocalization == current) return false;
    BuildLocalization(current);
    return true;
}

void GameClock::BuildLocalization(SupportedLanguages language) {
    // The leading space lets GetHourString append the text directly to the minutes.
    anteMeridium = engine::Concat(" ", Manager::GetText(WordIDs::Time_AM));
    postMeridium = engine::Concat(" ", Manager::GetText(WordIDs::Time_PM));
    dayOfWeekLocalized = {
        {std::string(TimeInfo::MONDAY), Manager::GetText(WordIDs::Time_Monday)},
        {std::string(TimeInfo::TUESDAY), Manager::GetText(WordIDs::Time_Tuesday)},
        {std::string(TimeInfo::WEDNESDAY), Manager::GetText(WordIDs::Time_Wednesday)},
        {std::string(TimeInfo::THURSDAY), Manager::GetText(WordIDs::Time_Thursday)},
        {std::string(TimeInfo::FRIDAY), Manager::GetText(WordIDs::Time_Friday)},
        {std::string(TimeInfo::SATURDAY), Manager::GetText(WordIDs::Time_Saturday)},
        {std::string(TimeInfo::SUNDAY), Manager::GetText(WordIDs::Time_Sunday)},
    };
    seasonLocalized = {
        {Season::Autumn, Manager::GetText(WordIDs::Season_Autumn)},
        {Season::Winter, Manager::GetText(WordIDs::Season_Winter)},
        {Season::Spring, Manager::GetText(WordIDs::Season_Spring)},
        {Season::Summer, Manager::GetText(WordIDs::Season_Summer)},
    };
    lastLocalization = language;
    initializedLocalization = true;
}

std::string GameClock::GetHourString(const TimeInfo& timeInfo) {
    EnsureLocalization();
    const int32_t hour = timeInfo.gameHour;
    // Hour 15 with minute 47 gives "03 : 40" and the PM text; 12 stays 12 with PM, and 0 stays 00
    // with AM.
    const int32_t shownHour = hour >= 13 && hour <= 23 ? hour - 12 : hour;
    const int32_t shownMinute = timeInfo.gameMinute / 10 * 10;
    // Two int32 values take at most 11 characters each, 25 with the separator, so 32 holds even
    // out-of-range input.
    char text[32];
    std::snprintf(text, sizeof text, "%02d : %02d", shownHour, shownMinute);
    return text + (hour >= 0 && hour <= 11 ? anteMeridium : postMeridium);
}

void GameClock::RedrawWithClock() {
    if (const TimeManager* clock = TimeManager::Instance()) Redraw(clock->TimeInfo());
}

void GameClock::Redraw(const TimeInfo& timeInfo) {
    EnsureLocalization();
    if (auto* label = timeText_.get()) label->SetText(GetHourString(timeInfo));
    if (auto* label = dateText_.get()) {
        // A damaged save may hold any day text: the name then follows from the date.
        auto name = dayOfWeekLocalized.find(timeInfo.gameDayOfWeek.value_or(""));
        if (name == dayOfWeekLocalized.end()) name = dayOfWeekLocalized.find(timeInfo.GetDayOfWeek());
        std::string date = name != dayOfWeekLocalized.end() ? name->second + ". " : std::string();
        date += std::to_string(timeInfo.gameDay);
        std::erase(date, '\r');
        label->SetText(std::move(date));
    }
    if (auto* label = seasonText_.get()) {
        const auto season = seasonLocalized.find(timeInfo.gameSeason);
        // An unknown season clears the label, so it does not keep the name of an earlier one.
        label->SetText(season != seasonLocalized.end() ? season->second : std::string());
    }
    if (auto* label = yearText_.get()) label->SetText(std::to_string(timeInfo.gameYear));
    // Set only after a real redraw: without a TimeManager it stays as it was, and a later Refresh
    // tries again.
    drawnLanguage_ = lastLocalization;
}

HOLLOWMERE_REGISTER_COMPONENT(GameClock)
