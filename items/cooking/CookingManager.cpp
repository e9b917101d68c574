/*
 * Turns the ingredients in a cooking pot into a dish in the player's inventory and runs the screen
 * around it. A station hands over its pot and crafter through Init, then CookingActive loads the
 * recipes and indexes them by ingredient. A click on a recipe moves its ingredients from the bag
 * to the pot; the cook button matches the pot against the index, adds the product to the bag and
 * empties the pot. A move between the two inventories that does not fit whole is undone.
 */
#include "items/cooking/CookingManager.h"

#include <string_view>

#include "core/constants/Constants.h"
#include "core/events/EventHandler.h"
#include "core/text/TextCatalogManager.h"
#include "core/utils/RandomExtensions.h"
#include "items/cooking/CookingRecipesDrawer.h"
#include "items/cooking/ICookingMenuNavigation.h"
#include "items/recipes/CraftingRecipeManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/inventory/InvActionButton.h"
#include "platform/inventory/InvCrafter.h"
#include "platform/inventory/InvCraftingRecipe.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvItemInfo.h"
#include "platform/inventory/InvRegistry.h"
#include "player/stats/CharacterStats.h"
#include "player/stats/SO_SkillData.h"
#include "world/interactables/InteractableServices.h"

namespace BrindleMark::Cooking {

namespace {
void WriteText(std::string_view key) {
    interactables::WriteMessage(TextCatalog::Manager::GetText(key));
}
// AddCondition tells what the inventory would take, without adding it. With room for 2 of a stack
// of 3 the amounts differ and the answer is false; an empty info is false too.
bool TakesWhole(const engine::InvInventory& inventory, const engine::InvItemInfo& info) {
    const engine::InvItemInfo fits = inventory.AddCondition(info);
    return !info.IsNone() && fits.Item() == info.Item() && fits.Amount() == info.Amount();
}
}  // namespace

void CookingManager::Configure(const engine::ConfigNode& fields) {
    fields.Reference("cookButton", cookButton);
    fields.Reference("cookingRecepiesDrawer", cookingRecepiesDrawer);
    fields.Reference("openedRecepiesParent", openedRecepiesParent);
    fields.Reference("cookingMenuNavigation", cookingMenuNavigation);
    nastyFoodRecipeName_ = fields.String("nastyFoodRecipe", nastyFoodRecipeName_);
}

void CookingManager::Awake() {
    // Without this fallback recipe HasRecipeForProducts returns null for an unknown mix, and
    // StartCooking then does nothing.
    if (nastyFoodRecipeName_.empty()) return;
    nastyFoodRecipe = engine::InvRegistry::GetCraftingRecipe(nastyFoodRecipeName_);
    if (!nastyFoodRecipe)
        engine::Log::Error(gameObject().name() + ": the nasty food recipe \"" + nastyFoodRecipeName_ +
                           "\" is no recipe");
}

void CookingManager::Start() {
    SetUp();
}

// The screen may open before its first frame: whichever comes first sets it up.
void CookingManager::SetUp() {
    // The flag keeps the listener single although SetUp runs at Start and at each opening; a
    // second one would cook twice on one press.
    if (cookButton && !cookButtonWired_) {
        cookButton->onSubmit().AddListener([this] { StartCooking(); });
        cookButtonWired_ = true;
    }
    // Asked for again at each set-up until there is one, as the player's inventory may not be
    // there the first time.
    if (!playerInventory) playerInventory = interactables::PlayerInventory();
    if (cookingRecepiesDrawer && !cookingRecepiesDrawer->controller)
        cookingRecepiesDrawer->Init(this, openedRecepiesParent.get());
}

// Has to come before CookingActive, which logs an error and lists nothing without a crafter.
void CookingManager::Init(engine::InvInventory* cookingInventory_, engine::InvCrafter* crafter_) {
    cookingInventory = cookingInventory_;
    crafter = crafter_;
}

void CookingManager::CookingActive() {
    SetUp();
    // Emptied before the station check, so a failed opening does not leave the last station's
    // recipes to cook from.
    recipies.clear();
    ingredientsDictionary.clear();
    engine::InvCrafter* station = crafter.get();
    if (!station) {
        engine::Log::Error("The cooking screen on " + gameObject().name() + " opened without a station's recipes");
        return;
    }
    recipies = station->Recipes();
    for (const engine::InvCraftingRecipe* recipe : recipies)
        for (const engine::InvItemAmount& ingredient : recipe->Ingredients())
            if (const engine::InvItemDefinition* definition = ingredient.Definition())
                ingredientsDictionary[definition].push_back(recipe);
    Draw(false);
    if (Navigation::ICookingMenuNavigation* navigation = MenuNavigation()) {
        navigation->SelectInitialSlot();
        navigation->UpdateUINavigation(nullptr);
    }
}

void CookingManager::CookingInactive() {}

Navigation::ICookingMenuNavigation* CookingManager::MenuNavigation() const {
    // The cast gives null for an unset reference as well as for an object of another type; both
    // fall back to a component on this object. That may be null too, so callers check the result.
    if (auto* authored = dynamic_cast<Navigation::ICookingMenuNavigation*>(cookingMenuNavigation.get()))
        return authored;
    return GetComponent<Navigation::ICookingMenuNavigation>();
}

void CookingManager::Draw(bool centerOnLastRecipe) {
    if (cookingRecepiesDrawer) cookingRecepiesDrawer->Draw(recipies, centerOnLastRecipe);
}

// Gives null for an empty pot, the matching recipe if there is one, and otherwise nastyFoodRecipe,
// which may itself be null.
const engine::InvCraftingRecipe* CookingManager::HasRecipeForProducts(
    const std::vector<engine::InvItemInfo>& allItemInfos) const {
    if (allItemInfos.empty()) return nullptr;
    const engine::InvItemInfo& first = allItemInfos.front();
    if (first.Item()) {
        // A recipe that fits must use the first stack's item, so looking at that item's recipes is
        // enough.
        for (const engine::InvCraftingRecipe* recipe : RecipesUsing(&first.Item()->GetItemDefinition())) {
            // The count rules out extra or missing stacks: a pot holding A and B does not match a
            // recipe of A, B and C, nor one of A alone.
            if (recipe->Ingredients().size() != allItemInfos.size()) continue;
            bool allPresent = true;
            for (const engine::InvItemAmount& ingredient : recipe->Ingredients()) {
                bool present = false;
                for (const engine::InvItemInfo& info : allItemInfos)
                    present = present || (info.Item() && &info.Item()->GetItemDefinition() == ingredient.Definition());
                allPresent = allPresent && present;
            }
            if (allPresent) return recipe;
        }
    }
    return nastyFoodRecipe;
}

// Everything that can refuse the dish is checked before either inventory changes, so an early
// return leaves pot and bag as they were.
void CookingManager::StartCooking() {
    engine::InvInventory* pot = cookingInventory.get();
    engine::InvInventory* bag = playerInventory.get();
    if (!pot || !bag) return;
    const engine::InvCraftingRecipe* recipe = HasRecipeForProducts(pot->AllItemInfos());
    if (!recipe) return;
    const engine::InvItemAmount output = recipe->MainOutput();
    const engine::InvItemDefinition* product = output.Definition();
    if (output.IsEmpty() || !product) return;
    engine::InvItemInfo info = engine::InvRegistry::CreateItemInfo(*product, output.amount);
    // Tested against the bag while the ingredients are still in the pot; the plain amount must fit
    // even if no bonus follows.
    if (!TakesWhole(*bag, info)) {
        WriteText(Constants::ErrorFullInventory);
        return;
    }
    // The bonus replaces the plain amount and is not added to it: with an output of 1, info
    // becomes 2 and 2 are added below.
    if (const auto bonus = AdditionalResultItemDueToPlayerSkill(*bag, *product, info.Amount())) info = *bonus;
    bag->AddItem(*product, info.Amount());
    // contents is a vector of its own, so removing stacks from the pot does not disturb the loop.
    const std::vector<engine::InvItemInfo> contents = pot->AllItemInfos();
    for (auto it = contents.rbegin(); it != contents.rend(); ++it) pot->RemoveItem(*it);
    CraftingRecipeManager* book = CraftingRecipeManager::Instance();
    // Cooking is also how a recipe is learned: CookingRecipeUIClicked refuses one still to be
    // learned, but its ingredients can be put in the pot by hand. The list is redrawn to show the
    // new recipe.
    if (book && book->CheckIfItemDefinitionCraftingMustBeLearned(recipe->DefaultOutput())) {
        book->LearnRecipie(product->ID());
        Draw(true);
    }
    if (Navigation::ICookingMenuNavigation* navigation = MenuNavigation()) navigation->UpdateUINavigation(nullptr);
    // The hub's listeners only read the definition.
    EventHandler::CallGetCookedProduct(const_cast<engine::InvItemDefinition*>(product), info.Amount());
}

// Both inventories must be set, which the caller checks. The pot is emptied only after the bag has
// taken all of it, so on false it still holds its contents.
bool CookingManager::ReturnPotToPlayer() {
    engine::InvInventory* pot = cookingInventory.get();
    engine::InvInventory* bag = playerInventory.get();
    const std::vector<engine::InvItemInfo> contents = pot->AllItemInfos();
    // Stack by stack the bag may take each and still not all together: add, and undo on a shortfall.
    std::vector<engine::InvItemInfo> added;
    for (const engine::InvItemInfo& stack : contents) {
        const engine::InvItemInfo took = bag->AddItem(engine::InvItemInfo(stack.Item(), stack.Amount()));
        if (!took.IsNone()) added.push_back(took);
        // A partial take is recorded first so that it is undone as well: for stacks of 3 and 5
        // where the bag takes 3 and then 2, the 3 and the 2 are removed again.
        if (took.IsNone() || took.Amount() != stack.Amount()) {
            for (const engine::InvItemInfo& back : added) bag->RemoveItem(back);
            WriteText("Message_FailedIngredientsAuto");
            return false;
        }
    }
    for (auto it = contents.rbegin(); it != contents.rend(); ++it) pot->RemoveItem(*it);
    return true;
}

// Relies on the caller having checked that each ingredient has a definition and that the bag holds
// its amount, since the removal from the bag is not checked here.
bool CookingManager::MoveIngredientsToPot(const engine::InvCraftingRecipe& recipe) {
    engine::InvInventory* pot = cookingInventory.get();
    engine::InvInventory* bag = playerInventory.get();
    for (const engine::InvItemAmount& ingredient : recipe.Ingredients())
        bag->RemoveItem(*ingredient.Definition(), ingredient.amount);
    std::vector<std::pair<const engine::InvItemDefinition*, int32_t>> inPot;
    for (const engine::InvItemAmount& ingredient : recipe.Ingredients()) {
        const int32_t took = pot->AddItemAmount(*ingredient.Definition(), ingredient.amount);
        // Records what the pot really took, not what was asked. For needs of 2 and 4 where it
        // takes 2 and 3, the pot gives up 2 and 3 while the bag gets its full 2 and 4 back.
        inPot.emplace_back(ingredient.Definition(), took);
        if (took == ingredient.amount) continue;
        // The pot cannot hold them all: everything goes back where it was.
        for (const auto& [definition, amount] : inPot) pot->RemoveItem(*definition, amount);
        for (const engine::InvItemAmount& back : recipe.Ingredients()) bag->AddItem(*back.Definition(), back.amount);
        WriteText("Message_FailedIngredientsAuto");
        return false;
    }
    return true;
}

void CookingManager::CookingRecipeUIClicked(const engine::InvCraftingRecipe& recipe) {
    engine::InvInventory* pot = cookingInventory.get();
    engine::InvInventory* bag = playerInventory.get();
    if (!pot || !bag) return;
    // The pot is returned first, so what lies in it counts towards the new recipe. If a later
    // check fails, those ingredients stay in the bag.
    if (!pot->AllItemInfos().empty() && !ReturnPotToPlayer()) return;
    const CraftingRecipeManager* book = CraftingRecipeManager::Instance();
    if (book && book->CheckIfItemDefinitionCraftingMustBeLearned(recipe.DefaultOutput())) return;
    // All ingredients are checked before one is moved, so a missing last one does not leave the
    // pot half filled.
    for (const engine::InvItemAmount& ingredient : recipe.Ingredients()) {
        if (!ingredient.Definition() || !bag->HasItem(*ingredient.Definition(), ingredient.amount)) {
            WriteText("Message_UDontHaveAllItemToCraft");
            return;
        }
    }
    // The result can be ignored: on failure the move has already been undone and the message
    // written.
    MoveIngredientsToPot(recipe);
}

// Works out a larger amount but adds nothing itself. No value means that the plain amount stands,
// either because the roll failed or because the larger amount does not fit whole; a full bag costs
// the bonus, not the dish.
std::optional<engine::InvItemInfo> CookingManager::AdditionalResultItemDueToPlayerSkill(
    const engine::InvInventory& inventoryToAddTo, const engine::InvItemDefinition& itemDefinition, int32_t amount) {
    // The upper limit is one above the plain amount, so a dish yields at most one extra.
    const int32_t quantity = GetQuantityOfCookedItems(amount, amount + 1);
    if (quantity <= amount) return std::nullopt;
    const engine::InvItemInfo info = engine::InvRegistry::CreateItemInfo(itemDefinition, quantity);
    if (!TakesWhole(inventoryToAddTo, info)) return std::nullopt;
    return info;
}

// Starts from minAmount and rolls once for each unit up to maxAmount, so the result stays within
// the two; an empty or reversed range gives minAmount.
int32_t CookingManager::GetQuantityOfCookedItems(int32_t minAmount, int32_t maxAmount) {
    if (minAmount >= maxAmount) return minAmount;
    Stats::CharacterStats* stats = Stats::CharacterStats::OfPlayer();
    const auto data = stats ? stats->GetSkillData(SkillName::Cooking) : nullptr;
    const int32_t levels = data ? data->LevelsCount() : 0;
    const int32_t level = Stats::CharacterStats::PlayerSkillLevel(SkillName::Cooking);
    // The share of the skill's levels reached, so level 3 of 10 gives 0.3. Missing skill data
    // gives 0 and avoids a division by zero.
    const float share = levels > 0 ? static_cast<float>(level) / static_cast<float>(levels) : 0.0f;
    for (int32_t extra = maxAmount - minAmount; extra > 0; --extra) {
        const float g = RandomExtensions::RandomGaussian(-0.3f, 0.3f);
        const float r = engine::Random::value();
        // With a share of 0.3 and g at 0.1, an r of 0.35 is below 0.4 and adds one. At level 0 a
        // positive g can still win: g 0.2 and r 0.1 do.
        if (r < share + g) ++minAmount;
    }
    return minAmount;
}

// The reference points into the index, so it must not be kept past the next CookingActive, which
// clears it.
const std::vector<const engine::InvCraftingRecipe*>& CookingManager::RecipesUsing(
    const engine::InvItemDefinition* ingredient) const {
    // Static because a reference is returned: a local empty vector would be gone by the time the
    // caller loops over it.
    static const std::vector<const engine::InvCraftingRecipe*> none;
    const auto found = ingredientsDictionary.find(ingredient);
    return found == ingredientsDictionary.end() ? none : found->second;
}

HOLLOWMERE_REGISTER_COMPONENT(CookingManager)

}  // namespace BrindleMark::Cooking
