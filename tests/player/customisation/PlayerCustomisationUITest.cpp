#include <gtest/gtest.h>

#include <string>

#include "core/text/TextCatalogManager.h"
#include "core/text/WordIDs.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "player/customisation/PlayerCustomisationSaver.h"
#include "player/customisation/PlayerCustomisationUI.h"
#include "support/EngineFixture.h"

using namespace engine;
using BrindleMark::WordIDs;
using BrindleMark::TextCatalog::Manager;

namespace {

class PlayerCustomisationUITest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::SetRoot(HOLLOWMERE_CONTENT_DIR);
        saver = GameObject::Create("Looks")->AddComponent<PlayerCustomisationSaver>();
    }
    // A screen made while the stored look is the given one.
    PlayerCustomisationUI* Screen(const PlayerCustomisation& look) {
        saver->saveCustomisation = look;
        return GameObject::Create("CharacterScreen")->AddComponent<PlayerCustomisationUI>();
    }

    PlayerCustomisationSaver* saver = nullptr;
};

}  // namespace

TEST_F(PlayerCustomisationUITest, NamesAreCountedInLettersAndOnlyTooShortOnesAreRefused) {
    struct Case {
        std::string name;
        bool accepted;
        std::string kept;
        std::string error;
    };
    const std::string tooShort = Manager::GetText(WordIDs::Message_NameErrorTwoLettersAtLeast);
    const std::string cut = Manager::GetText(WordIDs::Message_NameErrorTwentyLettersMax);
    const Case cases[] = {
        {"", false, "", tooShort},
        {"Я", false, "Я", tooShort},
        {"Ян", true, "Ян", ""},
        {"Abcdefghijklmnopqrst", true, "Abcdefghijklmnopqrst", ""},
        {"Abcdefghijklmnopqrstu", true, "Abcdefghijklmnopqrst", cut},
        {"Ёжиковаяполянаутопилась", true, "Ёжиковаяполянаутопил", cut},
    };
    PlayerCustomisationUI* screen = Screen({"", Sex::Female});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        saver->saveCustomisation.name = c.name;
        std::string error = "stale";
        EXPECT_EQ(screen->CheckPlayerNameCorrectness(error), c.accepted);
        EXPECT_EQ(saver->saveCustomisation.name, c.kept);
        EXPECT_EQ(error, c.error);
    }
}

TEST_F(PlayerCustomisationUITest, ChangesAndTheSexAreJudgedAgainstTheLookTheScreenWasMadeWith) {
    PlayerCustomisationUI* screen = Screen({"Alma", Sex::Female});
    EXPECT_FALSE(screen->HasUnconfirmedChanges());
    EXPECT_FALSE(screen->MustSetSexBeforeExit());
    saver->saveCustomisation = {"Berta", Sex::Male};
    EXPECT_TRUE(screen->HasUnconfirmedChanges());
    EXPECT_TRUE(screen->MustSetSexBeforeExit()) << "a sex other than the one at opening";
    screen->RevertCustomisation();
    EXPECT_EQ(saver->saveCustomisation, (PlayerCustomisation{"Alma", Sex::Female}));
    EXPECT_FALSE(screen->HasUnconfirmedChanges());

    PlayerCustomisationUI* newGame = Screen({"Alma", Sex::Any});
    EXPECT_TRUE(newGame->MustSetSexBeforeExit()) << "no sex chosen yet";
    saver->DefaultCustomisation();
    EXPECT_EQ(saver->saveCustomisation, PlayerCustomisation{});
    EXPECT_EQ(saver->saveCustomisation.sex, Sex::Any);
}

TEST_F(PlayerCustomisationUITest, WithoutAStoredLookTheScreenLogsAndEditsALookOfItsOwn) {
    Destroy(&saver->gameObject());
    Tick();
    LogCapture log;
    PlayerCustomisationUI* screen = GameObject::Create("CharacterScreen")->AddComponent<PlayerCustomisationUI>();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no stored look"));
    std::string error;
    EXPECT_FALSE(screen->CheckPlayerNameCorrectness(error));
    EXPECT_TRUE(screen->MustSetSexBeforeExit());
}
