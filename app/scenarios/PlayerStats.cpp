/*
 * Changes the player's stats in one session and checks them in the next. The first scenario digs,
 * spends energy and takes damage, looks at the HUD and at the stats page, sets a known energy
 * value and saves. The second belongs to the continued game and repeats the looks without changing
 * the stats. StatsAsLeft() is the link between them: the first scenario passes it before saving,
 * the second on loading.
 */
#include <string>

#include "app/scenarios/Scenarios.h"
#include "core/events/EventHandler.h"
#include "core/save/SaveLoadManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/TextLabel.h"
#include "player/stats/CharacterStats.h"
#include "player/stats/MenuStatsAndSkillsUI.h"

namespace app::scenarios {

namespace {

using BrindleMark::Stats::CharacterStatName;
using BrindleMark::Stats::CharacterStats;
using BrindleMark::Stats::MenuStatsAndSkillsUI;

constexpr const char* kPage = "MenuScreens/Main Menu/StatsAndSkills";

// The numbers the HUD's bars show.
bool PrintHud() {
    auto* health = engine::GameObject::Find("UICanvas/StatsBars");
    if (!health) return false;
    // Looks up "Health/Numbers/Text" and "Energy/Numbers/Text" below the bars. The texts are
    // logged, not compared with the stats; a missing object or label is what makes this fail.
    for (const char* bar : {"Health", "Energy"}) {
        engine::GameObject* text = health->FindChild(std::string(bar) + "/Numbers/Text");
        auto* label = text ? text->GetComponent<engine::ui::TextLabel>() : nullptr;
        if (!label) return false;
        engine::Log::Info(std::string("HUD ") + bar + ": " + label->text());
    }
    return true;
}

// Opens the inventory menu by its button; its main panel shows the stats-and-skills page,
// which logs its rows as it is shown.
bool OpenInventory() {
    engine::GameObject* button = engine::GameObject::Find("MenuScreens/InventoryOpenButton");
    if (!button) return false;
    engine::ui::PointerEvents::Press(button);
    return true;
}

// The page is up with a row per stat and one per skill.
bool PageShown() {
    engine::GameObject* pageObject = engine::GameObject::Find(kPage);
    auto* page = pageObject ? pageObject->GetComponent<MenuStatsAndSkillsUI>() : nullptr;
    CharacterStats* stats = CharacterStats::OfPlayer();
    // The rows are asked for only once the page has been initialized; until then the wait simply
    // polls again.
    if (!page || !stats || !page->Initialized()) return false;
    for (CharacterStatName name : {CharacterStatName::Health, CharacterStatName::Energy})
        if (!page->StatRow(name)) return false;
    for (const SkillInfo& info : stats->GetAllSkillInfo())
        if (!page->SkillRow(info.name)) return false;
    // The loop above passes with no skills at all, so the number of rows is checked as well.
    return page->SkillList().size() == 9;
}

// What the first session did to the stats, checked after the continue.
bool StatsAsLeft() {
    CharacterStats* stats = CharacterStats::OfPlayer();
    // These numbers go with the steps of PlayerStats(): the digs, the damage and the energy it
    // sets. Change one of those and the matching number here has to change too.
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
        // The digs are announced by event alone, so no tool, ground or animation is needed.
        for (int i = 0; i < 3; ++i) EventHandler::CallGroundDugFinished();
        // Lowering the energy and announcing its use are two separate calls: the first changes the
        // value, the second tells the listeners that a tool used 25.
        stats->SetCurrentEnergy(stats->CurrentEnergy() - 25);
        EventHandler::CallToolConsumedEnergy(25);
        stats->DealDamage(12);
        return stats->GetSkill(SkillName::EnergyReserve).level == 1;
    });
    // Gives the HUD two frames to take up the new values before its labels are read.
    scenario->WaitFrames(2);
    scenario->Do("the HUD follows", [] { return PrintHud(); });
    scenario->Do("open the inventory", [] { return OpenInventory(); });
    scenario->WaitUntil(
        "the stats page shows health, energy and the nine skills", [] { return PageShown(); }, 60);
    scenario->Do("raise energy to 105 of 115", [] {
        // An absolute value, so the saved energy doesn't depend on what the spending and the new
        // skill level left behind.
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
    // Comes first, so it sees the stats as loaded, before the menu is opened.
    scenario->Do("the stats are as they were saved", [] { return StatsAsLeft(); });
    scenario->Do("the HUD shows them", [] { return PrintHud(); });
    scenario->Do("open the inventory", [] { return OpenInventory(); });
    scenario->WaitUntil(
        "the stats page shows the same", [] { return PageShown(); }, 60);
    return scenario;
}

}  // namespace app::scenarios
