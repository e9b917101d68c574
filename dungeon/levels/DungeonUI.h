#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine::ui {
class TextLabel;
}

namespace BrindleMark::Dungeon {

class DungeonManager;

// The level label on the dungeon manager's object: the level's serial number, shown while the
// player is in the dungeon and hidden elsewhere.
class DungeonUI : public engine::Component {
public:
    // "dungeonLevel": the label's object path.
    void Configure(const engine::ConfigNode& fields) override;
    // Subscribes here, after the manager did when it was enabled, so the manager has already
    // judged the new scene when the label hears of it.
    void Start() override;
    void OnDestroy() override;

    // The key's text, a space and the level index + 1.
    void Dm_DungeonCommonDataChanged(int32_t level);
    void EventHandler_AfterSceneLoadEvent(const std::string& sceneName);

    engine::Ref<engine::ui::TextLabel> dungeonLevel;
    engine::Ref<DungeonManager> dm;

private:
    bool subscribed_ = false;
};

}  // namespace BrindleMark::Dungeon
