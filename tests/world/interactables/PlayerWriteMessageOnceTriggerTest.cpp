/*
 * Checks that a message trigger writes its line for the player alone and then switches its object
 * off. The fixture swaps the log sink for one that keeps only lines starting with "Message: ", and
 * the test calls the trigger callback directly with colliders of different tags, so no physics
 * step is involved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/TextCatalogManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "support/EngineFixture.h"
#include "world/interactables/PlayerWriteMessageOnceTrigger.h"

namespace {

class PlayerWriteMessageOnceTriggerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The sink captures this fixture, so TearDown must put the previous one back before the
        // fixture goes away.
        previous = engine::Log::SetSink([this](const engine::LogLine& line) {
            // A match at position 0 means the line starts with the prefix; other log lines are
            // dropped.
            if (line.text.rfind("Message: ", 0) == 0) messages.push_back(line.text);
        });
        trigger = engine::GameObject::Create("CaveEntranceMessage")->AddComponent<PlayerWriteMessageOnceTrigger>();
        trigger->wordID = BrindleMark::WordIDs::Message_CaveEntrance;
    }
    void TearDown() override {
        engine::Log::SetSink(previous);
        EngineTest::TearDown();
    }
    // The collider belongs to a new engine object, so the reference is good for as long as that
    // object lives.
    static engine::Collider2D& ColliderTagged(const std::string& tag) {
        engine::GameObject* object = engine::GameObject::Create(tag + "Body");
        object->SetTag(tag);
        return *object->AddComponent<engine::BoxCollider2D>();
    }

    engine::Log::Sink previous;
    std::vector<std::string> messages;
    PlayerWriteMessageOnceTrigger* trigger = nullptr;
};

}  // namespace

TEST_F(PlayerWriteMessageOnceTriggerTest, OnlyThePlayerWritesTheLineAndOnlyOnce) {
    trigger->OnTriggerEnter2D(ColliderTagged("Untagged"));
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(trigger->gameObject().activeSelf());
    trigger->OnTriggerEnter2D(ColliderTagged("Player"));
    // An assert, because the next check reads the first element.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              "Message: " + BrindleMark::TextCatalog::Manager::GetText(BrindleMark::WordIDs::Message_CaveEntrance));
    EXPECT_FALSE(trigger->gameObject().activeSelf()) << "switched off until the scene loads again";
}
