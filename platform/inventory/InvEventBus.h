#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>

namespace engine {

// String-keyed synchronous events with 0 to 3 typed arguments, either global or scoped to an
// object (an inventory, a collection, a game object: any address). A listener is called only
// for its event name and scope, and only when raised with its argument types (a mismatch is
// logged). Listeners run in the order they listened; listening or unlistening while an event
// runs affects the next raise. Listeners must unlisten before their scope object dies.
class InvEventBus {
public:
    using Handle = uint64_t;

    // Argument types are given explicitly: Listen<const InvItemInfo&>(inventory, name, fn).
    template <class... Args>
    static Handle Listen(const void* scope, std::string_view eventName,
                         std::type_identity_t<std::function<void(Args...)>> action) {
        static_assert(sizeof...(Args) <= 3, "events carry at most three arguments");
        auto stored = std::make_shared<Stored<std::decay_t<Args>...>>();
        stored->action = [action = std::move(action)](const std::decay_t<Args>&... args) { action(args...); };
        return Add(scope, eventName, typeid(Signature<std::decay_t<Args>...>),
                   std::shared_ptr<void>(std::move(stored)));
    }
    template <class... Args>
    static Handle ListenGlobal(std::string_view eventName, std::type_identity_t<std::function<void(Args...)>> action) {
        return Listen<Args...>(nullptr, eventName, std::move(action));
    }

    static bool Unlisten(Handle handle);
    // Every listener of that name and scope.
    static void Unlisten(const void* scope, std::string_view eventName);
    // Every listener of that scope (e.g. an object being destroyed).
    static void UnlistenAll(const void* scope);
    static void Clear();
    static size_t ListenerCount(const void* scope, std::string_view eventName);

    template <class... Args>
    static void Execute(const void* scope, std::string_view eventName, const Args&... args) {
        static_assert(sizeof...(Args) <= 3, "events carry at most three arguments");
        using Sig = Signature<std::decay_t<Args>...>;
        Dispatch(scope, eventName, typeid(Sig),
                 [&](void* stored) { static_cast<Stored<std::decay_t<Args>...>*>(stored)->action(args...); });
    }
    template <class... Args>
    static void ExecuteGlobal(std::string_view eventName, const Args&... args) {
        Execute<Args...>(nullptr, eventName, args...);
    }

private:
    template <class... A>
    struct Signature {};
    template <class... A>
    struct Stored {
        std::function<void(const A&...)> action;
    };

    static Handle Add(const void* scope, std::string_view eventName, std::type_index signature,
                      std::shared_ptr<void> stored);
    static void Dispatch(const void* scope, std::string_view eventName, std::type_index signature,
                         const std::function<void(void*)>& call);
};

// Event names, with their scope and argument types as the framework raises them.
//   Inventory_OnAdd_ItemInfo_ItemStack      inventory      (InvItemInfo added, InvItemStack*)
//   Inventory_OnRemove_ItemInfo             inventory      (InvItemInfo removed)
//   Inventory_OnUpdate                      inventory      ()
//   ItemCollection_OnUpdate                 collection     ()
//   c_ItemCollection_OnCategoryRestriction_ItemInfo  collection  (InvItemInfo refused)
//   InventoryGrid_OnIndexUpdated            grid           ()
//   DisplayPanel_OnOpenClose_Bool           panel, and the panel owner object  (bool opened)
//   c_Inventory_OnBuyErrorInventoryFull     global         ()
//   InventoryGameObject_OnBuyComplete_ItemInfo / _OnSellComplete_ItemInfo  trader's object  (InvItemInfo)
//   InventoryGameObject_OnCraft_CraftingRecipe_CraftingResult  crafter's inventory object
//                                           (const InvCraftingRecipe*, InvCraftingResult)
//   ShopGameObject_OnBuyComplete_BuyerInventory_ItemInfo / ..._SellerInventory_ItemInfo  shop object
//                                           (InvInventory*, InvItemInfo)
//   CurrencyOwner_OnUpdate                  currency owner ()
// The others are named here for the game, which raises them.
namespace InvEventNames {
inline constexpr std::string_view Inventory_OnAdd_ItemInfo_ItemStack = "Inventory_OnAdd_ItemInfo_ItemStack";
inline constexpr std::string_view Inventory_OnRemove_ItemInfo = "Inventory_OnRemove_ItemInfo";
inline constexpr std::string_view Inventory_OnUpdate = "Inventory_OnUpdate";
inline constexpr std::string_view ItemCollection_OnUpdate = "ItemCollection_OnUpdate";
inline constexpr std::string_view c_ItemCollection_OnCategoryRestriction_ItemInfo =
    "c_ItemCollection_OnCategoryRestriction_ItemInfo";
inline constexpr std::string_view InventoryGrid_OnIndexUpdated = "InventoryGrid_OnIndexUpdated";
inline constexpr std::string_view DisplayPanel_OnOpenClose_Bool = "DisplayPanel_OnOpenClose_Bool";
inline constexpr std::string_view Inventory_OnItemSetSelected_ItemInfo = "Inventory_OnItemSetSelected_ItemInfo";
inline constexpr std::string_view Inventory_OnItemSetDeselected_ItemInfo = "Inventory_OnItemSetDeselected_ItemInfo";
inline constexpr std::string_view c_Inventory_OnBuyErrorInventoryFull = "c_Inventory_OnBuyErrorInventoryFull";
inline constexpr std::string_view GameObject_OnInput_TogglePanel_String = "GameObject_OnInput_TogglePanel_String";
inline constexpr std::string_view GameObject_OnInput_OpenPanel_String = "GameObject_OnInput_OpenPanel_String";
inline constexpr std::string_view GameObject_OnInput_ClosePanel = "GameObject_OnInput_ClosePanel";
inline constexpr std::string_view InventoryGameObject_OnBuyComplete_ItemInfo =
    "InventoryGameObject_OnBuyComplete_ItemInfo";
inline constexpr std::string_view InventoryGameObject_OnSellComplete_ItemInfo =
    "InventoryGameObject_OnSellComplete_ItemInfo";
inline constexpr std::string_view InventoryGameObject_OnCraft_CraftingRecipe_CraftingResult =
    "InventoryGameObject_OnCraft_CraftingRecipe_CraftingResult";
inline constexpr std::string_view ShopGameObject_OnBuyComplete_BuyerInventory_ItemInfo =
    "ShopGameObject_OnBuyComplete_BuyerInventory_ItemInfo";
inline constexpr std::string_view ShopGameObject_OnSellComplete_SellerInventory_ItemInfo =
    "ShopGameObject_OnSellComplete_SellerInventory_ItemInfo";
inline constexpr std::string_view CurrencyOwner_OnUpdate = "CurrencyOwner_OnUpdate";
// Raised by the game when the player's game mode changes; the item-action bindings listen.
inline constexpr std::string_view c_GameModeChanged_Default = "c_GameModeChanged_Default";
inline constexpr std::string_view c_GameModeChanged_NotDefault = "c_GameModeChanged_NotDefault";
// Raised globally by the game once per enemy death with (const EnemyInfo*, Enemy*); the enemy is
// null when what died is no enemy object (an egg).
inline constexpr std::string_view OnEnemyKilled_EnemyType_Enemy = "OnEnemyKilled_EnemyType_Enemy";
}  // namespace InvEventNames

}  // namespace engine
