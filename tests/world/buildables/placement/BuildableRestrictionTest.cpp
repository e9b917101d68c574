/*
 * Checks the rules that limit an item to certain buildings. A rule is loaded by name from a JSON
 * resource and compares the building the player is in with its list. The tests ask a rule directly
 * with a given building, then through an item while the player walks in and out of a house, and
 * finally with broken rule files. A rule that cannot be loaded refuses placement, while an item
 * that names no rule is allowed.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "world/buildables/placement/BuildableRestrictionAllowOnlyInSpecificBuildings.h"
#include "world/buildings/BuildingsWorld.h"

using namespace engine;
using BrindleMark::UI::CursorValidityErrorEnum;

namespace {

using Result = BuildableRestrictionBase::Result;
// A result pairs the verdict with the error for the cursor, so comparing whole results also checks
// that a refusal carries the right reason.
const Result kAllowed{true, CursorValidityErrorEnum::None};
const Result kRefused{false, CursorValidityErrorEnum::NotAllowedInThisLocation};

// The buildings world with three more items: one allowed only in the player's house, one that
// names a restriction asset that does not exist, and one without any restriction.
class RestrictionWorld : public buildingstest::BuildingsWorld {
protected:
    void RegisterContent() override {
        BuildingsWorld::RegisterContent();
        // Parses the base world's database text again and appends to that copy, so the items the
        // base tests rely on stay available. The extended database is put to use after the base
        // content has been registered, and so takes its place.
        auto database = nlohmann::json::parse(buildingstest::kDatabase);
        database["items"].push_back(nlohmann::json::parse(R"({"id": 211, "name": "House Rug", "category": "Buildable",
          "attributes": {"Size": {"IntPair": [1, 1]}, "BuildableRestriction": {"Asset": "OnlyInTheHouse"}}})"));
        database["items"].push_back(nlohmann::json::parse(R"({"id": 212, "name": "Lost Rug", "category": "Buildable",
          "attributes": {"Size": {"IntPair": [1, 1]}, "BuildableRestriction": {"Asset": "NoSuchRule"}}})"));
        database["items"].push_back(nlohmann::json::parse(R"({"id": 213, "name": "Free Rug", "category": "Buildable",
          "attributes": {"Size": {"IntPair": [1, 1]}}})"));
        InvRegistry::Use(InvDatabaseLoader::LoadFromText(database.dump(), "restriction items"));
        Content::RegisterResource("Data/BuildableRestrictions/OnlyInTheHouse.json",
                                  R"({"type": "BuildableRestrictionAllowOnlyInSpecificBuildings",
                                      "allowInBuildings": ["PlayerHouseTier1", "Building_Hothouse"]})");
    }

    // Goes through the definition's default item, the way a held item would be checked. The name
    // must be in the database, as the definition is used without a null check.
    static Result ValidateItem(const std::string& name) {
        return ValidateBuildableRestriction(*InvRegistry::GetItemDefinition(std::string_view(name))->DefaultItem());
    }
};

}  // namespace

TEST(BuildableRestrictionAllowOnlyInSpecificBuildings, AllowsExactlyInTheListedBuildings) {
    BuildableRestrictionAllowOnlyInSpecificBuildings onlyInCoop;
    onlyInCoop.allowInBuildings = {BuildableItemType::Coop};
    // Its list is left empty, which means allowed nowhere rather than allowed everywhere.
    BuildableRestrictionAllowOnlyInSpecificBuildings nowhere;
    // The table holds references, so both rules are declared before it and outlive it.
    const struct {
        const BuildableRestrictionAllowOnlyInSpecificBuildings& restriction;
        int building;
        Result expected;
    } cases[] = {
        {onlyInCoop, static_cast<int>(BuildableItemType::Coop), kAllowed},
        {onlyInCoop, SceneControllerManager::kNotInBuilding, kRefused},
        {onlyInCoop, static_cast<int>(BuildableItemType::PlayerHouseTier1), kRefused},
        {onlyInCoop, static_cast<int>(BuildableItemType::Cattleshed), kRefused},
        {nowhere, static_cast<int>(BuildableItemType::Coop), kRefused},
        {nowhere, SceneControllerManager::kNotInBuilding, kRefused},
    };
    for (const auto& c : cases) EXPECT_EQ(c.restriction.ValidateIn(c.building), c.expected) << c.building;
}

TEST_F(RestrictionWorld, ARestrictedObjectIsRefusedOutsideItsBuildingAndAllowedInside) {
    // Needed first because the answer depends on where the player is; here that is the farm,
    // outside any building.
    StartGame();
    SwitchTo(SceneName::Scene1_Farm);
    EXPECT_EQ(ValidateItem("House Rug"), kRefused);
    EXPECT_EQ(ValidateItem("Free Rug"), kAllowed);

    auto* house = Place("Test House", 10, 10);
    ASSERT_NE(house, nullptr);
    WalkInto(*DoorOf(*house));
    // Makes sure that the walk really changed the player's building to one on the rule's list.
    // Otherwise the verdicts below would prove nothing.
    ASSERT_EQ(Scenes().CurrentlyPlayerInBuilding(), static_cast<int>(BuildableItemType::PlayerHouseTier1));
    EXPECT_EQ(ValidateItem("House Rug"), kAllowed);
    EXPECT_EQ(ValidateItem("Free Rug"), kAllowed);

    WalkInto(*InteriorDoor());
    ASSERT_EQ(ActiveScene(), "Scene1_Farm");
    // The same item is refused again after leaving, so the verdict follows the player's present
    // place and is not remembered from the last check.
    EXPECT_EQ(ValidateItem("House Rug"), kRefused);
}

TEST_F(RestrictionWorld, AnUnreadableRestrictionRefusesWithALoggedError) {
    LogCapture log;
    // The definition names a rule, but its file was never registered. It must not be treated like
    // "Free Rug", which names none and is allowed.
    EXPECT_EQ(ValidateItem("Lost Rug"), kRefused);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Buildable restriction 'Data/BuildableRestrictions/NoSuchRule' not found"));

    const struct {
        const char* text;
        const char* logged;
    } broken[] = {
        {"not json", "is not a restriction"},
        {R"({"allowInBuildings": ["Coop"]})", "is not a restriction"},
        {R"({"type": "BuildableRestrictionEverywhere"})", "unknown type"},
    };
    // Each round overwrites the same resource and clears the log, so a load that reused the
    // earlier rule or a message left from the round before could not pass for the expected one.
    for (const auto& b : broken) {
        Content::RegisterResource("Data/Test/Rule.json", b.text);
        log.Clear();
        EXPECT_EQ(BuildableRestrictionBase::Load("Data/Test/Rule"), nullptr) << b.text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, b.logged)) << b.text;
    }

    // An unknown kind is skipped; the rest of the list still counts.
    Content::RegisterResource("Data/Test/Rule.json", R"({"type": "BuildableRestrictionAllowOnlyInSpecificBuildings",
                                                          "allowInBuildings": ["Palace", "Coop"]})");
    log.Clear();
    const auto rule = BuildableRestrictionBase::Load("Data/Test/Rule");
    ASSERT_NE(rule, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Palace\" names no building kind"));
    // A cast to a reference throws if the type is wrong, so the null check above has to come first
    // and only the type is left to chance.
    const auto& onlyIn = dynamic_cast<const BuildableRestrictionAllowOnlyInSpecificBuildings&>(*rule);
    EXPECT_EQ(onlyIn.ValidateIn(static_cast<int>(BuildableItemType::Coop)), kAllowed);
    // Validate takes no building and uses the player's present place. No building has been entered
    // in this test, so the rule refuses although "Coop" was read.
    EXPECT_EQ(rule->Validate(), kRefused);
}
