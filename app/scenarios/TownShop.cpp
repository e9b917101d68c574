/*
 * Builds two scenarios: one buys seeds and sells a parsnip in the town shop, looks at the
 * relationships page and waits for a save; the other prints the same belongings and villager
 * places after the game is continued, so the two outputs can be compared. ObserveBag keeps the
 * last seen amounts in a map that the buying and selling steps test, so it has to run before each
 * test. The remaining print functions write their lines at each call, changed or not.
 */
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/scenarios/Scenarios.h"
#include "core/save/SaveLoadManager.h"
#include "core/scenes/SceneControllerManager.h"
#include "menus/states/MenuLocator.h"
#include "platform/engine/Concat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvCurrencyOwner.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItemCollection.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/inventory/InvShop.h"
#include "platform/inventory/InvShopMenu.h"
#include "platform/ui/TextLabel.h"
#include "player/Player.h"
#include "villagers/npc/NPC.h"
#include "villagers/npc/NPCManager.h"
#include "villagers/npc/NPCMovement.h"
#include "villagers/npc/NPCRelationships.h"
#include "villagers/relationships/NPCRelationshipsEntry.h"
#include "villagers/relationships/NPCRelationshipsMenu.h"

namespace app::scenarios {

namespace {

// The steps below read "Parsnip Seeds" and "Parsnip" from the map, and ObserveBag fills it only
// for the names listed here.
constexpr const char* kWatched[] = {"Parsnip Seeds", "Parsnip", "Chicken", "Cow"};

// Last printed amount by item name. Both scenarios clear it when they are built.
std::map<std::string, int> bag;
int seedsAtStart = 0;
std::filesystem::file_time_type savedBefore;

// A file that is missing or cannot be read gives the earliest time instead of an exception, so any
// later successful save compares as newer.
std::filesystem::file_time_type SavedAt() {
    std::error_code error;
    const auto at = std::filesystem::last_write_time(SaveLoadManager::FullPath(), error);
    return error ? std::filesystem::file_time_type::min() : at;
}

// The pointer is borrowed from the player, and null while there is no player or bag.
engine::InvInventory* Bag() {
    const Player* player = Player::Instance();
    return player ? player->playerInventory.get() : nullptr;
}

// A missing player or wallet reads as no money. Otherwise 20305 bronze becomes 2 Gold 3 Silver 5
// Bronze.
std::string MoneyText() {
    const Player* player = Player::Instance();
    const engine::InvCurrencyOwner* wallet = player ? player->CurrencyOwner() : nullptr;
    const uint64_t bronze = wallet ? wallet->TotalInRoot() : 0;
    return engine::Concat(bronze / 10000, " Gold ", bronze / 100 % 100, " Silver ", bronze % 100, " Bronze");
}

void PrintMoney() {
    engine::Log::Info(engine::Concat("Money: ", MoneyText()));
}

void ObserveBag() {
    engine::InvInventory* inventory = Bag();
    if (!inventory) return;
    for (const char* name : kWatched) {
        const auto* definition = engine::InvRegistry::GetItemDefinition(std::string_view(name));
        if (!definition) continue;
        const int now = inventory->GetItemAmount(*definition);
        // emplace inserts only when the name is new. A first sighting is therefore printed even at
        // 0, and later ones only on a change: amounts 1, 1, 0 give two lines.
        auto [it, added] = bag.emplace(name, now);
        if (!added && it->second == now) continue;
        engine::Log::Info(std::string("Bag: ") + name + " " + std::to_string(now) + ", money " + MoneyText());
        it->second = now;
    }
}

engine::InvShopMenu* ShopMenu() {
    auto* locator = BrindleMark::Menu::MenuLocator::Instance();
    return locator ? locator->ShopMenu() : nullptr;
}

// The shop's goods with their prices as the open shop asks them.
void PrintShop() {
    // Every link may be missing, and main is set only if all of them were found, so the single
    // test below also covers shop.
    engine::InvShopMenu* menu = ShopMenu();
    engine::InvShop* shop = menu ? menu->Shop() : nullptr;
    engine::InvInventory* goods = shop ? shop->ShopInventory() : nullptr;
    const engine::InvItemCollection* main = goods ? goods->MainItemCollection() : nullptr;
    if (!main) return;
    // snprintf cuts the text to the buffer rather than writing past it. A modifier of 1.5 prints
    // as x1.50.
    char factors[64];
    std::snprintf(factors, sizeof factors, ": buy x%.2f, sell x%.2f", shop->BuyModifier(), shop->SellModifier());
    engine::Log::Info("Shop of " + shop->gameObject().name() + factors);
    for (const auto& stack : main->Stacks()) {
        if (!stack || !stack->Item()) continue;
        const engine::InvItem& item = *stack->Item();
        // The prices are asked for the item without its amount, so they are not totals for the
        // stack.
        engine::Log::Info(engine::Concat("Shop: ", item.name(), " x", stack->Amount(), " buy ",
                                         shop->BuyPriceInRoot(item), " Bronze, sell ", shop->SellPriceInRoot(item),
                                         " Bronze"));
    }
}

// Prints both the present cell and the target cell, which tells a villager still under way from
// one who has arrived.
void PrintPlaces() {
    const BrindleMark::NPC::NPCManager* manager = BrindleMark::NPC::NPCManager::Instance();
    if (!manager) return;
    for (const auto& npc : manager->npcArray) {
        const BrindleMark::NPC::NPCMovement* movement = npc ? npc->npcMovement.get() : nullptr;
        if (!movement) continue;
        const engine::Vector3Int cell = movement->GetGridPosition(movement->transform().position());
        engine::Log::Info(engine::Concat("Villager ", npc->gameObject().name(), " stands in ",
                                         SceneNameToString(movement->npcCurrentScene), " at (", cell.x, ", ", cell.y,
                                         "), heading for (", movement->npcTargetGridPosition.x, ", ",
                                         movement->npcTargetGridPosition.y, ")"));
    }
}

// Passes true so that the page can be found while it is closed; whoever needs it open has to check
// that separately.
BrindleMark::NPC::NPCRelationshipsMenu* RelationshipsPage() {
    return engine::FindObjectOfType<BrindleMark::NPC::NPCRelationshipsMenu>(true);
}

void PrintRows() {
    const auto* page = RelationshipsPage();
    if (!page) return;
    for (const auto* row : page->allEntries) {
        if (!row) continue;
        // A missing part becomes empty text, so the row is still printed and the gap shows.
        const std::string name = row->charName ? row->charName->text() : std::string();
        const std::string value = row->relationshipValue ? row->relationshipValue->text() : std::string();
        const std::string level = row->iconRelationshipLevel ? row->iconRelationshipLevel->sprite() : std::string();
        engine::Log::Info(engine::Concat("Relationships row: ", name, " ", value, " level ", level));
    }
}

bool InTown() {
    auto* scenes = SceneControllerManager::Instance();
    return scenes && scenes->CurrentScene() == SceneName::Scene2_Town;
}

}  // namespace

std::unique_ptr<Scenario> TownShop() {
    auto scenario = std::make_unique<Scenario>("town-shop");
    bag.clear();
    scenario->Do("start in town before the shop's counter, a parsnip in the bag to sell", [] {
        engine::InvInventory* inventory = Bag();
        const auto* parsnip = engine::InvRegistry::GetItemDefinition(std::string_view("Parsnip"));
        // AddItem stands last so that it is tried only once the bag and the definition are there.
        // If nothing could be added the step returns false before the scene load begins.
        if (!inventory || !parsnip || inventory->AddItem(*parsnip, 1).IsNone()) return false;
        SceneControllerManager::Instance()->FadeAndLoadScene(SceneName::Scene2_Town, {10.5f, 19.4f, 0});
        return true;
    });
    scenario->WaitForSceneSwitch();
    scenario->WaitUntil("the town is loaded", [] { return InTown(); });
    scenario->Do("what the player has", [] {
        ObserveBag();
        // Must follow ObserveBag, which fills the map; a name not found there reads as 0.
        seedsAtStart = bag["Parsnip Seeds"];
        PrintMoney();
        PrintPlaces();
        return true;
    });
    scenario->WaitUntil("the shop opens at the counter", [] {
        engine::InvShopMenu* menu = ShopMenu();
        // The menu being open is not enough: PrintShop in the next step prints nothing unless a
        // shop is attached.
        return menu && menu->IsOpen() && menu->Shop();
    });
    scenario->Do("the shop's goods", [] {
        PrintShop();
        return true;
    });
    scenario->WaitUntil("seeds are bought", [] {
        ObserveBag();
        // Compared with the starting amount because the bag may already hold seeds: from 5, the
        // step passes at 6.
        return bag["Parsnip Seeds"] > seedsAtStart;
    });
    scenario->WaitUntil("the parsnip is sold", [] {
        ObserveBag();
        // Every parsnip must be gone, not only the one added at the start.
        return bag["Parsnip"] == 0;
    });
    scenario->WaitUntil("the relationships page shows its rows", [] {
        const auto* page = RelationshipsPage();
        // The search also finds a hidden page, so being visible is tested here, along with being
        // initialized, before the rows are read.
        return page && page->Initialized() && page->gameObject().activeInHierarchy();
    });
    scenario->Do("the rows", [] {
        PrintRows();
        // Taken just before the wait below, so that only a later write of the save file ends it.
        savedBefore = SavedAt();
        return true;
    });
    scenario->WaitUntil(
        "the game is saved from the main menu's quit panel", [] { return SavedAt() > savedBefore; }, 3000);
    scenario->Do("what was saved", [] {
        // Prints only the amounts that changed since the last look, unlike the two calls after it.
        ObserveBag();
        PrintMoney();
        PrintPlaces();
        return true;
    });
    return scenario;
}

std::unique_ptr<Scenario> TownShopContinue() {
    auto scenario = std::make_unique<Scenario>("town-shop-continue");
    // With the map empty, ObserveBag prints each watched item it can look up, even those at 0,
    // which gives a complete list after loading.
    bag.clear();
    scenario->WaitUntil("the saved game continues on the farm", [] {
        auto* scenes = SceneControllerManager::Instance();
        return scenes && scenes->CurrentScene() == SceneName::Scene1_Farm;
    });
    scenario->WaitFrames(5);
    scenario->Do("what was kept", [] {
        ObserveBag();
        PrintMoney();
        PrintPlaces();
        return true;
    });
    return scenario;
}

}  // namespace app::scenarios
