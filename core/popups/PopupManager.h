#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/popups/Popup.h"
#include "core/utils/Singleton.h"
#include "platform/camera/CameraProjection.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "player/stats/Skill.h"

// Shows the short-lived texts over the game from pooled objects: world popups that float up
// and fade, and interface popups under `uiPopupsParent` that the pool takes back after their
// time. Callers pass finished texts; only the skill name is looked up here.
//
// A pool that gives nothing (enforced pooling, all copies out) shows nothing: the operations
// then return none and the caller goes on.
class PopupManager : public BrindleMark::Utils::Singleton<PopupManager> {
public:
    static constexpr float kXpRise = 50;
    static constexpr float kXpRiseSeconds = 3;
    static constexpr float kXpFadeSeconds = 1;
    static constexpr float kXpLifetime = 4;
    static constexpr float kBonusLifetime = 1;
    static constexpr engine::Vector3 kSkillTextOffset{0, -0.5f, 0};

    // Fields: "gameCamera" (the object with the game's CameraProjection; without one, the first
    // camera found when a popup needs it), "uiPopupsParent" (a rectangle on the interface).
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;

    // A world popup; camera none means the game camera.
    Popup* Show(const engine::Vector3& worldPosition, const std::string& text, const engine::Color& colour, float time,
                float freezeTime, engine::CameraProjection* camera = nullptr);
    engine::GameObject* ShowCongratulationPopup(const engine::Vector3& worldPosition, const std::string& text,
                                                float time);
    engine::GameObject* ShowXPpopup(const engine::Vector3& worldPosition, const std::string& text);
    engine::GameObject* ShowNewLevelSkillText(const Skill& skill, float time);
    engine::GameObject* ShowBonusHarvest(int amount);
    // Gives a popup back to its pool at once, dropping it from the world popups.
    void Release(const engine::Ref<engine::GameObject>& popup);

    // The world popups now shown.
    const std::vector<engine::Ref<Popup>>& Popups() const { return popups; }
    engine::CameraProjection* GameCamera();

private:
    struct InterfacePopup {
        engine::GameObject* object = nullptr;
        engine::ui::TextLabel* label = nullptr;
    };

    // The pool's own failures are logged by the pool; a popup never stops its caller.
    static engine::GameObject* AcquireFromPool(std::string_view pool);
    static void ReleaseNow(const engine::Ref<engine::GameObject>& object);
    static void ReleaseAfter(engine::GameObject* object, float seconds);
    InterfacePopup PrepareInterfacePopup(std::string_view pool, std::string text);
    void PlaceAtScreenPointOf(engine::GameObject& popup, const engine::Vector3& worldPosition);
    void StartFollowingThePlayer(engine::GameObject& popup, const engine::Vector3& offset);
    static engine::Color BonusHarvestColour(int amount);

    engine::Ref<engine::CameraProjection> gameCamera;
    engine::Ref<engine::ui::RectTransform> uiPopupsParent;
    std::vector<engine::Ref<Popup>> popups;
};
