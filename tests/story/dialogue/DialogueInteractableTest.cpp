/*
 * Checks what happens when the player interacts with something that carries a dialogue, in the
 * shipped persistent scene. An interaction has to pass through three parts that the tests look at
 * together: the interactable with its icon, the player's conversant that runs the dialogue, and
 * the menu state machine that shows it. The fixture finds these once the scene is loaded, and the
 * tests vary the icon, the owner and the dialogue.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/types/Direction.h"
#include "menus/states/MenuLocator.h"
#include "menus/states/MenuStateMachine.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "player/Player.h"
#include "story/dialogue/Dialogue.h"
#include "story/dialogue/DialogueInteractable.h"
#include "story/dialogue/DialogueUI.h"
#include "story/dialogue/PlayerConversant.h"
#include "support/DataFolder.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"
#include "villagers/npc/NPCMovement.h"

using namespace BrindleMark;
using namespace BrindleMark::NPC::Dialogue;

namespace {

// A dialogue none of whose opening lines holds in a new game: no errand is ready to finish.
constexpr const char* kClosed = R"({"nodes": [
  {"name": "only", "rootNode": true, "character": "Oya", "condition": {"kind": "ConditionReadyToFinishQuest", "quest": "VillageNeeds"}}
]})";

// The shipped persistent scene: the player, the menus, the dialogue panel and the villagers.
class DialogueInteractableTest : public testsupport::EngineTest {
protected:
    // The data folder is emptied before the scene loads, so the game starts as a new one, which
    // the closed dialogue's condition counts on. The dialogue cache outlives a test and is
    // cleared, so that no dialogue from an earlier test is handed out.
    void SetUp() override {
        EngineTest::SetUp();
        testsupport::FreshDataFolder("dialogue-interactable");
        engine::Content::SetRoot(testsupport::ContentDir());
        engine::Content::RegisterResource("Data/Dialogues/Closed", kClosed);
        Dialogue::ClearCache();
        ASSERT_TRUE(TickUntilDone(engine::SceneManager::LoadSceneAsync("PersistentScene")));
        Tick();
        conversant = engine::GameObject::Find("Player")->GetComponent<PlayerConversant>();
        ASSERT_NE(conversant, nullptr);
        // The interactable sits on Oya's child "Talk", not on Oya herself.
        engine::GameObject* talk = engine::GameObject::Find("Oya")->FindChild("Talk");
        ASSERT_NE(talk, nullptr);
        oya = talk->GetComponent<DialogueInteractable>();
        ASSERT_NE(oya, nullptr);
        // ShowIcon uses the icon without a check, so a scene without one has to stop the test
        // here.
        ASSERT_TRUE(oya->iconInteractable);
        machine = BrindleMark::Menu::MenuLocator::Instance()->MenuStateMachine();
        ASSERT_NE(machine, nullptr);
    }
    void TearDown() override {
        Dialogue::ClearCache();
        EngineTest::TearDown();
    }
    // The player steps into the area: the icon shows.
    static void ShowIcon(DialogueInteractable& interactable) { interactable.iconInteractable->SetActive(true); }

    PlayerConversant* conversant = nullptr;
    DialogueInteractable* oya = nullptr;
    BrindleMark::Menu::MenuStateMachine* machine = nullptr;
};

}  // namespace

TEST_F(DialogueInteractableTest, NothingHappensWhileTheIconIsHidden) {
    // Makes sure that the hidden icon is what stops the interaction; the scene has to start with
    // it hidden.
    ASSERT_FALSE(oya->IconShown());
    oya->Interact();
    EXPECT_FALSE(conversant->InDialogue());
    EXPECT_EQ(machine->menu(), BrindleMark::Menu::Menu::None);
}

TEST_F(DialogueInteractableTest, AVillagerStartsHerDialogueOpensTheMenuAndTurnsToThePlayer) {
    // The movement belongs to Oya, the parent of the object that holds the interactable. Turning
    // works through this link.
    ASSERT_EQ(oya->nPCMovement.get(), engine::GameObject::Find("Oya")->GetComponent<NPC::NPCMovement>());
    // The player stands to Oya's left.
    ::Player::Instance()->transform().SetPosition(oya->nPCMovement->transform().position() + engine::Vector3{-3, 0, 0});
    ShowIcon(*oya);
    oya->Interact();
    EXPECT_TRUE(conversant->InDialogue());
    EXPECT_EQ(conversant->CurrentDialogue(), oya->dialogue.get());
    EXPECT_EQ(machine->menu(), BrindleMark::Menu::Menu::Dialogue);
    const auto* animator = engine::GameObject::Find("Oya")->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // The player was put 3 units towards negative x, so she has to face left. The animator holds
    // the direction as a number, hence the cast.
    EXPECT_EQ(animator->GetInteger("direction"), static_cast<int>(Direction::Left));

    // The panel drew the opening line before the menu opened.
    const auto* panel = engine::FindObjectOfType<DialogueUI>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->aiText->text(), conversant->GetText());
    conversant->Quit();
    EXPECT_EQ(machine->menu(), BrindleMark::Menu::Menu::None) << "the conversation's end closes the menu";
}

TEST_F(DialogueInteractableTest, AThingWithADialogueStartsItWithoutTurningAnyone) {
    engine::GameObject* sign = engine::GameObject::Create("Sign");
    engine::GameObject* icon = engine::GameObject::Create("Icon");
    // The icon is not switched on here: a newly created object is already active, so the
    // interaction goes through.
    icon->SetParent(sign);
    auto* interactable = sign->AddComponent<DialogueInteractable>();
    interactable->iconInteractable = icon;
    interactable->dialogue = Dialogue::Load("OyaDialogue");
    // Gives the newly added component a frame before it is used.
    Tick();
    // Neither the sign nor a parent has a movement component. The interaction must therefore cope
    // with an empty link and still open the dialogue.
    EXPECT_FALSE(interactable->nPCMovement);
    interactable->Interact();
    EXPECT_TRUE(conversant->InDialogue());
    EXPECT_EQ(machine->menu(), BrindleMark::Menu::Menu::Dialogue);
    conversant->Quit();
}

TEST_F(DialogueInteractableTest, ADialogueThatEndedAtOnceOpensNoEmptyMenu) {
    oya->dialogue = Dialogue::Load("Closed");
    // The dialogue itself loads without trouble. Whether an opening line may be spoken is decided
    // when the conversation starts.
    ASSERT_NE(oya->dialogue, nullptr);
    ShowIcon(*oya);
    engine::LogCapture log;
    oya->Interact();
    EXPECT_FALSE(conversant->InDialogue());
    // The menu may open only if the conversation is still running after its start; otherwise the
    // player would face an empty panel.
    EXPECT_EQ(machine->menu(), BrindleMark::Menu::Menu::None);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no opening line whose condition holds"));
}
