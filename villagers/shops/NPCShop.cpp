/*
 * Stocks a villager's shop and opens its menu. Open is the usual entry: it runs Initialize when
 * the stock is not yet filled or must be refilled each time, then OpenShop. Initialize resolves
 * the menu, inventory and event links once, on its first run, before it touches the stock.
 * OpenShop turns the player's bartering modifiers into price factors, opens the menu and rumbles
 * the gamepad. The bus listeners last until OnDestroy.
 */
#include "villagers/shops/NPCShop.h"

#include "core/audio/AudioManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvInventoryGrid.h"
#include "platform/inventory/InvItemCollection.h"
#include "platform/inventory/InvShop.h"
#include "platform/inventory/InvShopMenu.h"
#include "player/Player.h"
#include "player/stats/CharacterStats.h"
#include "villagers/shops/NPCShopSeasonDependentInventory.h"
#include "world/interactables/InteractableServices.h"

namespace BrindleMark::NPC {

HOLLOWMERE_REGISTER_COMPONENT(NPCShop)

namespace {

void PlayCoinSound() {
    if (auto* audio = AudioManager::Instance()) audio->PlaySound(SoundName::BoughtSoldCoinSound);
}

// Entries without an item or with an amount of zero or less are left out.
void AddStock(engine::InvInventory& inventory, const std::vector<TradingItemAmount>& entries) {
    for (const TradingItemAmount& entry : entries)
        if (entry.item && entry.amount > 0) inventory.AddItem(*entry.item, entry.amount);
}

}  // namespace

void NPCShop::Configure(const engine::ConfigNode& fields) {
    shopItems = TradingItemAmount::ReadList(fields, "shopItems", "NPCShop on " + gameObject().name());
    forceInitializeEachTime = fields.Bool("forceInitializeEachTime", forceInitializeEachTime);
}

void NPCShop::OnDestroy() {
    // A handle of 0 means nothing was registered, as for a shop that was never opened. Resetting
    // both makes a second call harmless.
    if (boughtHandle) engine::InvEventBus::Unlisten(boughtHandle);
    if (soldHandle) engine::InvEventBus::Unlisten(soldHandle);
    boughtHandle = soldHandle = 0;
}

void NPCShop::Open() {
    if (!initialized || forceInitializeEachTime) Initialize();
    OpenShop();
}

void NPCShop::InitializeReferences() {
    // Initialize checks this flag, so a refill at each opening does not register the coin sound
    // listeners again and play the sound several times per trade.
    initializedReferences = true;
    shopMenuOpener = GetComponent<engine::InvShopMenuOpener>();
    engine::InvShopMenu* menu = interactables::ShopMenu();
    if (shopMenuOpener) {
        // The opener is given the player's inventory as the client side of the trade; if there is
        // none yet, its own setting is left alone.
        if (engine::InvInventory* client = interactables::PlayerInventory()) shopMenuOpener->SetClientInventory(client);
        if (menu) shopMenuOpener->SetMenu(menu);
    }
    grids.clear();
    if (menu)
        for (engine::InvInventoryGrid* grid :
             menu->gameObject().GetComponentsInChildren<engine::InvInventoryGrid>(true))
            grids.emplace_back(grid);
    shop = GetComponent<engine::InvShop>();
    // Scoping the listeners to this game object ties the coin sound to this shop's own trades.
    const void* scope = &gameObject();
    boughtHandle = engine::InvEventBus::Listen<engine::InvInventory*, const engine::InvItemInfo&>(
        scope, engine::InvEventNames::ShopGameObject_OnBuyComplete_BuyerInventory_ItemInfo,
        [](engine::InvInventory*, const engine::InvItemInfo&) { PlayCoinSound(); });
    soldHandle = engine::InvEventBus::Listen<engine::InvInventory*, const engine::InvItemInfo&>(
        scope, engine::InvEventNames::ShopGameObject_OnSellComplete_SellerInventory_ItemInfo,
        [](engine::InvInventory*, const engine::InvItemInfo&) { PlayCoinSound(); });
}

void NPCShop::Initialize() {
    if (!initializedReferences) InitializeReferences();
    // The inventory named by the shop component comes first; one on the same object is used only
    // when there is no shop component.
    engine::InvInventory* inventory = shop ? shop->ShopInventory() : GetComponent<engine::InvInventory>();
    if (!inventory) {
        engine::Log::Error("NPCShop on " + gameObject().name() + " has no inventory to stock");
        // Returns with initialized still false, so the next Open tries again.
        return;
    }
    // Emptying the main collection first keeps a refill from piling new stock on top of the old.
    // It also discards what the player sold here.
    if (engine::InvItemCollection* main = inventory->MainItemCollection()) main->RemoveAll();
    AddStock(*inventory, shopItems);
    for (NPCShopConditionDependentInventory* part :
         {static_cast<NPCShopConditionDependentInventory*>(GetComponent<NPCShopSeasonDependentInventory>())}) {
        if (!part) continue;
        AddStock(*inventory, part->GetConditionDependentItemsForShop());
        // Conditional stock can change between openings, so finding such a part turns on refilling
        // for good, even if the content set the flag to false.
        forceInitializeEachTime = true;
    }
    initialized = true;
}

void NPCShop::OpenShop() {
    // Zero offsets are the default, so without a player or stats the factors are 1 and prices stay
    // unchanged.
    float buyOffset = 0;
    float sellOffset = 0;
    if (const Player* player = Player::Instance(); engine::IsAlive(player))
        if (auto* stats = player->GetCharacterStats()) {
            buyOffset = stats->GetBarteringSkillBuyModifier();
            sellOffset = stats->GetBarteringSkillSellModifier();
        }
    // Leaving here means that no menu is requested and no rumble is played for a shop that cannot
    // open.
    if (!shopMenuOpener) {
        engine::Log::Error("NPCShop on " + gameObject().name() + " has no shop opener");
        return;
    }
    // Bartering gives offsets of the price; the framework's shop takes the price's factor.
    shopMenuOpener->Open(1 + buyOffset, 1 + sellOffset);
    interactables::RequestMenu(Menu::Menu::Shop);
    SetVibration(kVibrationLevel, kVibrationSeconds);
}

}  // namespace BrindleMark::NPC
