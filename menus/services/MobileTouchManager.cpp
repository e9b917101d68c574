/*
 * Switches groups of touch controls on and off as the game mode changes. Configure builds the list
 * of groups with their modes, Start subscribes to the mode event, and the handler then sets every
 * group and retargets the use button. Fishing borrows that button from the default group, so
 * entering it hides the group's other children and returning to Default shows them again.
 */
#include "menus/services/MobileTouchManager.h"

#include "core/events/EventHandler.h"
#include "platform/engine/Concat.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/input/TouchButton.h"
#include "platform/input/TouchController.h"

namespace BrindleMark::UI {

void MobileTouchManager::Configure(const engine::ConfigNode& fields) {
    fields.Reference("buttonUseFromDefaultMode", buttonUseFromDefaultMode);
    fields.Reference("transformDefaultMode", transformDefaultMode);
    const std::vector<engine::ConfigNode> groups = fields.List("controlObjects");
    controlObjects.resize(groups.size());
    for (size_t i = 0; i < groups.size(); ++i) {
        const std::string mode = groups[i].String("mode");
        // An unknown name is logged and the entry keeps its mode, Default for a newly made one, so
        // its object would show with the default controls.
        if (const auto parsed = TryParseGameMode(mode))
            controlObjects[i].mode = *parsed;
        else
            engine::Log::Error(engine::Concat("MobileTouchManager: \"", mode, "\" is not a game mode"));
        groups[i].Reference("go", controlObjects[i].go);
    }
}

void MobileTouchManager::Start() {
    // The flag keeps a repeated Start from adding a second handler. No mode is applied here: the
    // groups keep their authored state until the first change.
    if (!subscribed_)
        EventHandler::OnGameModeChanged.Subscribe(this, &MobileTouchManager::EventHandler_OnGameModeChanged);
    subscribed_ = true;
    for (const MobileControlObject& group : controlObjects)
        if (group.go)
            if (auto* controller = group.go->GetComponent<engine::TouchController>())
                controller->SetDisableMouseInputWhenEnabled(true);
}

void MobileTouchManager::OnDestroy() {
    if (subscribed_)
        EventHandler::OnGameModeChanged.Unsubscribe(this, &MobileTouchManager::EventHandler_OnGameModeChanged);
    subscribed_ = false;
}

void MobileTouchManager::SetUseElement(int elementId) {
    if (!buttonUseFromDefaultMode) return;
    if (auto* button = buttonUseFromDefaultMode->GetComponent<engine::TouchButton>())
        button->SetTargetElementId(elementId);
}

// Modes other than Fishing and Default leave the use button's target and the default group's
// children untouched; these are set again on the next switch to either of the two.
void MobileTouchManager::EventHandler_OnGameModeChanged(GameMode newMode) {
    engine::GameObject* defaultGroup = transformDefaultMode.get();
    if (newMode == GameMode::Fishing) {
        // The default group stays active beside the fishing one because an inactive parent would
        // hide the use button along with it.
        for (const MobileControlObject& group : controlObjects)
            if (group.go) group.go->SetActive(group.mode == GameMode::Fishing || group.go.get() == defaultGroup);
        // With the group on, its direct children are hidden one by one, all but the use button.
        if (defaultGroup)
            for (engine::GameObject* child : defaultGroup->children())
                child->SetActive(child == buttonUseFromDefaultMode.get());
        // Covers a use button that is not a direct child of the default group, which the loop
        // above does not reach.
        if (buttonUseFromDefaultMode && !buttonUseFromDefaultMode->activeSelf())
            buttonUseFromDefaultMode->SetActive(true);
        SetUseElement(kUseElementFishing);
    } else if (newMode == GameMode::Default) {
        // Undoes the hiding done for fishing. It shows every direct child, including one that
        // something else had switched off.
        if (defaultGroup)
            for (engine::GameObject* child : defaultGroup->children()) child->SetActive(true);
        SetUseElement(kUseElementDefault);
        for (const MobileControlObject& group : controlObjects)
            if (group.go) group.go->SetActive(group.mode == GameMode::Default);
    } else {
        // If no group has this mode, all of them are hidden.
        for (const MobileControlObject& group : controlObjects)
            if (group.go) group.go->SetActive(group.mode == newMode);
    }
    LogShown(newMode);
}

void MobileTouchManager::LogShown(GameMode mode) const {
    std::string shown;
    // Reads the objects' own active flags after the switch, so the line reports the result and not
    // the intention.
    for (const MobileControlObject& group : controlObjects)
        if (group.go && group.go->activeSelf())
            shown = engine::Concat(shown, shown.empty() ? "" : ", ", group.go->name());
    // Stays -1 in the log when there is no use button or it has no TouchButton.
    int useElement = -1;
    if (buttonUseFromDefaultMode)
        if (auto* button = buttonUseFromDefaultMode->GetComponent<engine::TouchButton>())
            useElement = button->targetElementId();
    engine::Log::Info(engine::Concat("Touch controls in ", GetStringNameForGameMode(mode), ": ",
                                     shown.empty() ? std::string("none") : shown, "; use button element ", useElement));
}

void MobileTouchManager::DisableAllControls() {
    for (const MobileControlObject& group : controlObjects)
        if (group.go) group.go->SetActive(false);
}

HOLLOWMERE_REGISTER_COMPONENT(MobileTouchManager)

}  // namespace BrindleMark::UI
