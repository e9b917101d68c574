/*
 * Runs the player through money, items and hotbar, and logs what comes of it. It starts on the
 * farm, pays out twice, adds parsnips, waits for wood to be picked up and for two hotbar keys,
 * then fills the bag and adds fiber to it. Walking and key presses are not made here; the
 * WaitUntil steps poll for their results. Later steps build on earlier ones, as the hotbar slots
 * and the full bag depend on what was added before.
 */
#include <string>

#include "app/scenarios/Scenarios.h"
#include "core/scenes/SceneControllerManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvCurrencyOwner.h"
#include "platform/inventory/InvHotbar.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemObject.h"
#include "platform/inventory/InvRegistry.h"
#include "player/Player.h"

namespace app::scenarios {

namespace {

// A player without a purse is logged as 0.
void LogBronzeTotal(const Player& player) {
    const engine::InvCurrencyOwner* purse = player.CurrencyOwner();
    engine::Log::Info("Bronze total: " + std::to_string(purse ? purse->TotalInRoot() : 0));
}

// Adds up amounts, not objects: piles of 3 and 2 of the same item give 5. Objects without an item
// are skipped before their name is read.
int LyingAround(const std::string& itemName) {
    int amount = 0;
    for (const engine::InvItemObject* object : engine::FindObjectsOfType<engine::InvItemObject>()) {
        const engine::InvItemInfo& info = object->ItemInfo();
        if (!info.IsNone() && info.Item()->name() == itemName) amount += info.Amount();
    }
    return amount;
}

// Gives the player money and items through the player's own services and picks a hotbar slot,
// logging what a player would see: the purse, what landed in the bag or on the ground, the hand.
Scenario& AddAndReport(Scenario& scenario, const std::string& itemName, int amount) {
    return scenario.Do("add " + std::to_string(amount) + " " + itemName + " one by one", [itemName, amount] {
        Player* player = Player::Instance();
        const engine::InvItemDefinition* definition = engine::InvRegistry::GetItemDefinition(itemName);
        if (!player || !player->playerInventory || !definition) return false;
        // The bag and the ground may already hold this item, so both are counted before the add
        // and only the differences are reported.
        const int before = player->playerInventory->GetItemAmount(*definition);
        const int lyingBefore = LyingAround(itemName);
        player->AddToInventoryOneByOne(*definition, amount);
        const int landed = player->playerInventory->GetItemAmount(*definition) - before;
        const int dropped = LyingAround(itemName) - lyingBefore;
        engine::Log::Info("Landed in the bag: " + std::to_string(landed) + " " + itemName +
                          "; dropped around the player: " + std::to_string(dropped));
        // Any split will do as long as nothing is lost or doubled: of 5 added, 5 landed and 0
        // dropped passes, and so does 0 landed and 5 dropped; 4 and 0 fails.
        return landed + dropped == amount;
    });
}

// Needs a player, which its caller has already used. The parts are joined in one line, such as
// "Hoe, not carried", with the name of the carried object added when there is one.
std::string InHand() {
    const Player* player = Player::Instance();
    const engine::InvItemInfo& hand = player->CurrentItemInfo();
    const engine::GameObject* carried = player->CarryItemInstance();
    return (hand.IsNone() ? std::string("nothing") : hand.Item()->name()) +
           (player->movementInfo.isCarrying ? ", carried" : ", not carried") +
           (carried ? ", shown by " + carried->name() : std::string());
}

// Waits until the hotbar key of the script put the slot's item in hand (or took it out).
Scenario& HotbarKey(Scenario& scenario, int slot, const std::string& expected) {
    // Slots count from 0 here and from 1 in the texts: slot 11 is reported as hotbar slot 12.
    return scenario.WaitUntil(
        "hotbar slot " + std::to_string(slot + 1) + " by its key",
        [slot, expected] {
            Player* player = Player::Instance();
            auto* hotbar = player->GetComponent<engine::InvHotbar>();
            // The selected slot and the item in hand are checked separately, so a key press that
            // moved the selection but has not yet changed the hand keeps the wait going.
            if (!hotbar || hotbar->SelectedSlot() != slot) return false;
            const engine::InvItemInfo& hand = player->CurrentItemInfo();
            // An empty hand reads as "nothing", so that word can be passed as the expected item to
            // wait for the hand to empty.
            const std::string now = hand.IsNone() ? std::string("nothing") : hand.Item()->name();
            if (now != expected) return false;
            const engine::InvItemInfo shown = hotbar->GetItemAt(slot);
            engine::Log::Info("Hotbar slot " + std::to_string(slot + 1) + " shows " +
                              (shown.IsNone() ? std::string("nothing")
                                              : std::to_string(shown.Amount()) + " " + shown.Item()->name()));
            engine::Log::Info("In hand: " + InHand());
            return true;
        },
        900);
}

}  // namespace

std::unique_ptr<Scenario> PlayerHub() {
    auto scenario = std::make_unique<Scenario>("player-hub");
    // A new game begins in the prologue; the farm has loose items to walk over.
    scenario->Do("start on the farm", [] {
        // The scene is loaded only when another one is active.
        if (engine::SceneManager::GetActiveScene().name() != "Scene1_Farm")
            SceneControllerManager::Instance()->FadeAndLoadScene(SceneName::Scene1_Farm, {12.5f, 9.5f, 0});
        return true;
    });
    scenario->WaitForSceneSwitch();
    scenario->Do("a quest pays 250 Bronze", [] {
        Player* player = Player::Instance();
        if (!player || !player->CurrencyOwner()) return false;
        const uint64_t before = player->CurrencyOwner()->TotalInRoot();
        player->GiveMoney(0, 0, 250, "Quest reward");
        LogBronzeTotal(*player);
        // The total is counted in Bronze, so 250 Bronze must raise it by exactly 250, whatever the
        // purse held before.
        return player->CurrencyOwner()->TotalInRoot() == before + 250;
    });
    scenario->Do("a chest pays 1 Gold 2 Silver 3 Bronze", [] {
        Player* player = Player::Instance();
        player->GiveMoney(1, 2, 3, "Chest");
        LogBronzeTotal(*player);
        return true;
    });
    AddAndReport(*scenario, "Parsnip", 5);
    scenario->WaitUntil(
        "the player walks over the wood on the ground",
        [] {
            Player* player = Player::Instance();
            const engine::InvItemDefinition* wood = engine::InvRegistry::GetItemDefinition("Wood");
            // The first wood in the bag ends the wait; the log then tells how much is still lying
            // about.
            if (!wood || player->playerInventory->GetItemAmount(*wood) == 0) return false;
            engine::Log::Info("Picked up: " + std::to_string(player->playerInventory->GetItemAmount(*wood)) +
                              " Wood; left on the ground: " + std::to_string(LyingAround("Wood")));
            return true;
        },
        900);
    // The starting tools, seeds, buildings and food hold slots 1 to 11; the parsnips the scenario
    // gave land in slot 12 and the wood in the bag.
    HotbarKey(*scenario, 11, "Parsnip");
    // Going from the parsnips to the first slot also shows that the hand changes when one item
    // replaces another.
    HotbarKey(*scenario, 0, "Hoe");
    scenario->Do("fill the bag with stone", [] {
        Player* player = Player::Instance();
        const engine::InvItemDefinition* stone = engine::InvRegistry::GetItemDefinition("Stone");
        engine::InvItemCollection* main = player->playerInventory->MainItemCollection();
        if (!stone || !main) return false;
        // Turns free stacks into an amount of stone. For instance, with a limit of 30 stacks, 13
        // in use and 99 stones to a stack, 17 stacks are free and 1683 stones are added.
        const int free = main->StackCountLimit() - static_cast<int>(main->Stacks().size());
        player->playerInventory->AddItem(*stone, free * stone->StackSizeLimit());
        engine::Log::Info("The bag holds " + std::to_string(main->Stacks().size()) + " of " +
                          std::to_string(main->StackCountLimit()) + " stacks");
        // The bag must be exactly full, as the fiber step that follows is meant to meet a bag
        // without a free stack.
        return static_cast<int>(main->Stacks().size()) == main->StackCountLimit();
    });
    // The same check as for the parsnips, now with no free stack: what the bag can't take has to
    // show up on the ground for the sum to reach 5.
    AddAndReport(*scenario, "Fiber", 5);
    scenario->WaitFrames(480);
    return scenario;
}

}  // namespace app::scenarios
