#include <gtest/gtest.h>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "player/Player.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class PlayerTest : public testsupport::EngineTest {};

}  // namespace

TEST_F(PlayerTest, WritersReachTheMessageLogThroughThePlayer) {
    Content::RegisterTemplate("MessageView", R"({"name": "MessageView", "components": [
        {"type": "RectTransform", "sizeDelta": [400, 30]}, {"type": "CanvasGroup"}, {"type": "TextLabel"}, {"type": "MessageView"}]})");
    Content::RegisterScene("PersistentScene", R"({"objects": [
        {"name": "MainSchedulerManager", "components": [{"type": "MainSchedulerManager"}]},
        {"name": "Log", "components": [{"type": "RectTransform"}, {"type": "MessagesQueue", "lineTemplate": "MessageView",
            "m_contentRectTransform": "Log", "m_MaxDisplays": 2, "m_RectMinDisplayTime": 1, "m_RectTransitionTime": 0.5,
            "lastMessageCacheDeleteTime": 3, "messageLag": 1}]},
        {"name": "Player", "tag": "Player", "components": [{"type": "SleepingBehavior"}, {"type": "Player", "messageQueue": "Log"}]}]})");
    ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("PersistentScene")));
    Player* player = Player::Instance();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->messageQueue);
    EXPECT_TRUE(player->sleepingBehavior) << "found on the player's own object";
    LogCapture log;
    player->messageQueue->Write("You can't save right now.");
    Tick(160);
    EXPECT_TRUE(log.Contains("Message: You can't save right now."));
}
