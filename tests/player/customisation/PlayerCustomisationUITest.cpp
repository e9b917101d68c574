/*
 * Checks the rules of the character screen that need no buttons: name checking, unconfirmed
 * changes, and whether a sex must be chosen before leaving. The screen component is put on a bare
 * object beside a saver whose look the tests set directly. It works on the saver's look and
 * compares it with the one it found when it was made. When there is no saver, it falls back to a
 * look of its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/text/TextCatalogManager.h"
#include "core/text/WordIDs.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Utf8.h"
#include "player/customisation/PlayerCustomisationSaver.h"
#include "player/customisation/PlayerCustomisationUI.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

using namespace engine;
using BrindleMark::WordIDs;
using BrindleMark::TextCatalog::Manager;
using Look = PlayerCustomisationSaver::SaveCustomisation;

namespace {

class PlayerCustomisationUITest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::SetRoot(testsupport::ContentDir());
        saver = GameObject::Create("Looks")->AddComponent<PlayerCustomisationSaver>();
    }
    // A screen made while the stored look is the given one.
    PlayerCustomisationUI* Screen(const Look& look) {
        // Must come before the component is added, because the look found at that moment is the
        // one later changes are judged against.
        saver->saveCustomisation = look;
        return GameObject::Create("CharacterScreen")->AddComponent<PlayerCustomisationUI>();
    }

    PlayerCustomisationSaver* saver = nullptr;
};

// Walks the text one code point at a time and takes a replacement character as a broken sequence.
// A text that really contains that character would count as invalid too.
bool ValidUtf8(const std::string& text) {
    size_t at = 0;
    while (at < text.size())
        if (utf8::Next(text, at) == utf8::kReplacement) return false;
    return true;
}

}  // namespace

TEST_F(PlayerCustomisationUITest, NamesAreTrimmedCountedInUtf16UnitsAndCutBeforeAPair) {
    struct Case {
        std::string typed;
        bool accepted;
        std::string kept;
        std::string error;
    };
    // Too short a name is refused. Too long a name is cut and accepted, but still reports an
    // error, so the error text alone does not mean refusal.
    const std::string tooShort = Manager::GetText(WordIDs::Message_NameErrorTwoLettersAtLeast);
    const std::string cut = Manager::GetText(WordIDs::Message_NameErrorTwentyLettersMax);
    const std::string latin25 = "Abcdefghijklmnopqrstuvwxy";
    const std::string cyrillic25 = "Ёжиковаяполянаутопиласьк";
    // Nineteen letters, then a letter outside the basic plane: its pair would be units 20 and 21.
    const std::string pairAt20 = "Abcdefghijklmnopqrs\U0001F33Eb";
    // Spaces are trimmed before counting, so " A " has one letter. The single plant sign takes two
    // UTF-16 units and passes the minimum of two. In the pair case 19 letters plus the sign make
    // 21 units, and a cut at 20 would split the pair, so 19 are kept.
    const Case cases[] = {
        {"  Ян  ", true, "Ян", ""},
        {"Ab", true, "Ab", ""},
        {" A ", false, "A", tooShort},
        {"   ", false, "", tooShort},
        {"", false, "", tooShort},
        {"\U0001F33E", true, "\U0001F33E", ""},
        {latin25, true, "Abcdefghijklmnopqrst", cut},
        {cyrillic25, true, "Ёжиковаяполянаутопил", cut},
        {pairAt20, true, "Abcdefghijklmnopqrs", cut},
        {"Abcdefghijklmnopqrst", true, "Abcdefghijklmnopqrst", ""},
    };
    PlayerCustomisationUI* screen = Screen({"", Sex::Female});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Both outputs start with wrong values, so a check that forgets to write one of them
        // fails.
        std::string error = "stale";
        bool accepted = !c.accepted;
        EXPECT_EQ(PlayerCustomisationUI::CheckPlayerNameCorrectness(c.typed, error, accepted), c.kept);
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(error, c.error);
        EXPECT_LE(utf8::Utf16Length(c.kept), PlayerCustomisationUI::kNameLettersAtMost);
        EXPECT_TRUE(ValidUtf8(c.kept));

        screen->ChangeCharacterName(c.typed);
        EXPECT_EQ(saver->saveCustomisation.name, c.kept) << "stored whether accepted or not";
        std::string stored;
        // This overload judges the name already stored. A cut name passes, as it is now 20 units
        // long, while a refused one is still refused.
        EXPECT_EQ(screen->CheckPlayerNameCorrectness(stored), c.accepted);
    }
}

TEST_F(PlayerCustomisationUITest, ChangesAndTheSexAreJudgedAgainstTheLookTheScreenWasMadeWith) {
    PlayerCustomisationUI* screen = Screen({"Alma", Sex::Female});
    EXPECT_FALSE(screen->HasUnconfirmedChanges());
    EXPECT_FALSE(screen->MustSetSexBeforeExit());
    // Written straight to the saver, without the screen being told, so the screen must compare
    // with the current look whenever it is asked.
    saver->saveCustomisation = {"Berta", Sex::Male};
    EXPECT_TRUE(screen->HasUnconfirmedChanges());
    EXPECT_TRUE(screen->MustSetSexBeforeExit()) << "a sex other than the one at opening";
    screen->RevertCustomisation();
    EXPECT_EQ(saver->saveCustomisation, (Look{"Alma", Sex::Female}));
    EXPECT_FALSE(screen->HasUnconfirmedChanges());

    PlayerCustomisationUI* newGame = Screen({"Alma", Sex::Any});
    EXPECT_TRUE(newGame->MustSetSexBeforeExit()) << "no sex chosen yet";
    saver->DefaultCustomisation();
    EXPECT_EQ(saver->saveCustomisation, Look{});
    EXPECT_EQ(saver->saveCustomisation.sex, Sex::Any);
}

TEST_F(PlayerCustomisationUITest, WithoutAStoredLookTheScreenLogsAndEditsALookOfItsOwn) {
    Destroy(&saver->gameObject());
    // The tick lets the destroyed saver go before the screen looks for it.
    Tick();
    LogCapture log;
    PlayerCustomisationUI* screen = GameObject::Create("CharacterScreen")->AddComponent<PlayerCustomisationUI>();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no stored look"));
    std::string error;
    // The substitute look has an empty name and no sex, so it fails the name check and still
    // demands a sex.
    EXPECT_FALSE(screen->CheckPlayerNameCorrectness(error));
    EXPECT_TRUE(screen->MustSetSexBeforeExit());
}
