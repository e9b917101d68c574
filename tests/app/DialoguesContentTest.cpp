// The shipped dialogues: each loads, its lines link to lines it has, its authoring copies match
// the Russian texts, and every line shows a text in every language the game ships.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constants/Constants.h"
#include "core/quests/QuestManager.h"
#include "core/text/SupportedLanguages.h"
#include "core/text/TextCatalogManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvCurrencyOwner.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvRegistry.h"
#include "player/Player.h"
#include "story/dialogue/Dialogue.h"
#include "story/dialogue/DialogueNode.h"
#include "story/dialogue/PlayerConversant.h"
#include "support/DataFolder.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

using namespace BrindleMark;
using namespace BrindleMark::NPC::Dialogue;
using engine::LogCapture;
using engine::LogLevel;

namespace {

class DialoguesContentTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        testsupport::FreshDataFolder("dialogues-content");
        engine::Content::SetRoot(testsupport::ContentDir());
        // Drops dialogues cached before this test, so each one is loaded anew from the root just
        // set.
        Dialogue::ClearCache();
        for (const std::string& path : engine::Content::ListResources(Dialogue::RESOURCE_FOLDER)) {
            // Cuts a path down to the name Dialogue::Load takes: "a/b/OyaDialogue.json" gives
            // "OyaDialogue". A path without a slash also works, because npos + 1 wraps to 0 and
            // the whole string is kept.
            const std::string name = path.substr(path.rfind('/') + 1);
            names.push_back(name.substr(0, name.rfind('.')));
        }
    }
    void TearDown() override {
        // The current language is shared by all tests and one test below changes it. Others
        // compare English texts, so it is put back here, which also happens after a failed
        // assertion.
        TextCatalog::Manager::SetCurrentLanguage(SupportedLanguages::English);
        Dialogue::ClearCache();
        EngineTest::TearDown();
    }
    std::vector<std::string> names;
};

}  // namespace

TEST_F(DialoguesContentTest, EveryDialogueLoadsWithAnOpeningAndLinksOnlyToItsOwnLines) {
    // With no dialogues found, the loop would pass without checking one.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // Opened before the load, so that errors logged while loading are counted.
        LogCapture log;
        const auto dialogue = Dialogue::Load(name);
        ASSERT_NE(dialogue, nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error), 0u) << (log.Lines().empty() ? "" : log.Lines()[0].text);
        EXPECT_FALSE(dialogue->GetRootNodes().empty());
        for (const auto& node : dialogue->GetAllNodes()) {
            SCOPED_TRACE(node->name());
            EXPECT_EQ(node->dialogueName, name);
            // Children are held as names, so a misspelt link shows up only when it is looked up in
            // the same dialogue.
            for (const std::string& child : node->Children()) {
                EXPECT_NE(dialogue->FindNode(child), nullptr) << child;
            }
            // Only lines not spoken by the player need a character.
            if (!node->IsPlayerSpeaking()) {
                EXPECT_NE(node->Character(), nullptr) << "a villager's line names its villager";
            }
        }
    }
}

TEST_F(DialoguesContentTest, EveryLineHasItsTextInBothLanguagesAndMatchesItsAuthoringCopy) {
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto dialogue = Dialogue::Load(name);
        ASSERT_NE(dialogue, nullptr);
        {
            // The inner block ends this capture before the language loop, where each line gets its
            // own.
            LogCapture log;
            dialogue->CheckTextsAgainstTranslationTable();
            EXPECT_EQ(log.Count(LogLevel::Error), 0u) << (log.Lines().empty() ? "" : log.Lines()[0].text);
        }
        for (SupportedLanguages language : kSupportedLanguages) {
            // Set once per language, outside the loop over the lines; the text lookups below take
            // no language of their own and follow this one.
            TextCatalog::Manager::SetCurrentLanguage(language);
            for (const auto& node : dialogue->GetAllNodes()) {
                // Used only in the failure messages, to point at the table entry to mend.
                const std::string key = Constants::GetDialogueNameIDForLocalisationService(name, node->name());
                EXPECT_FALSE(dialogue->GetLocalizedText(*node).empty()) << key << " in " << static_cast<int>(language);
                LogCapture log;
                // Called for what it logs, not for its result: text with malformed braces shows up
                // as an error. The capture starts after the plain lookup above, so only this call
                // is judged.
                dialogue->GetLocalizedText(Sex::Female, *node);
                EXPECT_EQ(log.Count(LogLevel::Error), 0u) << key << ": its braces are malformed";
            }
        }
    }
}

namespace {

// Keeps the order in which the replies are offered, so comparing with a list checks their order
// and number as well as their words.
std::vector<std::string> Texts(const PlayerConversant& conversant) {
    std::vector<std::string> texts;
    for (const DialogueNode* choice : conversant.GetChoices())
        texts.push_back(Dialogue::GetLocalizedText(*conversant.CurrentDialogue(), *choice));
    return texts;
}

}  // namespace

// The player's conversant asks the shipped quest book and villager registry.
TEST_F(DialoguesContentTest, OyaMeetsThePlayerAndGivesHerErrandFromAReply) {
    // This scene brings the player and the managers the conversation asks, so it must be loaded
    // before they are looked up.
    ASSERT_TRUE(TickUntilDone(engine::SceneManager::LoadSceneAsync("PersistentScene")));
    Tick();
    auto* conversant = engine::GameObject::Find("Player")->GetComponent<PlayerConversant>();
    ASSERT_NE(conversant, nullptr);
    const auto oya = Dialogue::Load("OyaDialogue");
    ASSERT_NE(oya, nullptr);

    // The conversant is given a plain pointer; the local variable keeps the dialogue alive for the
    // whole test.
    conversant->StartDialogue(oya.get());
    EXPECT_EQ(conversant->GetText(), "Oh, a new face! I'm Oya. I look after the gardens and the fences of our town.");
    EXPECT_EQ(conversant->GetCurrentConversantName(), "Oya");
    conversant->Next();
    ASSERT_TRUE(conversant->IsChoosing());
    // The comparison is exact, so a reply about the cave showing up before the errand is given
    // would fail here.
    EXPECT_EQ(Texts(*conversant), (std::vector<std::string>{"Do you need any help?", "Goodbye!"}))
        << "the cave waits for the errand";
    // Leaves without choosing, so the second conversation starts again at the opening line with no
    // errand given.
    conversant->Quit();

    conversant->StartDialogue(oya.get());
    conversant->Next();
    // The front reply is "Do you need any help?", as the comparison above established. Putting
    // another reply first in the content would send this test down a different branch.
    conversant->SelectChoice(conversant->GetChoices().front());
    EXPECT_EQ(conversant->GetText(), "I do! I need ten logs to mend the fences. Will you bring them to me?");
    conversant->Next();
    // Accepts the errand with the first reply. The checks that follow expect both effects at once:
    // the quest has a status, and the closing line is already showing.
    conversant->SelectChoice(conversant->GetChoices().front());
    ASSERT_NE(BrindleMark::Quest::QuestManager::Instance(), nullptr);
    const auto* villageNeeds = BrindleMark::Quest::QuestManager::Instance()->FindQuestWithId("VillageNeeds");
    ASSERT_NE(villageNeeds, nullptr);
    EXPECT_NE(BrindleMark::Quest::QuestManager::Instance()->GetQuestStatus(villageNeeds), nullptr)
        << "the errand is given";
    EXPECT_EQ(conversant->GetText(), "Wonderful! Come back when you have them.");
    // That was the last line, so moving on from it ends the dialogue without a Quit.
    conversant->Next();
    EXPECT_FALSE(conversant->InDialogue());
}

namespace {

// Picks the offered reply with the text; false when it is not offered.
bool Choose(PlayerConversant& conversant, const std::string& text) {
    // Matches the text in the current language, so the callers' English strings need English to be
    // set. If two replies read the same, the first is taken.
    for (const DialogueNode* choice : conversant.GetChoices())
        if (Dialogue::GetLocalizedText(*conversant.CurrentDialogue(), *choice) == text) {
            conversant.SelectChoice(choice);
            // Returns at once, because selecting moves the conversation on and the remaining
            // choices belong to the line just left.
            return true;
        }
    return false;
}

}  // namespace

// The rod's price is taken only when the player can pay it all, but the rod is given regardless:
// the reply must be offered only to a player who can pay, and only once.
TEST_F(DialoguesContentTest, BulatSellsHisRodOnlyToAPlayerWithoutOneWhoCanPay) {
    ASSERT_TRUE(TickUntilDone(engine::SceneManager::LoadSceneAsync("PersistentScene")));
    Tick();
    auto* conversant = engine::GameObject::Find("Player")->GetComponent<PlayerConversant>();
    Player* player = Player::Instance();
    ASSERT_NE(conversant, nullptr);
    ASSERT_NE(player, nullptr);
    engine::InvCurrencyOwner* wallet = player->CurrencyOwner();
    const auto* rod = engine::InvRegistry::GetItemDefinition(std::string_view("Fishing Rod"));
    ASSERT_NE(wallet, nullptr);
    ASSERT_NE(rod, nullptr);
    const auto bulat = Dialogue::Load("BulatDialogue");
    ASSERT_NE(bulat, nullptr);
    const std::string ask = "Do you sell fishing rods?";
    // Counts again on every call, so it shows the inventory as it is after the purchase.
    const auto rodsHeld = [&] { return player->playerInventory->GetItemAmount(*rod); };

    // Empties the purse first, so that the amounts below are exact whatever the player starts
    // with.
    wallet->RemoveAll();
    wallet->AddInRoot(99);
    conversant->StartDialogue(bulat.get());
    conversant->Next();
    // When the reply is missing nothing is selected, so the conversation is still open and has to
    // be quit before the next try.
    EXPECT_FALSE(Choose(*conversant, ask)) << "99 Bronze is short of one Silver";
    conversant->Quit();

    // 99 + 1 = 100, exactly the price: the smallest purse that should be offered the rod.
    wallet->AddInRoot(1);
    conversant->StartDialogue(bulat.get());
    conversant->Next();
    ASSERT_TRUE(Choose(*conversant, ask));
    conversant->Next();
    ASSERT_TRUE(Choose(*conversant, "I'll take it."));
    // Zero shows that the whole 100 was taken, and the count of one that the rod was handed over
    // once.
    EXPECT_EQ(wallet->TotalInRoot(), 0u);
    EXPECT_EQ(rodsHeld(), 1);
    conversant->Quit();

    // Five times the price, so money cannot be the reason the reply is missing; only the rod
    // already held can.
    wallet->AddInRoot(500);
    conversant->StartDialogue(bulat.get());
    conversant->Next();
    EXPECT_FALSE(Choose(*conversant, ask)) << "a player with a rod is offered none";
    conversant->Quit();
    // Still the full 500: asking again without being offered the rod costs nothing.
    EXPECT_EQ(wallet->TotalInRoot(), 500u);
    EXPECT_FALSE(conversant->InDialogue());
}
