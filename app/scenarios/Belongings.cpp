#include <filesystem>
#include <string>
#include <string_view>

#include "app/scenarios/Scenarios.h"
#include "core/save/GenerateGUID.h"
#include "core/save/SaveLoadManager.h"
#include "core/scenes/SceneControllerManager.h"
#include "items/save/InventoryGridIndexesSaver.h"
#include "platform/engine/Concat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvCurrency.h"
#include "platform/inventory/InvCurrencyOwner.h"
#include "platform/inventory/InvHotbar.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvInventoryGrid.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemCollection.h"
#include "platform/inventory/InvItemSlotCollection.h"
#include "platform/inventory/InvItemStack.h"
#include "platform/inventory/InvLockedChest.h"
#include "platform/inventory/InvRegistry.h"
#include "player/Player.h"

namespace app::scenarios {

namespace {

constexpr int kHandSlot = 5;
constexpr std::string_view kFarmLockedChestID = "3f6d2a10-7c1e-4b8a-9e55-0a1b2c3d4e07";

// When the save file was last written; the minimum when there is none.
std::filesystem::file_time_type SavedAt() {
    std::error_code error;
    const auto at = std::filesystem::last_write_time(SaveLoadManager::FullPath(), error);
    return error ? std::filesystem::file_time_type::min() : at;
}

// The save file's time before the script saves.
std::filesystem::file_time_type savedBefore;

void Print(const std::string& line) {
    engine::Log::Info("Belongings: " + line);
}

std::string Stack(const engine::InvItemInfo& info) {
    return info.IsNone() ? std::string("-") : info.Item()->name() + " x" + std::to_string(info.Amount());
}

engine::InvInventoryGrid* PlayerGrid() {
    for (InventoryGridIndexesSaver* saver : engine::FindObjectsOfType<InventoryGridIndexesSaver>(true))
        if (saver->inventoryGrid) return saver->inventoryGrid.get();
    return nullptr;
}

// The farm's authored locked chest, or the object rebuilt from its record (same ID).
engine::InvInventory* FarmLockedChest() {
    for (engine::InvLockedChest* chest : engine::FindObjectsOfType<engine::InvLockedChest>(true)) {
        const auto* id = chest->GetComponent<GenerateGUID>();
        if (id && id->GUID() == kFarmLockedChestID) return chest->Inventory();
    }
    return nullptr;
}

// What the player would see of their belongings, one line each, the same after a continue.
bool PrintBelongings() {
    Player* player = Player::Instance();
    engine::InvInventory* inventory = player ? player->playerInventory.get() : nullptr;
    auto* hotbar = player ? player->GetComponent<engine::InvHotbar>() : nullptr;
    const engine::InvCurrencyOwner* purse = player ? player->CurrencyOwner() : nullptr;
    engine::InvInventoryGrid* grid = PlayerGrid();
    engine::InvInventory* chest = FarmLockedChest();
    if (!inventory || !hotbar || !purse || !grid || !chest) return false;
    for (const auto& collection : inventory->ItemCollections()) {
        std::string line = collection->name() + ":";
        if (const auto* slots = dynamic_cast<const engine::InvItemSlotCollection*>(collection.get())) {
            for (int32_t i = 0; i < slots->SlotCount(); ++i)
                line += engine::Concat(" [", Stack(slots->ItemInfoAtSlot(i)), "]");
        } else {
            for (const auto& stack : collection->Stacks())
                line += engine::Concat(" ", Stack(engine::InvItemInfo::FromStack(stack)));
        }
        Print(line);
    }
    std::string bar = "hotbar:";
    for (int32_t i = 0; i < hotbar->SlotCount(); ++i)
        if (!hotbar->GetItemAt(i).IsNone()) bar += engine::Concat(" ", i + 1, "=", Stack(hotbar->GetItemAt(i)));
    Print(bar + "; selected slot " + std::to_string(hotbar->SelectedSlot() + 1));
    Print("in hand: " + Stack(player->CurrentItemInfo()));
    std::string order = "grid:";
    for (int32_t i = 0; i < grid->SlotCount(); ++i)
        if (!grid->ItemInfoAt(i).IsNone()) order += engine::Concat(" ", i, "=", grid->ItemInfoAt(i).Item()->name());
    Print(order);
    std::string money = "money:";
    for (const engine::InvCurrencyAmount& amount : purse->CurrencyAmounts())
        money += engine::Concat(" ", amount.amount, " ", amount.currency->name());
    Print(money);
    std::string held = "farm locked chest:";
    for (const engine::InvItemInfo& info : chest->AllItemInfos()) held += engine::Concat(" ", Stack(info));
    Print(held);
    return true;
}

}  // namespace

std::unique_ptr<Scenario> Belongings() {
    auto scenario = std::make_unique<Scenario>("belongings");
    scenario->WaitUntil("the farm is loaded", [] {
        auto* scenes = SceneControllerManager::Instance();
        return scenes && scenes->CurrentScene() == SceneName::Scene1_Farm && FarmLockedChest();
    });
    // The chest takes its authored items once it has started.
    scenario->WaitFrames(10);
    scenario->Do("fill the bag, the equipment and the farm's locked chest", [] {
        Player* player = Player::Instance();
        engine::InvInventory* inventory = player ? player->playerInventory.get() : nullptr;
        engine::InvInventory* chest = FarmLockedChest();
        auto* equipped = inventory ? dynamic_cast<engine::InvItemSlotCollection*>(
                                         inventory->GetItemCollection(std::string_view("PlayerEquipped")))
                                   : nullptr;
        if (!equipped || !chest) return false;
        // The bag starts from the hoe alone, so the arrangement below finds what it moves.
        for (const char* starting : {"Watering Can", "Scythe", "Parsnip Seeds", "Player House", "Chest"})
            inventory->RemoveItem(std::string_view(starting), 100);
        inventory->AddItem(*engine::InvRegistry::GetItemDefinition("Wood"), 12);
        inventory->AddItem(*engine::InvRegistry::GetItemDefinition("Parsnip"), 3);
        inventory->AddItem(*engine::InvRegistry::GetItemDefinition("Watering Can"), 1);
        chest->AddItem(*engine::InvRegistry::GetItemDefinition("Apple"), 4);
        return !equipped->AddItem(engine::InvRegistry::CreateItemInfo("Hoe", 1), kHandSlot).IsNone();
    });
    scenario->Do("arrange the inventory grid and the hotbar", [] {
        Player* player = Player::Instance();
        auto* hotbar = player->GetComponent<engine::InvHotbar>();
        engine::InvInventoryGrid* grid = PlayerGrid();
        if (!hotbar || !grid) return false;
        grid->Draw();
        // Wood to the second row, the watering can to the last slot.
        const bool moved = grid->MoveItem(0, 7) && grid->MoveItem(2, grid->SlotCount() - 1);
        const engine::InvItemInfo hoe =
            player->playerInventory->GetItemCollection(std::string_view("PlayerEquipped"))->GetAllItemInfos().at(0);
        // Slots 1 to 6 hold the starting tools and food.
        return moved && hotbar->AddItemAt(hoe, 9);
    });
    // app/scripts/belongings.txt presses the hotbar key, opens the inventory and saves.
    scenario->WaitUntil("the hoe is taken in hand from hotbar slot 10", [] {
        const engine::InvItemInfo& hand = Player::Instance()->CurrentItemInfo();
        return !hand.IsNone() && hand.Item()->name() == "Hoe";
    });
    scenario->Do("a chest pays 1 Gold 2 Silver 3 Bronze", [] {
        Player::Instance()->GiveMoney(1, 2, 3, "Chest");
        return true;
    });
    scenario->Do("note the last save", [] {
        savedBefore = SavedAt();
        return true;
    });
    // Printed once saved, with the menu open and the game stopped: what the file holds.
    scenario->WaitUntil("the game is saved from the main menu's quit panel", [] { return SavedAt() > savedBefore; });
    scenario->Do("print the belongings", [] { return PrintBelongings(); });
    return scenario;
}

std::unique_ptr<Scenario> BelongingsContinue() {
    auto scenario = std::make_unique<Scenario>("belongings-continue");
    scenario->WaitUntil("the saved game continues on the farm", [] {
        auto* scenes = SceneControllerManager::Instance();
        return scenes && scenes->CurrentScene() == SceneName::Scene1_Farm && FarmLockedChest();
    });
    scenario->Do("print the belongings", [] { return PrintBelongings(); });
    return scenario;
}

}  // namespace app::scenarios
