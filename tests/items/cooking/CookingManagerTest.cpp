/*
 * Exercises the cooking screen from binding a station to delivering the product. Init binds a pot
 * and a crafter, and CookingActive then takes the crafter's recipes and indexes them by
 * ingredient, so recipes must be added before the menu opens. StartCooking matches the pot's
 * contents to a recipe, puts the product in the player's bag, empties the pot and raises an event
 * that the tests record in a static list. Clicking a recipe works the other way, returning the pot
 * to the bag and filling it with the ingredients.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/events/EventHandler.h"
#include "core/text/TextCatalogManager.h"
#include "items/cooking/CookingManager.h"
#include "items/cooking/ICookingMenuNavigation.h"
#include "items/recipes/CraftingRecipeManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvTestDatabase.h"
#include "player/Player.h"
#include "player/stats/CharacterStats.h"
#include "support/TestPaths.h"

using namespace engine;
using BrindleMark::Cooking::CookingManager;

namespace {

// Asks for one unit of each named item. The names are looked up in the item registry, so the base
// fixture must have loaded its database before this is called.
void SetIngredients(InvCraftingRecipe& recipe, std::vector<const char*> ingredients) {
    InvItemAmounts amounts;
    for (const char* item : ingredients) amounts.Add(InvItemAmount(InvRegistry::GetItemDefinition(item), 1));
    recipe.SetIngredients(amounts);
}

// Records the cooking manager's requests to the screen's gamepad links, in order.
class RecordingNavigation : public Component, public BrindleMark::Navigation::ICookingMenuNavigation {
public:
    void SelectInitialSlot() override { calls.emplace_back("select"); }
    void UpdateUINavigation(ui::Selectable*) override { calls.emplace_back("links"); }
    std::vector<std::string> calls;
};

// Holds a bare screen, pot and stove. The stove starts without recipes and the manager unbound, so
// a test chooses what to add and when to call Init and CookingActive.
class CookingManagerTest : public invtest::InvTest {
protected:
    void SetUp() override {
        // Must run first: the ingredient lists below look their items up in the registry.
        InvTest::SetUp();
        manager = GameObject::Create("CookingScreen")->AddComponent<CookingManager>();
        pot = &MakeInventory("Stove");
        stove = pot->gameObject().AddComponent<InvCrafter>();
        SetIngredients(pie, {"Apple", "Wheat"});
        SetIngredients(toast, {"Bread"});
        SetIngredients(porridge, {"Wheat"});
    }
    using Recipes = std::vector<const InvCraftingRecipe*>;

    CookingManager* manager = nullptr;
    InvInventory* pot = nullptr;
    InvCrafter* stove = nullptr;
    // The expectations compare recipe addresses, so the crafter and the manager must hand back
    // these very objects, not equal copies.
    InvCraftingRecipe pie{101, "Pie"};
    InvCraftingRecipe toast{102, "Toast"};
    InvCraftingRecipe porridge{103, "Porridge"};
};

}  // namespace

TEST_F(CookingManagerTest, OpeningIndexesTheBoundStationsRecipesByIngredientInTheCraftersOrder) {
    stove->AddRecipe(pie);
    stove->AddRecipe(toast);
    stove->AddRecipe(porridge);
    manager->Init(pot, stove);
    EXPECT_EQ(manager->CookingInventory(), pot);
    EXPECT_EQ(manager->Crafter(), stove);
    EXPECT_TRUE(manager->Recipies().empty()) << "the recipes are taken when the menu opens";

    manager->CookingActive();
    EXPECT_EQ(manager->Recipies(), (Recipes{&pie, &toast, &porridge}));
    // Pie and porridge both use wheat, and they keep the order in which the crafter received them.
    EXPECT_EQ(manager->RecipesUsing(&Def("Wheat")), (Recipes{&pie, &porridge}));
    EXPECT_EQ(manager->RecipesUsing(&Def("Apple")), (Recipes{&pie}));
    EXPECT_TRUE(manager->RecipesUsing(&Def("Key")).empty());

    manager->CookingInactive();
    EXPECT_EQ(manager->RecipesUsing(&Def("Bread")), (Recipes{&toast})) << "closing keeps what opening built";
}

TEST_F(CookingManagerTest, EachOpeningRebuildsForTheStationThenBound) {
    stove->AddRecipe(pie);
    manager->Init(pot, stove);
    manager->CookingActive();
    // Opened twice with no close in between; the index must be rebuilt, since appending to it
    // would list the pie twice under wheat.
    manager->CookingActive();
    EXPECT_EQ(manager->RecipesUsing(&Def("Wheat")), (Recipes{&pie})) << "a second opening adds nothing twice";

    InvCrafter* oven = GameObject::Create("Oven")->AddComponent<InvCrafter>();
    oven->AddRecipe(toast);
    manager->Init(pot, oven);
    manager->CookingActive();
    EXPECT_EQ(manager->Recipies(), (Recipes{&toast}));
    EXPECT_TRUE(manager->RecipesUsing(&Def("Wheat")).empty()) << "the earlier station's recipes are gone";

    LogCapture log;
    // Binding no crafter is tolerated. Opening logs an error and leaves both the recipe list and
    // the index empty, so the oven's toast does not linger.
    manager->Init(pot, nullptr);
    manager->CookingActive();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "without a station's recipes"));
    EXPECT_TRUE(manager->Recipies().empty());
    EXPECT_TRUE(manager->RecipesUsing(&Def("Bread")).empty());
}

namespace {

// The screen bound to a stove of four recipes (two with the same ingredient kinds), the
// player's bag, the recipe book and a nasty food recipe.
class CookingTest : public CookingManagerTest {
protected:
    void SetUp() override {
        // Creates the pot, the stove and the first three recipes that the rest of this method
        // relies on.
        CookingManagerTest::SetUp();
        SetIngredients(twin, {"Wheat", "Apple"});
        SetIngredients(nasty, {"Key"});
        InvItemAmounts burnt;
        burnt.Add(InvItemAmount(&Def("Key"), 1));
        nasty.SetDefaultOutput(burnt);
        // Gives the four recipes distinguishable results: pie makes 2 apples, toast 1 bread,
        // porridge 3 breads and twin 1 rope. Twin is added last, so pie wins when both match.
        for (auto [recipe, product, amount] :
             {std::tuple{&pie, "Apple", 2}, {&toast, "Bread", 1}, {&porridge, "Bread", 3}, {&twin, "Rope", 1}}) {
            InvItemAmounts out;
            out.Add(InvItemAmount(&Def(product), amount));
            recipe->SetDefaultOutput(out);
            stove->AddRecipe(*recipe);
        }
        bag = &MakeInventory("Player");
        manager->playerInventory = bag;
        manager->nastyFoodRecipe = &nasty;
        book = GameObject::Create("RecipeBook")->AddComponent<CraftingRecipeManager>();
        manager->Init(pot, stove);
        // Opened after the loop because the recipes are taken at opening; a recipe added later
        // needs another CookingActive call.
        manager->CookingActive();
        EventHandler::GetCookedProduct.Subscribe(&OnCooked);
        // The list is static and outlives a test, so results from an earlier test must be cleared.
        Cooked().clear();
        // A fixed seed keeps the random bonus units the same from run to run.
        Random::InitState(11);
    }
    void TearDown() override {
        // The event is shared beyond this fixture; without this the handler would still be
        // subscribed when the next test subscribes it again.
        EventHandler::GetCookedProduct.Unsubscribe(&OnCooked);
        CookingManagerTest::TearDown();
    }
    static std::vector<std::string>& Cooked() {
        static std::vector<std::string> list;
        return list;
    }
    // Static, so it has no fixture to write to and goes through the static list. An entry reads
    // like "Bread x3".
    static void OnCooked(InvItemDefinition* definition, int32_t amount) {
        Cooked().push_back(definition->name() + " x" + std::to_string(amount));
    }
    // The player's stats, with the content's Cooking levels, at the given level.
    void UseCookingLevel(int32_t level) {
        // Loads a small scene holding a player whose Cooking skill starts at 0, then overwrites
        // the level. The stats are read only after the load has succeeded.
        Content::SetRoot(testsupport::ContentDir());
        Content::RegisterScene("Stats", R"({"objects": [{"name": "P", "components": [{"type": "Player"},
            {"type": "CharacterStats", "skills": [{"skillData": "Cooking", "level": 0}]}]}]})");
        ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Stats")));
        BrindleMark::Stats::CharacterStats::OfPlayer()->GetSkill(SkillName::Cooking).level = level;
    }
    void Fill(InvInventory& inventory, std::vector<std::pair<const char*, int32_t>> contents) {
        for (const auto& [name, amount] : contents) inventory.AddItem(Def(name), amount);
    }

    InvCraftingRecipe twin{104, "Twin"};
    InvCraftingRecipe nasty{105, "Nasty"};
    InvInventory* bag = nullptr;
    CraftingRecipeManager* book = nullptr;
};

// Uses the plain fixture so that the recorder is attached before the first opening and catches its
// calls from the start.
TEST_F(CookingManagerTest, OpeningSelectsTheFirstSlotThenLinksTheScreenAndACookLinksItAgain) {
    auto* navigation = manager->gameObject().AddComponent<RecordingNavigation>();
    stove->AddRecipe(porridge);
    InvItemAmounts out;
    out.Add(InvItemAmount(&Def("Bread"), 1));
    porridge.SetDefaultOutput(out);
    manager->playerInventory = &MakeInventory("Player");
    manager->Init(pot, stove);
    manager->CookingActive();
    EXPECT_EQ(navigation->calls, (std::vector<std::string>{"select", "links"}));
    pot->AddItem(Def("Wheat"), 1);
    manager->StartCooking();
    // Cooking adds a second "links" but no second "select", so the chosen slot is left alone.
    EXPECT_EQ(navigation->calls, (std::vector<std::string>{"select", "links", "links"}));
}

TEST_F(CookingTest, ThePotMatchesTheRecipeOfItsKindsOfIngredientsWhateverTheAmounts) {
    struct Case {
        std::vector<std::pair<const char*, int32_t>> pot;
        const InvCraftingRecipe* recipe;
    };
    // Matching compares the set of ingredient kinds. A pot of apples alone is not a pie, because
    // wheat is missing, and falls to the nasty recipe; an empty pot gives no recipe at all.
    const Case cases[] = {
        {{{"Wheat", 3}}, &porridge},                           // three wheat where one is asked
        {{{"Apple", 1}, {"Wheat", 1}}, &pie},                  //
        {{{"Wheat", 1}, {"Apple", 4}}, &pie},                  // equal sets: the earlier recipe
        {{{"Apple", 1}, {"Wheat", 1}, {"Bread", 1}}, &nasty},  // one kind too many
        {{{"Key", 1}}, &nasty},                                // no recipe uses it
        {{{"Apple", 5}, {"Apple", 1}}, &nasty},                // two stacks of one kind
        {{}, nullptr},
    };
    for (const Case& c : cases) {
        // Empties the pot so that ingredients from the previous case do not change the set of
        // kinds.
        pot->MainItemCollection()->RemoveAll();
        Fill(*pot, c.pot);
        EXPECT_EQ(manager->HasRecipeForProducts(pot->AllItemInfos()), c.recipe)
            << (c.pot.empty() ? "empty" : c.pot.front().first) << " " << c.pot.size();
    }
}

TEST_F(CookingTest, CookingPutsTheProductInTheBagEmptiesThePotAndTellsTheHub) {
    // Porridge asks for one wheat, yet the whole stack of four is used up.
    Fill(*pot, {{"Wheat", 4}});
    manager->StartCooking();
    EXPECT_TRUE(pot->AllItemInfos().empty());
    ASSERT_EQ(Cooked().size(), 1u);
    const int32_t breads = bag->GetItemAmount(Def("Bread"));
    // Porridge yields 3 breads, and a random bonus may add a fourth. The event must report
    // whatever amount reached the bag, so its text is built from the bag's count.
    EXPECT_TRUE(breads == 3 || breads == 4) << breads;
    EXPECT_EQ(Cooked().front(), "Bread x" + std::to_string(breads));

    manager->StartCooking();
    EXPECT_EQ(Cooked().size(), 1u) << "an empty pot cooks nothing";
}

TEST_F(CookingTest, AProductThatDoesNotFitLeavesThePotAndTheBagAsTheyWere) {
    // One stack is allowed and it already holds four breads, so the porridge's three more find no
    // room. The product must be checked for space before the pot is emptied, or the wheat would be
    // lost.
    bag->MainItemCollection()->SetStackCountLimit(1);
    Fill(*bag, {{"Bread", 4}});
    Fill(*pot, {{"Wheat", 2}});
    LogCapture log;
    manager->StartCooking();
    EXPECT_EQ(bag->GetItemAmount(Def("Bread")), 4);
    EXPECT_EQ(pot->GetItemAmount(Def("Wheat")), 2);
    EXPECT_TRUE(Cooked().empty());
    EXPECT_TRUE(log.Contains(BrindleMark::TextCatalog::Manager::GetText(std::string_view("ErrorFullInventory"))));
}

TEST_F(CookingTest, ABonusUnitThatDoesNotFitIsWithheldAloneAndTheBaseProductStillCooked) {
    UseCookingLevel(10);
    // Two stacks at most: breads, and apples with room for two more.
    bag->MainItemCollection()->SetStackCountLimit(2);
    Fill(*bag, {{"Bread", 1}});
    // Repeated because the bonus is random; at level 10 most of these cooks should try to add one.
    for (int i = 0; i < 20; ++i) {
        // Puts the apples back to exactly 3 before a cook. The pie's 2 bring them to 5, which
        // leaves no room for a bonus unit.
        bag->RemoveItem(Def("Apple"), 100);
        Fill(*bag, {{"Apple", 3}});
        Fill(*pot, {{"Apple", 1}, {"Wheat", 1}});
        Cooked().clear();
        manager->StartCooking();
        EXPECT_EQ(bag->GetItemAmount(Def("Apple")), 5);
        EXPECT_EQ(Cooked(), (std::vector<std::string>{"Apple x2"})) << "no third apple was promised";
    }
    // A limit of 0 lifts the cap, so the bonus now fits and the apples may pile up between cooks.
    bag->MainItemCollection()->SetStackCountLimit(0);
    int bonuses = 0;
    for (int i = 0; i < 20; ++i) {
        Fill(*pot, {{"Apple", 1}, {"Wheat", 1}});
        Cooked().clear();
        manager->StartCooking();
        // Adds 1 when the cook raised exactly one event and it reported three apples: the base two
        // plus the bonus.
        bonuses += Cooked() == std::vector<std::string>{"Apple x3"};
    }
    EXPECT_GE(bonuses, 15) << "with room, the top level nearly always gives the extra unit";
}

TEST_F(CookingTest, TheBonusComesRarelyAtLevelZeroAboutHalfTheTimeInTheMiddleAndNearlyAlwaysAtTheTop) {
    UseCookingLevel(0);
    // A reference into the player's stats, so changing the level below is seen by the next
    // quantity roll.
    Skill& cooking = BrindleMark::Stats::CharacterStats::OfPlayer()->GetSkill(SkillName::Cooking);
    struct Case {
        int32_t level;
        int low, high;
    };
    // The bounds count bonuses in 1000 rolls: at most 100 at level 0, 400 to 600 at level 5, and
    // at least 900 at level 10.
    for (const Case c : {Case{0, 0, 100}, Case{5, 400, 600}, Case{10, 900, 1000}}) {
        cooking.level = c.level;
        int extra = 0;
        // With a range of 1 to 2 the result is 1 or 2, so subtracting 1 leaves 1 for a bonus and 0
        // otherwise.
        for (int i = 0; i < 1000; ++i) extra += CookingManager::GetQuantityOfCookedItems(1, 2) - 1;
        EXPECT_GE(extra, c.low) << c.level;
        EXPECT_LE(extra, c.high) << c.level;
    }
    // Equal bounds leave no room for a bonus, whatever the level.
    EXPECT_EQ(CookingManager::GetQuantityOfCookedItems(3, 3), 3);
}

TEST_F(CookingTest, AFirstCookOfAMustLearnRecipeLearnsIt) {
    // The flag sits on the product's item definition, not on the recipe, and the recipe book is
    // likewise asked by the product's ID.
    const_cast<InvItemDefinition&>(Def("Rope"))
        .OwnAttributes()
        .Set("CraftingItemMustBeLearned", InvAttributeValue::FromBool(true));
    Fill(*pot, {{"Wheat", 1}, {"Apple", 1}});
    // Equal sets: the pie comes first; put the twin first to reach it.
    stove->ClearRecipes();
    stove->AddRecipe(twin);
    // The manager still holds the recipes of the last opening, so it must reopen to see the
    // changed stove.
    manager->CookingActive();
    manager->StartCooking();
    EXPECT_TRUE(book->RecipieLearned(Def("Rope").ID()));
    // Tests for more than zero because a bonus unit may come with the rope.
    EXPECT_EQ(bag->GetItemAmount(Def("Rope")) > 0, true);
}

TEST_F(CookingTest, ClickingARecipeReturnsThePotThenFillsItFromTheBag) {
    Fill(*pot, {{"Key", 1}});
    Fill(*bag, {{"Wheat", 2}, {"Apple", 1}});
    // The Key goes back to the bag first, then one apple and one wheat move to the pot, leaving
    // one of the two wheat behind.
    manager->CookingRecipeUIClicked(pie);
    EXPECT_EQ(bag->GetItemAmount(Def("Key")), 1) << "the pot's contents came back";
    EXPECT_EQ(pot->GetItemAmount(Def("Apple")), 1);
    EXPECT_EQ(pot->GetItemAmount(Def("Wheat")), 1);
    EXPECT_EQ(bag->GetItemAmount(Def("Wheat")), 1);
}

TEST_F(CookingTest, AutoFillRefusalsMoveNothing) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int32_t>> pot, bag;
        int32_t bagStackLimit;
        bool mustLearn;
        const char* message;
        // What the pot and the bag hold after.
        std::vector<int32_t> potApplesWheatKey, bagApplesWheatKey;
    };
    // In the first case Key, Bread and Apple would need three stacks where two are allowed, so
    // neither pot item moves. In the second the wheat is missing. In the third the Key still
    // returns to the bag, but the unlearned product keeps the ingredients there.
    const Case cases[] = {
        {"the pot cannot go back together",
         {{"Key", 1}, {"Bread", 1}},
         {{"Apple", 1}},
         2,
         false,
         "Message_FailedIngredientsAuto",
         {0, 0, 1},
         {1, 0, 0}},
        {"missing ingredients", {}, {{"Apple", 1}}, 0, false, "Message_UDontHaveAllItemToCraft", {0, 0, 0}, {1, 0, 0}},
        {"a closed recipe", {{"Key", 1}}, {{"Apple", 1}, {"Wheat", 1}}, 0, true, nullptr, {0, 0, 0}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pot->MainItemCollection()->RemoveAll();
        bag->MainItemCollection()->RemoveAll();
        // Set after emptying and before filling, so that a case runs under its own limit; 0 means
        // no cap.
        bag->MainItemCollection()->SetStackCountLimit(c.bagStackLimit);
        // Apple is the pie's product. The flag is written in both directions on each pass, so a
        // case does not depend on the one before.
        const_cast<InvItemDefinition&>(Def("Apple"))
            .OwnAttributes()
            .Set("CraftingItemMustBeLearned", InvAttributeValue::FromBool(c.mustLearn));
        Fill(*pot, c.pot);
        Fill(*bag, c.bag);
        LogCapture log;
        manager->CookingRecipeUIClicked(pie);
        // A null message means that the case checks the amounts alone.
        if (c.message) {
            EXPECT_TRUE(log.Contains(BrindleMark::TextCatalog::Manager::GetText(std::string_view(c.message))));
        }
        // Counts in the order apple, wheat, key, matching the expected lists. Bread is not
        // counted.
        const auto amounts = [&](InvInventory& inventory) {
            return std::vector<int32_t>{inventory.GetItemAmount(Def("Apple")), inventory.GetItemAmount(Def("Wheat")),
                                        inventory.GetItemAmount(Def("Key"))};
        };
        EXPECT_EQ(amounts(*pot), c.potApplesWheatKey);
        EXPECT_EQ(amounts(*bag), c.bagApplesWheatKey);
    }
}

}  // namespace
