#include <string>

#include "app/scenarios/Scenarios.h"
#include "core/events/EventHandler.h"
#include "core/save/SaveLoadManager.h"
#include "core/text/TextCatalogManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/ui/TextLabel.h"
#include "player/stats/CharacterStats.h"
#include "player/stats/MenuStatsAndSkillsUI.h"
#include "player/stats/SkillUI.h"
#include "player/stats/StatUI.h"

namespace app::scenarios {

namespace {

using BrindleMark::Stats::CharacterStatName;
using BrindleMark::Stats::CharacterStats;
using BrindleMark::Stats::MenuStatsAndSkillsUI;

constexpr const char* kPage = "StatsAndSkillsPage";

std::string Text(const engine::Ref<engine::ui::TextLabel>& label) {
    return label ? label->text() : std::string("(none)");
}

// The numbers the HUD's bars show.
bool PrintHud() {
    auto* health = engine::GameObject::Find("UICanvas/StatsBars");
    if (!health) return false;
    for (const char* bar : {"Health", "Energy"}) {
        engine::GameObject* text = health->FindChild(std::string(bar) + "/Numbers/Text");
        auto* label = text ? text->GetComponent<engine::ui::TextLabel>() : nullptr;
        if (!label) return false;
        engine::Log::Info(std::string("HUD ") + bar + ": " + label->text());
    }
    return true;
}

// Opens the stats-and-skills page over the interface (made once) and prints its rows.
bool ShowAndPrintPage() {
    engine::GameObject* canvas = engine::GameObject::Find("UICanvas");
    if (!canvas) return false;
    engine::GameObject* pageObject = canvas->FindChild(std::string(kPage) + "(Clone)");
    if (pageObject) {
        pageObject->SetActive(false);
        pageObject->SetActive(true);
    } else {
        pageObject = engine::Instantiate(kPage, {}, canvas);
    }
    auto* page = pageObject ? pageObject->GetComponent<MenuStatsAndSkillsUI>() : nullptr;
    CharacterStats* stats = CharacterStats::OfPlayer();
    if (!page || !stats || !page->Initialized()) return false;
    for (CharacterStatName name : {CharacterStatName::Health, CharacterStatName::Energy}) {
        auto* row = page->StatRow(name);
        if (!row) return false;
        engine::Log::Info("Stats page: " + Text(row->statName) + " " + Text(row->value));
    }
    int rows = 0;
    for (const SkillInfo& info : stats->GetAllSkillInfo()) {
        auto* row = page->SkillRow(info.name);
        if (!row) return false;
        engine::Log::Info("Skill row: " + Text(row->skillName) + " level " + Text(row->level) + " " +
                          Text(row->expText) + " " + Text(row->expValueText));
        ++rows;
    }
    return rows == 9;
}

// What the first session did to the stats, checked after the continue.
bool StatsAsLeft() {
    CharacterStats* stats = CharacterStats::OfPlayer();
    return stats && stats->CurrentHealth() == 88 && stats->GetSkill(SkillName::EnergyReserve).level == 1 &&
           stats->CurrentEnergy() == 105 && stats->GetSkill(SkillName::Agronomy).exp == 3;
}

}  // namespace

std::unique_ptr<Scenario> PlayerStats() {
    auto scenario = std::make_unique<Scenario>("stats");
    scenario->Do("the HUD shows full bars", [] { return PrintHud(); });
    scenario->Do("the player digs three times, spends energy and takes a hit", [] {
        CharacterStats* stats = CharacterStats::OfPlayer();
        if (!stats) return false;
        for (int i = 0; i < 3; ++i) EventHandler::CallGroundDugFinished();
        stats->SetCurrentEnergy(stats->CurrentEnergy() - 25);
        EventHandler::CallToolConsumedEnergy(25);
        stats->DealDamage(12);
        return stats->GetSkill(SkillName::EnergyReserve).level == 1;
    });
    scenario->WaitFrames(2);
    scenario->Do("the HUD follows", [] { return PrintHud(); });
    scenario->Do("the stats page shows health, energy and the nine skills", [] { return ShowAndPrintPage(); });
    scenario->Do("raise energy to 105 of 115", [] {
        CharacterStats::OfPlayer()->SetCurrentEnergy(105);
        return StatsAsLeft();
    });
    scenario->Do("save the game", [] {
        auto* saves = SaveLoadManager::Instance();
        return saves && saves->SaveDataToFile(true, false);
    });
    return scenario;
}

std::unique_ptr<Scenario> PlayerStatsContinued() {
    auto scenario = std::make_unique<Scenario>("stats-continue");
    scenario->Do("the stats are as they were saved", [] { return StatsAsLeft(); });
    scenario->Do("the HUD shows them", [] { return PrintHud(); });
    scenario->Do("the stats page shows the same", [] { return ShowAndPrintPage(); });
    return scenario;
}

}  // namespace app::scenarios
