#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/utils/Singleton.h"
#include "menus/tutorial/TutorialMessage.h"
#include "platform/engine/Routine.h"

namespace BrindleMark::Tutorial {

// Starts the tutorials not shown yet, waits until the player is free for each one triggered,
// opens its screen and remembers its key.
class TutorialMessagesManager : public Utils::Singleton<TutorialMessagesManager> {
public:
    // "tutorialMessages": names under "Data/Tutorials/".
    void Configure(const engine::ConfigNode& fields) override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Stops every message, then starts those whose key is not shown, in array order.
    void Init();
    void SetShown(const std::vector<std::string>& keys);
    const std::vector<std::string>& GetAllShown() const { return shown; }
    void StopAll();
    // Maintenance only; the game never calls it.
    void ClearAllShownMessagesData() { shown.clear(); }
    // Starts the waiting routine for the message.
    void Show(TutorialMessage& message);

    // True when the player's input is on, no menu is open and no scene switch runs.
    static bool PlayerIsFree();

    std::vector<std::unique_ptr<TutorialMessage>> tutorialMessages;

private:
    engine::Routine WaitAndShow(TutorialMessage* message);

    std::vector<std::string> shown;
    bool updatedOnce = false;
};

}  // namespace BrindleMark::Tutorial
