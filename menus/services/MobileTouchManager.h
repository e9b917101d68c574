#pragma once

#include <vector>

#include "core/types/GameMode.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace BrindleMark::UI {

// Shows the touch control groups of the current game mode and points the shared use button at
// the element of that mode: while fishing, the fishing controls and the use button alone.
class MobileTouchManager : public engine::Component {
public:
    // The use button's virtual-controller elements in the default mode and while fishing.
    static constexpr int kUseElementDefault = 2;
    static constexpr int kUseElementFishing = 9;

    struct MobileControlObject {
        GameMode mode = GameMode::Default;
        engine::Ref<engine::GameObject> go;
    };

    // "buttonUseFromDefaultMode", "transformDefaultMode", "controlObjects" [{"mode", "go"}].
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void OnDestroy() override;

    void EventHandler_OnGameModeChanged(GameMode newMode);
    // Hides every group; nothing in the game calls it.
    void DisableAllControls();

    engine::Ref<engine::GameObject> buttonUseFromDefaultMode;
    engine::Ref<engine::GameObject> transformDefaultMode;
    std::vector<MobileControlObject> controlObjects;

private:
    void SetUseElement(int elementId);
    void LogShown(GameMode mode) const;
    bool subscribed_ = false;
};

}  // namespace BrindleMark::UI
