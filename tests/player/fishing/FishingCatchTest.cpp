/*
 * Takes a landed fish through the end of fishing: the roll for a recipe scroll, the item given,
 * the popups, the length record and the energy spent. Land builds a fish of known kind and length
 * and calls EndFishing; the item arrives at once, but the events and popups wait until frames have
 * run. The random numbers come from a queue the tests fill, and the popups are read back from the
 * log. Event handlers are plain functions writing to shared variables, which SetUp clears for each
 * test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventHandler.h"
#include "items/recipes/CraftingRecipeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/translation/DeviceLanguage.h"
#include "platform/translation/TranslationTable.h"
#include "player/fishing/FishingBob.h"
#include "player/fishing/FishingHandler.h"
#include "player/fishing/FishingRecipes.h"
#include "player/fishing/FishingRecordsSaver.h"
#include "player/water/Fish.h"
#include "player/water/FishInfo.h"
#include "tests/player/fishing/FishingFixture.h"

namespace {

using BrindleMark::Water::Fish;
using BrindleMark::Water::FishInfo;

// Carp is the only item with a name here, so the test with a Pike compares just the start of its
// popup.
constexpr const char* kTexts = R"({"defaultLanguage": 10, "allText": [
    {"ID": "FishingCaughtSomethingNew", "enumID": 96, "translations": [{"language": 10, "word": "You caught something new!"}]},
    {"ID": "FishNewRecordEffect", "enumID": 97, "translations": [{"language": 10, "word": "New record!"}]},
    {"ID": "I_Carp", "enumID": 473, "translations": [{"language": 10, "word": "Carp"}]}]})";

std::vector<std::string> caught;
std::vector<float> records;
int32_t energyReported = 0;
void OnCaught(engine::InvItemDefinition* definition) {
    caught.push_back(definition->name());
}
void OnRecord(engine::InvItemDefinition* /*definition*/, float length) {
    records.push_back(length);
}
void OnEnergy(int32_t amount) {
    energyReported += amount;
}

// The fishing interface open, with its records and recipe rolls, a bob at rest with a fish on
// it, and the texts the popups read.
class FishingCatchTest : public fishingtest::FishingSceneTest {
protected:
    void SetUp() override {
        FishingSceneTest::SetUp();
        caught.clear();
        records.clear();
        energyReported = 0;
        // The table is one shared instance, so it is emptied before the texts are registered, and
        // TearDown empties it again along with the language source.
        engine::TranslationTable::Instance().Unload();
        engine::TranslationTable::Instance().SetDeviceLanguageSource([] { return engine::DeviceLanguage::kEnglish; });
        engine::Content::RegisterResource(std::string(engine::TranslationTable::kAssetName), kTexts);
        saver = engine::GameObject::Create("FishingRecordsSaver")->AddComponent<FishingRecordsSaver>();
        handler->fishRecords = saver;
        recipes = ui->AddComponent<FishingRecipes>();
        recipes->recipeItemDefinitions_TrashFurniture = {Definition("Bread Recipe")};
        recipes->recipeItemDefinitions_NauticalFurniture = {Definition("Chair Recipe")};
        // High numbers win a scroll, so an empty queue yields 0.0 and the catch stays a fish
        // unless a test asks otherwise.
        recipes->draw = [this] { return draws.empty() ? 0.0 : Next(); };
        handler->fishingRecipies = recipes;
        book = engine::GameObject::Create("CraftingRecipeManager")->AddComponent<CraftingRecipeManager>();
        EventHandler::FishingRodFishCought.Subscribe(&OnCaught);
        EventHandler::FishNewRecord.Subscribe(&OnRecord);
        EventHandler::ToolConsumedEnergy.Subscribe(&OnEnergy);
        // Comes last, after the records and the recipes have been attached to the handler.
        Open();
    }
    void TearDown() override {
        // These events outlive the fixture, so a handler left on them would be called again in
        // later tests and added a second time by the next SetUp.
        EventHandler::FishingRodFishCought.Unsubscribe(&OnCaught);
        EventHandler::FishNewRecord.Unsubscribe(&OnRecord);
        EventHandler::ToolConsumedEnergy.Unsubscribe(&OnEnergy);
        engine::TranslationTable::Instance().Unload();
        engine::TranslationTable::Instance().SetDeviceLanguageSource(nullptr);
        FishingSceneTest::TearDown();
    }
    static const engine::InvItemDefinition* Definition(const char* name) {
        return engine::InvRegistry::GetItemDefinition(std::string_view(name));
    }
    // Needs a number in the queue; the draw function above checks that before calling.
    double Next() {
        const double d = draws.front();
        draws.erase(draws.begin());
        return d;
    }
    // Lands a fish of the item and that exact length, as reeling it in would.
    void Land(const char* item, float length) {
        auto kind = std::make_shared<FishInfo>();
        kind->itemDefinition = Definition(item);
        // Equal limits and mean fix the length, which is otherwise left to chance.
        kind->minLength = kind->maxLength = kind->meanLength = length;
        kind->minTimeBiting = kind->maxTimeBiting = 5;
        FishingBob* bob = handler->CreateAndInitialiseBob({0, 0});
        // A failed assertion here leaves only this helper, not the test that called it.
        ASSERT_NE(bob, nullptr);
        bob->Stop();
        Fish* fish = engine::GameObject::Create("Fish")->AddComponent<Fish>();
        fish->Init(nullptr, 0, kind);
        // The fish is merely biting, not hooked; EndFishing(true) is told that the catch
        // succeeded, so no reeling is needed.
        bob->FishStartedBiting(fish);
        handler->EndFishing(true);
    }
    // Runs a whole presentation, 0.4 s + 1.55 s, and a little more.
    void Present() { Tick(100); }
    int Count(const char* item) const { return player->playerInventory->GetItemAmount(*Definition(item)); }
    // Keeps the lines that begin with the popup prefix and cuts off its 15 characters, leaving the
    // text the player would see, in the order shown.
    static std::vector<std::string> PopupTexts(const engine::LogCapture& log) {
        std::vector<std::string> texts;
        for (const auto& line : log.Lines())
            if (line.text.rfind("Fishing popup: ", 0) == 0) texts.push_back(line.text.substr(15));
        return texts;
    }

    FishingRecordsSaver* saver = nullptr;
    FishingRecipes* recipes = nullptr;
    CraftingRecipeManager* book = nullptr;
    std::vector<double> draws;
};

TEST_F(FishingCatchTest, AFirstCatchIsGivenCelebratedAsNewAndBecomesTheRecord) {
    const int32_t energy = stats->CurrentEnergy();
    engine::LogCapture log;
    // 45.125 is exact in binary, so the record can be compared without a tolerance. It lies
    // halfway between two printed values and comes out as 45.12.
    Land("Carp", 45.125f);
    EXPECT_EQ(Count("Carp"), 1) << "given at once";
    EXPECT_TRUE(caught.empty()) << "announced only once it is held up";
    // 21 frames are 0.42 s, just past the 0.4 s wait before the fish is held up.
    Tick(21);
    EXPECT_EQ(caught, (std::vector<std::string>{"Carp"}));
    EXPECT_EQ(records, (std::vector<float>{45.125f}));
    EXPECT_EQ(PopupTexts(log), (std::vector<std::string>{"You caught something new!: Carp", "5 XP"}))
        << "no record popup on top of the new kind";
    EXPECT_EQ(saver->RecordOf(*Definition("Carp")).value_or(-1), 45.125f);
    EXPECT_TRUE(log.Contains("Fishing: caught Carp, 45.12 cm"));

    handler->FishingInterruption();
    EXPECT_TRUE(handler->FishEndingProcessStarted()) << "the presentation ignores interruptions";
    // The energy is not spent when the fish lands but by the end of the presentation, which
    // Present runs out below.
    EXPECT_EQ(energyReported, 0);
    Present();
    EXPECT_FALSE(handler->FishEndingProcessStarted());
    EXPECT_EQ(stats->CurrentEnergy(), energy - 1);
    EXPECT_EQ(energyReported, 1);
    EXPECT_EQ(player->GetInputCategories()->CurrentGameMode(), GameMode::Default);
}

TEST_F(FishingCatchTest, OnlyALongerFishIsANewRecord) {
    // A stored record makes the carp a known kind, so the popup for something new stays away and
    // only the length matters.
    saver->SetNewRecord(*Definition("Carp"), 45.125f);
    const struct {
        float length;
        std::vector<std::string> popups;
        bool record;
    } cases[] = {
        {60.125f, {"New record! - 60.12 cm", "5 XP"}, true},
        {60.125f, {"5 XP"}, false},  // equal is no record
        {30, {"5 XP"}, false},
    };
    // The cases build on each other: the first raises the record from 45.125 to 60.125, the second
    // equals it, the third falls short. All three fish are still given.
    for (const auto& c : cases) {
        records.clear();
        engine::LogCapture log;
        Land("Carp", c.length);
        Present();
        EXPECT_EQ(PopupTexts(log), c.popups) << c.length;
        EXPECT_EQ(records.size(), c.record ? 1u : 0u) << c.length;
        // The presentation ends with fishing closed, so the interface is opened again for the next
        // catch.
        Open();
    }
    EXPECT_EQ(saver->RecordOf(*Definition("Carp")).value_or(-1), 60.125f);
    EXPECT_EQ(Count("Carp"), 3);
}

TEST_F(FishingCatchTest, AKindWithoutExperienceShowsNoExperiencePopup) {
    engine::LogCapture log;
    Land("Pike", 70);
    Present();
    ASSERT_EQ(PopupTexts(log).size(), 1u);
    EXPECT_EQ(PopupTexts(log)[0].rfind("You caught something new!: ", 0), 0u);
}

TEST_F(FishingCatchTest, AWonScrollReplacesTheFishQuietly) {
    engine::LogCapture log;
    // The first number wins from the first set, which holds only the bread recipe; the second
    // would win nothing.
    draws = {0.999, 0.0};
    const int32_t energy = stats->CurrentEnergy();
    Land("Carp", 40);
    Present();
    EXPECT_EQ(Count("Bread Recipe"), 1);
    EXPECT_EQ(Count("Carp"), 0);
    EXPECT_TRUE(caught.empty());
    EXPECT_TRUE(records.empty());
    EXPECT_TRUE(PopupTexts(log).empty());
    EXPECT_EQ(stats->CurrentEnergy(), energy - 1) << "still a catch";
}

TEST_F(FishingCatchTest, WithBothSetsLearnedEveryCatchIsAFish) {
    // What is learned is recorded by the item a recipe makes, not by its scroll: Bread stands for
    // the first set and Stick for the second.
    book->LearnRecipie(Definition("Bread")->ID());
    book->LearnRecipie(Definition("Stick")->ID());
    // Both numbers would win, so only the learned recipes can be what turns the catch back into a
    // fish.
    draws = {0.999, 0.999};
    Land("Carp", 40);
    Present();
    EXPECT_EQ(Count("Carp"), 1);
    EXPECT_EQ(Count("Bread Recipe") + Count("Chair Recipe"), 0);
}

TEST_F(FishingCatchTest, TheRollsDrawTwiceAndTryTheSecondSetWhenTheFirstIsLearned) {
    const struct {
        double r1, r2;
        bool breadLearned;
        const char* won;  // none: a fish
    } cases[] = {
        {0.995, 0.0, false, "Bread Recipe"}, {0.5, 0.995, false, "Chair Recipe"}, {0.995, 0.995, true, "Chair Recipe"},
        {0.995, 0.5, true, nullptr},         {0.98, 0.99, false, nullptr},
    };
    for (const auto& c : cases) {
        if (c.breadLearned) book->LearnRecipie(Definition("Bread")->ID());
        // The third number should stay behind. Without it a third draw would go unnoticed, since
        // an empty queue quietly gives 0.0.
        draws = {c.r1, c.r2, 0.123};
        const engine::InvItemDefinition* won = recipes->CheckPlayerCaughtNewRecipe();
        EXPECT_EQ(won, c.won ? Definition(c.won) : nullptr) << c.r1 << ", " << c.r2;
        EXPECT_EQ(draws.size(), 1u) << "both numbers are drawn, whatever the first gives";
        // The book is shared by the cases, so bread learned in one must be forgotten before the
        // next.
        book->SetLearnedRecipiesIDs({});
    }
}

}  // namespace
