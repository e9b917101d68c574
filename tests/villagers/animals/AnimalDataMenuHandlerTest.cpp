/*
 * Checks the animal screen against a small text catalogue: which names the input field accepts,
 * how a typed name reaches the record, and which texts and mood bar an animal produces. Each test
 * builds a contented animal with Entry(), spoils just the values it is about and hands the entry
 * to the screen or to SetDescription. Ages and absences are dates counted back from a stopped
 * clock, so they do not drift while a test runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/types/TimeInfo.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TextLabel.h"
#include "support/EngineFixture.h"
#include "villagers/animals/AnimalDataMenuHandler.h"
#include "villagers/animals/AnimalEntry.h"
#include "villagers/animals/AnimalRecordData.h"
#include "world/time/TimeManager.h"

using namespace engine;

namespace {

// Texts of the keys the screen shows; the starvation text names the animal.
constexpr const char* kTexts = R"({"defaultLanguage": 10, "allText": [
  {"ID": "Time_YearsAbbreviation", "enumID": 291, "translations": [{"language": 10, "word": "y."}]},
  {"ID": "Time_DaysAbbreviation", "enumID": 290, "translations": [{"language": 10, "word": "d."}]},
  {"ID": "AnimalInfo_Newborn_Female", "enumID": 234, "translations": [{"language": 10, "word": "newborn she"}]},
  {"ID": "AnimalInfo_Newborn_Male", "enumID": 235, "translations": [{"language": 10, "word": "newborn he"}]},
  {"ID": "AnimalInfo_Female", "enumID": 232, "translations": [{"language": 10, "word": "female"}]},
  {"ID": "AnimalInfo_Male", "enumID": 233, "translations": [{"language": 10, "word": "male"}]},
  {"ID": "AnimalInfo_Cow_BullsWontProduceMilk", "enumID": 228, "translations": [{"language": 10, "word": "no milk"}]},
  {"ID": "AnimalInfo_Cow_GrowOlderToMilk", "enumID": 229, "translations": [{"language": 10, "word": "grow up"}]},
  {"ID": "AnimalInfo_Cow_NotReadyMilk", "enumID": 230, "translations": [{"language": 10, "word": "not ready"}]},
  {"ID": "MessageAnimalInfo_NotComfortable_Female", "enumID": 215, "translations": [{"language": 10, "word": "ratio she"}]},
  {"ID": "MessageAnimalInfo_NotComfortable_Male", "enumID": 216, "translations": [{"language": 10, "word": "ratio he"}]},
  {"ID": "MessageAnimalInfo_YouthPenaltyBadMood_Female", "enumID": 224, "translations": [{"language": 10, "word": "young she"}]},
  {"ID": "MessageAnimalInfo_YouthPenaltyGoodMood_Male", "enumID": 227, "translations": [{"language": 10, "word": "youngish he"}]},
  {"ID": "MessageAnimalInfo_WalkOutsidePenalty_Male", "enumID": 222, "translations": [{"language": 10, "word": "walk he"}]},
  {"ID": "MessageAnimalInfo_StarvationPenalty_Male", "enumID": 219,
   "translations": [{"language": 10, "word": "ANIMALNAME is\r hungry"}]},
  {"ID": "MessageAnimalInfo_Happy_Male", "enumID": 214, "translations": [{"language": 10, "word": "happy he"}]}
]})";

class AnimalDataMenuHandlerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The texts are registered before the screen is instantiated, so its words come from
        // kTexts and can be compared literally.
        Content::RegisterResource("LocalizationFile.json", kTexts);
        time = GameObject::Create("TimeManager")->AddComponent<TimeManager>();
        time->StopTimeFromStoryScript();
        // A date in year 3 leaves room to go back: 121 days before day 10 of year 3 is day 9 of
        // year 2.
        time->TimeInfo().gameYear = 3;
        time->TimeInfo().gameDay = 10;
        time->TimeInfo().gameHour = 10;
        // The handler's fields hold the names of child objects, so each string in the component
        // must match a child below it.
        Content::RegisterTemplate("T_Screen", R"({"name": "Screen", "components": [
            {"type": "AnimalDataMenuHandler", "animalName": "Name", "age": "Age", "sex": "Sex",
             "description": "Description", "mood": "Mood"}],
          "children": [{"name": "Name", "components": [{"type": "InputField"}]},
            {"name": "Age", "components": [{"type": "TextLabel"}]}, {"name": "Sex", "components": [{"type": "TextLabel"}]},
            {"name": "Description", "components": [{"type": "TextLabel"}]},
            {"name": "Mood", "components": [{"type": "Image"}]}]})");
        screen = Instantiate("T_Screen", Vector3{})->GetComponent<AnimalDataMenuHandler>();
        ASSERT_NE(screen, nullptr);
    }

    ::TimeInfo DaysAgo(int days) const {
        ::TimeInfo moment = time->TimeInfo();
        // The copy is rewound, not the clock itself, so every call counts from the same day.
        moment.RewindDays(days);
        return moment;
    }
    // A contented adult: fed, outside and harvested today, with one male per two females.
    AnimalEntry& Entry(AnimalType type, Sex sex, int ageDays, bool adult) {
        // The entry is built by hand and never spawned: the screen needs its record, sex ratio and
        // adult flag, not a body.
        auto* entry = GameObject::Create("Entry")->AddComponent<AnimalEntry>();
        entry->record.type = type;
        entry->record.sex = sex;
        entry->record.name = "Pip";
        entry->record.birthDate = DaysAgo(ageDays);
        entry->record.lastHarvestDate = DaysAgo(0);
        entry->record.timeWhenWasOutside = DaysAgo(0);
        entry->record.timeLastMeal = DaysAgo(0);
        entry->sexDistribution = 0.5f;
        // Adulthood is set apart from the birth date, so a case must pass an age and a flag that
        // fit together.
        entry->SetAdult(adult);
        return *entry;
    }
    ui::InputField& Name() const { return *screen->animalName; }

    TimeManager* time = nullptr;
    AnimalDataMenuHandler* screen = nullptr;
};

}  // namespace

// The limit is 21 characters; letters beyond ASCII, digits and spaces pass, while punctuation is
// dropped and the rest of the input is kept.
TEST_F(AnimalDataMenuHandlerTest, ANameRefusesATwentySecondCharacterAndPunctuationTypedOrPasted) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    // The first input has 22 letters, a to v, and loses only the v. In the others a refused
    // character disappears without ending the insertion, so "Pi|p" still gets its last p.
    const Case cases[] = {
        {"Abcdefghijklmnopqrstuv", "Abcdefghijklmnopqrstu"},
        {"Pi|p", "Pip"},
        {"Mr. Moo", "Mr Moo"},
        {"Ö-la!", "Öla"},
        {"Bell 2", "Bell 2"},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty field, since the length limit counts what is already
        // there. The silent setter keeps the change event out of it.
        Name().SetTextWithoutNotify("");
        Name().InsertText(c.typed);
        EXPECT_EQ(Name().text(), c.kept) << c.typed;
    }
    // The position counts from zero: 20 is the 21st character and passes, 21 would be the 22nd,
    // and a zero character tells the field to drop it.
    EXPECT_EQ(AnimalDataMenuHandler::ValidateNameInput("", 20, U'a'), U'a');
    EXPECT_EQ(AnimalDataMenuHandler::ValidateNameInput("", 21, U'a'), U'\0');
}

// Showing an animal must not count as an edit, while a typed change is stored at once without a
// confirming step.
TEST_F(AnimalDataMenuHandlerTest, RenamingStoresTheTrimmedNameInTheShownRecordWhileTyping) {
    AnimalEntry& hen = Entry(AnimalType::Chicken, Sex::Female, 10, true);
    screen->SetAnimalData(hen);
    EXPECT_EQ(Name().text(), "Pip");
    EXPECT_EQ(hen.record.name, "Pip") << "showing the name renames nothing";
    // Emptying the field first keeps the typed text from being joined to "Pip".
    Name().SetText("");
    Name().InsertText("  Clara ");
    EXPECT_EQ(hen.record.name, "Clara");
    // The name also has to survive the trip through the record's text form and back.
    EXPECT_EQ(AnimalRecordData::Parse(hen.record.ToText())->name, "Clara");
}

TEST_F(AnimalDataMenuHandlerTest, TheScreenShowsAgeSexAndMood) {
    struct Case {
        int ageDays;
        Sex sex;
        const char* age;
    };
    // Age 0 shows a newborn text that depends on the sex. From then on whole years of 120 days are
    // split off, so 121 days give one year and one day, and 5 days show no year part at all.
    const Case cases[] = {
        {0, Sex::Female, "newborn she"},
        {0, Sex::Male, "newborn he"},
        {121, Sex::Male, "1 y.1 d."},
        {5, Sex::Male, "5 d."},
    };
    for (const Case& c : cases) {
        AnimalEntry& entry = Entry(AnimalType::Chicken, c.sex, c.ageDays, false);
        // Mood runs from 0 to 10 and the bar from 0 to 1, so 7 fills 0.7. It is set before
        // SetAnimalData, which copies it to the bar.
        entry.record.mood = 7;
        screen->SetAnimalData(entry);
        EXPECT_EQ(screen->age->text(), c.age) << c.ageDays;
        EXPECT_EQ(screen->sex->text(), c.sex == Sex::Female ? "female" : "male");
        EXPECT_FLOAT_EQ(screen->mood->fillAmount(), 0.7f);
    }
}

// The text is built line by line: a milk line for some cows first, then at most two reasons for
// the mood, or the happy line if there is no reason.
TEST_F(AnimalDataMenuHandlerTest, TheDescriptionGivesTheCowsMilkLineAndAtMostTwoReasons) {
    struct Case {
        const char* what;
        AnimalType type;
        Sex sex;
        int ageDays;
        bool adult;
        float ratio;
        int outside, meal;
        const char* text;
    };
    // The milk line does not count as a reason, so the heifer shows three lines. A male calf gets
    // no milk line, unlike an adult bull. With a bad ratio, 3 days indoors and 3 days without
    // food, the first two reasons fill the limit and hunger is left out.
    const Case cases[] = {
        {"a contented hen", AnimalType::Chicken, Sex::Male, 20, true, 0.5f, 0, 0, "happy he"},
        {"an adult bull", AnimalType::Cow, Sex::Male, 20, true, 0.5f, 0, 0, "no milk\nhappy he"},
        {"a young heifer alone", AnimalType::Cow, Sex::Female, 1, false, 0.0f, 0, 0, "grow up\nratio she\nyoung she"},
        {"a calf, male", AnimalType::Cow, Sex::Male, 5, false, 0.5f, 0, 0, "youngish he"},
        {"third reason skipped", AnimalType::Chicken, Sex::Male, 20, true, 1.0f, 3, 3, "ratio he\nwalk he"},
        {"the name replaces its placeholder", AnimalType::Chicken, Sex::Male, 20, true, 0.5f, 0, 3, "Pip is hungry"},
    };
    for (const Case& c : cases) {
        AnimalEntry& entry = Entry(c.type, c.sex, c.ageDays, c.adult);
        // These three values replace the contented defaults of Entry(); a ratio of 0.5 and 0 days
        // leave no reason behind.
        entry.sexDistribution = c.ratio;
        entry.record.timeWhenWasOutside = DaysAgo(c.outside);
        entry.record.timeLastMeal = DaysAgo(c.meal);
        // The hunger case also covers clean-up of the text: the carriage return in the catalogue
        // entry is gone from the result, and the record's name stands where ANIMALNAME was.
        EXPECT_EQ(AnimalDataMenuHandler::SetDescription(entry), c.text) << c.what;
    }
}
