/*
 * Checks how a dialogue is loaded from JSON, how its lines are linked, and how their texts are
 * found and fitted to the player's sex. Loading goes through a shared cache and registered
 * resources, so the fixture clears the cache around each test and the tests register their JSON
 * before they load it. Line texts come from a translation table under keys made from the
 * dialogue's and the line's names, and the later tests replace that table with their own. Errors
 * are part of the expected behaviour and are read from captured logs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/TextCatalogManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/translation/TranslationFixture.h"
#include "story/dialogue/Dialogue.h"
#include "story/dialogue/DialogueNode.h"

using namespace BrindleMark;
using namespace BrindleMark::NPC::Dialogue;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// Both messages are compared as whole lines, so they have to match the logged wording letter for
// letter.
constexpr const char* kTwoValues = "Должно быть два значения, чтобы это соответствовало полу.";
constexpr const char* kNesting = "Степерь вложенности скобок больше 1 не разрешается!";

// Adds one for each line that is an error and has exactly this text; a line that merely contains
// it does not count.
size_t CountLines(const LogCapture& log, std::string_view text) {
    size_t n = 0;
    for (const auto& line : log.Lines()) n += line.level == LogLevel::Error && line.text == text;
    return n;
}

// Keeps the order of the nodes, so comparing the names checks the order as well.
std::vector<std::string> Names(const std::vector<const DialogueNode*>& nodes) {
    std::vector<std::string> names;
    for (const DialogueNode* node : nodes) names.push_back(node->name());
    return names;
}

// Opening line "hello" (a root) asks; the player may answer "yes" or "no", or the villager goes
// on with "more"; "ghost" names no line; "aside" is a second root.
constexpr const char* kGreeting = R"({"nodes": [
  {"name": "hello", "rootNode": true, "children": ["yes", "ghost", "more", "no"], "dialogueName": "Greeting",
   "text": "Привет", "rect": [10, 20, 200, 100]},
  {"name": "yes", "isPlayerSpeaking": true, "dialogueName": "Greeting", "text": "Да"},
  {"name": "more", "children": ["hello"], "allowToBreakDialogue": true, "dialogueName": "Greeting", "text": "Ещё"},
  {"name": "no", "isPlayerSpeaking": true, "dialogueName": "Greeting", "text": "Нет"},
  {"name": "aside", "rootNode": true, "dialogueName": "Greeting", "text": "Кстати"}
]})";

// The cache is emptied before and after each test, because several tests register different JSON
// under the same name "Greeting" and would otherwise get the dialogue of an earlier one.
class DialogueTest : public testsupport::TranslationTest {
protected:
    void SetUp() override {
        TranslationTest::SetUp();
        Dialogue::ClearCache();
    }
    void TearDown() override {
        Dialogue::ClearCache();
        TranslationTest::TearDown();
    }
    // Registers the text under the folder that Load reads from, so tests can use the bare dialogue
    // name. It has to run before Load.
    static void AddDialogue(const std::string& name, const std::string& json) {
        engine::Content::RegisterResource(std::string(Dialogue::RESOURCE_FOLDER) + name, json);
    }
};

}  // namespace

TEST(DialogueGenderTest, BracesPickTheFormOfThePlayersSex) {
    // The error counts are for a single call.
    struct Case {
        const char* text;
        Sex sex;
        const char* expected;
        size_t twoValueErrors;
        size_t nestingErrors;
    };
    // The first form is for a male player and also for Any, the second for a female one, and
    // spaces around a form are dropped. Three values or one give an error and come out without
    // their braces. An empty form is a proper value: for a female player "{a,}" gives nothing and
    // "{,b}" gives b, without an error. Commas outside braces are plain text.
    const Case cases[] = {
        {"Hello {sir,madam}!", Sex::Male, "Hello sir!", 0, 0},
        {"Hello {sir,madam}!", Sex::Any, "Hello sir!", 0, 0},
        {"Hello {sir,madam}!", Sex::Female, "Hello madam!", 0, 0},
        {"{ a , b }", Sex::Male, "a", 0, 0},
        {"{ a , b }", Sex::Female, "b", 0, 0},
        {"{a,b,c}", Sex::Male, "a,b,c", 1, 0},
        {"{a}", Sex::Female, "a", 1, 0},
        {"a}b", Sex::Male, "aa", 1, 0},
        {"Ты {пришёл,пришла} рано", Sex::Female, "Ты пришла рано", 0, 0},
        {"No braces, at all.", Sex::Female, "No braces, at all.", 0, 0},
        {"{a,}{,b}", Sex::Female, "b", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LogCapture log;
        EXPECT_EQ(Dialogue::GetGenderDependentText(c.text, c.sex), c.expected);
        EXPECT_EQ(Dialogue("d").GetTextDependingOnPlayerSex(c.text, c.sex), c.expected);
        // Twice the count, because the static call and the member call above both log into this
        // capture.
        EXPECT_EQ(CountLines(log, kTwoValues), 2 * c.twoValueErrors);
        EXPECT_EQ(CountLines(log, kNesting), 0u);
    }
}

TEST(DialogueGenderTest, EveryCharacterReadInsideANestedPairIsLoggedAndDropped) {
    LogCapture log;
    const std::string text = Dialogue::GetGenderDependentText("{a{b,c}d}", Sex::Male);
    // The inner pair of "{a{b,c}d}" holds three characters, and each one logs its own error.
    EXPECT_EQ(CountLines(log, kNesting), 3u) << "for b, the comma and c";
    EXPECT_EQ(text.find('{'), std::string::npos);
    EXPECT_EQ(text.find('}'), std::string::npos);
    EXPECT_EQ(text.find('d'), std::string::npos) << "characters inside a pair reach the output only through it";
}

TEST_F(DialogueTest, AnAssetIsReadOnceWithItsNodesInAuthoredOrder) {
    AddDialogue("Greeting", kGreeting);
    const auto dialogue = Dialogue::Load("Greeting");
    ASSERT_NE(dialogue, nullptr);
    // Compares the pointers, so a second copy with equal content would fail.
    EXPECT_EQ(Dialogue::Load("Greeting"), dialogue) << "loaded once and shared";
    EXPECT_EQ(dialogue->name(), "Greeting");
    // The JSON sets neither offset, so these are the defaults.
    EXPECT_FLOAT_EQ(dialogue->newNodeXOffset, 250);
    EXPECT_FLOAT_EQ(dialogue->newNodeYOffset, 100);
    ASSERT_EQ(dialogue->GetAllNodes().size(), 5u);
    const DialogueNode& hello = *dialogue->GetAllNodes()[0];
    EXPECT_EQ(hello.name(), "hello");
    EXPECT_FLOAT_EQ(hello.Rect().x, 10);
    EXPECT_FLOAT_EQ(hello.Rect().height, 100);
    // The line "yes" has no rect in the JSON, while "hello" brings its own.
    EXPECT_FLOAT_EQ(dialogue->GetAllNodes()[1]->Rect().width, 200) << "the default box";
    EXPECT_EQ(Names(dialogue->GetRootNodes()), (std::vector<std::string>{"hello", "aside"}));
    // The children follow the order of the names in the parent, not that of the lines in the file.
    // The list names "ghost" as well, which has no line.
    EXPECT_EQ(Names(dialogue->GetAllChildren(hello)), (std::vector<std::string>{"yes", "more", "no"}))
        << "a child name without a line is skipped";
    // The children are split by who speaks, and both halves keep their order: "yes" and "no" are
    // the player's, "more" is the villager's.
    EXPECT_EQ(Names(dialogue->GetPlayerChildren(hello)), (std::vector<std::string>{"yes", "no"}));
    EXPECT_EQ(Names(dialogue->GetAIChildren(hello)), (std::vector<std::string>{"more"}));
    EXPECT_TRUE(dialogue->FindNode("more")->AllowToBreakDialogue());
    EXPECT_FALSE(hello.HasCondition());
    EXPECT_FALSE(hello.HasOnEnterAction());
}

TEST_F(DialogueTest, TwoLinesOfOneNameFailTheLoadOfThatDialogueOnly) {
    // The two lines named "a" are not neighbours, so the check has to look beyond the line before.
    AddDialogue("Twice", R"({"nodes": [{"name": "a", "rootNode": true}, {"name": "b"}, {"name": "a"}]})");
    AddDialogue("Greeting", kGreeting);
    LogCapture log;
    EXPECT_EQ(Dialogue::Load("Twice"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Dialogue Twice: two lines are named \"a\""));
    EXPECT_NE(Dialogue::Load("Greeting"), nullptr);
}

TEST_F(DialogueTest, BrokenAssetsAreLoggedAndGiveNoDialogue) {
    AddDialogue("NotJson", "{nodes");
    AddDialogue("BadAction", R"({"nodes": [{"name": "a", "rootNode": true, "onEnterAction": {"kind": "Dance"}}]})");
    LogCapture log;
    // Unreadable text and an unknown name both give null. The unknown kind of action further down
    // is milder: the dialogue loads and just that line goes without its action.
    EXPECT_EQ(Dialogue::Load("NotJson"), nullptr);
    EXPECT_EQ(Dialogue::Load("Missing"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Dialogue: no dialogue \"Missing\""));
    const auto bad = Dialogue::Load("BadAction");
    ASSERT_NE(bad, nullptr) << "an unknown action leaves the line without it";
    EXPECT_FALSE(bad->GetAllNodes()[0]->HasOnEnterAction());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no dialogue action of kind \"Dance\""));
}

TEST_F(DialogueTest, ALineShowsTheCatalogueTextOfItsKeyResolvedBySex) {
    UseTable(R"({"allText": [{"ID": "D_MyDialogue_abcd", "enumID": 1999, "translations": [
        {"language": 10, "word": "Good morning, {sir,madam}."}, {"language": 30, "word": "Доброе утро"}]}]})");
    // Hyphens are dropped from both names when the key is made, so "My-Dialogue" and "ab-cd" lead
    // to D_MyDialogue_abcd.
    Dialogue dialogue("My-Dialogue");
    DialogueNode node("ab-cd");
    // Without a sex the text comes back as it stands in the table, braces included. The two calls
    // below resolve them.
    EXPECT_EQ(dialogue.GetLocalizedText(node), "Good morning, {sir,madam}.");
    EXPECT_EQ(dialogue.GetLocalizedText(Sex::Female, node), "Good morning, madam.");
    EXPECT_EQ(Dialogue::GetLocalizedText(Sex::Any, dialogue, node), "Good morning, sir.");
    LogCapture log;
    // A key without an entry gives an empty text and an error, not a null or an exception.
    EXPECT_EQ(dialogue.GetLocalizedText(DialogueNode("zz")), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "D_MyDialogue_zz could not be found, check your spelling"));
}

TEST_F(DialogueTest, TheAuthoringCheckLogsEveryLineWhoseRussianTextDiffers) {
    // Of the four lines, "hello" differs by a carriage return alone, "yes" has another word,
    // "more" has no Russian translation, and "no" has no entry. Just "yes" may be reported.
    UseTable(R"({"allText": [
        {"ID": "D_Greeting_hello", "enumID": 1990, "translations": [{"language": 30, "word": "При\r\nвет"}]},
        {"ID": "D_Greeting_yes", "enumID": 1991, "translations": [{"language": 30, "word": "Ага"}]},
        {"ID": "D_Greeting_more", "enumID": 1992, "translations": [{"language": 10, "word": "More"}]}]})");
    AddDialogue("Greeting", R"({"nodes": [
        {"name": "hello", "rootNode": true, "dialogueName": "Greeting", "text": "При\nвет"},
        {"name": "yes", "isPlayerSpeaking": true, "dialogueName": "Greeting", "text": "Да"},
        {"name": "more", "dialogueName": "Greeting", "text": "Ещё"},
        {"name": "no", "dialogueName": "Greeting", "text": "Нет"}]})");
    const auto dialogue = Dialogue::Load("Greeting");
    ASSERT_NE(dialogue, nullptr);
    LogCapture log;
    dialogue->CheckTextsAgainstTranslationTable();
    ASSERT_EQ(log.Count(LogLevel::Error), 1u) << "carriage returns are ignored; a line without a Russian text or "
                                                 "without an entry is skipped";
    // The table's text comes first in the message and the dialogue's own text second.
    EXPECT_EQ(log.Lines()[0].text, "D_Greeting_yes and localized version don't match. Check it!!! Ага  |  Да");
}

TEST_F(DialogueTest, RenamingADialogueCarriesItsLineKeysAlong) {
    // Covers the three outcomes of a rename: "hello" has an entry and its new key is free, "yes"
    // finds its new key already taken, and "more" has no entry to rename.
    UseTable(R"({"allText": [
        {"ID": "D_Greeting_hello", "enumID": 1990, "translations": [{"language": 10, "word": "Hello"}]},
        {"ID": "D_Welcome_yes", "enumID": 1991, "translations": [{"language": 10, "word": "Taken"}]},
        {"ID": "D_Greeting_yes", "enumID": 1992, "translations": [{"language": 10, "word": "Yes"}]}]})");
    AddDialogue("Greeting", kGreeting);
    const auto dialogue = Dialogue::Load("Greeting");
    ASSERT_NE(dialogue, nullptr);
    LogCapture log;
    dialogue->UpdateLocalizationIDsWithNewDialogueName("Greeting", "Welcome");
    EXPECT_EQ(TextCatalog::Manager::GetText("D_Welcome_hello"), "Hello");
    EXPECT_EQ(TextCatalog::Manager::GetText("D_Welcome_yes"), "Taken") << "a taken key is not overwritten";
    // The entry that could not be renamed keeps its old key, so its text is not lost.
    EXPECT_EQ(TextCatalog::Manager::GetText("D_Greeting_yes"), "Yes");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "D_Greeting_yes could not be renamed to D_Welcome_yes"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "D_Greeting_more could not be renamed"))
        << "a line without an entry is told";
    size_t renamed = 0;
    // Looking for the prefix at position 0 alone tests whether the key starts with it, and the
    // result adds 0 or 1.
    for (const auto& word : TextCatalog::Manager::GetAllWords()) renamed += word.id.rfind("D_Welcome_", 0) == 0;
    // These are the renamed D_Welcome_hello and the D_Welcome_yes that was there before. A third
    // would mean a duplicate key.
    EXPECT_EQ(renamed, 2u);
}
