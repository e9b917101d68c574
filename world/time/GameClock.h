#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/text/SupportedLanguages.h"
#include "core/types/TimeInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/translation/TranslationTable.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

// The on-screen clock: time, date, season and year labels. They change every ten game minutes
// and when a scene was entered; names are localized.
class GameClock : public engine::Component, public engine::ILocalizable {
public:
    // "timeText", "dateText", "seasonText", "yearText": labels; "backPanel": the background.
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Called on a language change: rebuilds the shared names once per language and redraws
    // a clock still showing another language.
    void Refresh() override;

    // "hh : mm" and the AM or PM text: a 12-hour clock with minutes shown in steps of ten.
    static std::string GetHourString(const TimeInfo& timeInfo);

    engine::ui::TextLabel* TimeText() const { return timeText_.get(); }
    engine::ui::TextLabel* DateText() const { return dateText_.get(); }
    engine::ui::TextLabel* SeasonText() const { return seasonText_.get(); }
    engine::ui::TextLabel* YearText() const { return yearText_.get(); }
    engine::ui::RectTransform* BackPanel() const { return backPanel_.get(); }

    void SetLabels(engine::ui::TextLabel* time, engine::ui::TextLabel* date, engine::ui::TextLabel* season,
                   engine::ui::TextLabel* year);

private:
    // True when the shared names were rebuilt.
    static bool EnsureLocalization();
    static void BuildLocalization(BrindleMark::SupportedLanguages language);
    void Redraw(const TimeInfo& timeInfo);
    void RedrawWithClock();
    void EventHandler_AdvanceGame10MinuteEvent(const TimeInfo& timeInfo) { Redraw(timeInfo); }
    void EventHandler_AfterSceneLoadAndDataRestoredEvent() { RedrawWithClock(); }

    engine::Ref<engine::ui::TextLabel> timeText_;
    engine::Ref<engine::ui::TextLabel> dateText_;
    engine::Ref<engine::ui::TextLabel> seasonText_;
    engine::Ref<engine::ui::TextLabel> yearText_;
    engine::Ref<engine::ui::RectTransform> backPanel_;
    std::optional<BrindleMark::SupportedLanguages> drawnLanguage_;
    bool subscribed_ = false;

    static inline std::string anteMeridium;
    static inline std::string postMeridium;
    static inline std::map<std::string, std::string, std::less<>> dayOfWeekLocalized;
    static inline std::map<Season, std::string> seasonLocalized;
    static inline bool initializedLocalization = false;
    static inline BrindleMark::SupportedLanguages lastLocalization = BrindleMark::SupportedLanguages::English;
};
