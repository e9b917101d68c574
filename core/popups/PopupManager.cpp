#include "core/popups/PopupManager.h"

#include <algorithm>

#include "core/constants/Constants.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/text/TextCatalogManager.h"
#include "core/ui/CanvasPlacement.h"
#include "core/ui/FollowPlayerOnCanvas.h"
#include "platform/engine/Concat.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Image.h"

using BrindleMark::Constants;
using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

std::string WithoutCarriageReturns(std::string text) {
    std::erase(text, '\r');
    return text;
}

}  // namespace

HOLLOWMERE_REGISTER_COMPONENT(PopupManager)

void PopupManager::Configure(const engine::ConfigNode& fields) {
    fields.Reference("gameCamera", gameCamera);
    fields.Reference("uiPopupsParent", uiPopupsParent);
}

void PopupManager::Start() {
    popups.clear();
}

engine::CameraProjection* PopupManager::GameCamera() {
    if (!gameCamera) gameCamera = engine::FindObjectOfType<engine::CameraProjection>();
    return gameCamera.get();
}

GameObject* PopupManager::AcquireFromPool(std::string_view pool) {
    try {
        return ObjectPoolManager::Instance().Acquire(std::string(pool));
    } catch (const engine::ObjectPoolException&) {
        return nullptr;
    }
}

void PopupManager::ReleaseNow(const engine::Ref<GameObject>& object) {
    try {
        ObjectPoolManager::Instance().Release(object);
    } catch (const engine::ObjectPoolException&) {
    }
}

void PopupManager::ReleaseAfter(GameObject* object, float seconds) {
    try {
        ObjectPoolManager::Instance().Release(object, seconds);
    } catch (const engine::ObjectPoolException&) {
    }
}

Popup* PopupManager::Show(const Vector3& worldPosition, const std::string& text, const Color& colour, float time,
                          float freezeTime, engine::CameraProjection* camera) {
    GameObject* object = AcquireFromPool(Constants::ObjectPool_Popup);
    if (!object) return nullptr;
    auto* popup = object->GetComponent<Popup>();
    if (!popup) {
        engine::Log::Error("PopupManager: the pooled object '" + object->name() + "' has no Popup");
        ReleaseNow(object);
        return nullptr;
    }
    popup->showToCamera = camera ? camera : GameCamera();
    popup->controller = this;
    object->SetActive(true);
    object->transform().SetPosition(worldPosition);
    if (popup->textMesh) {
        popup->textMesh->SetColor(colour);
        popup->textMesh->SetText(WithoutCarriageReturns(text));
    }
    std::erase_if(popups, [](const engine::Ref<Popup>& p) { return !p; });
    popups.emplace_back(popup);
    const engine::Ref<Popup> shown(popup);
    popup->StartFade(time, freezeTime);
    return shown.get();
}

void PopupManager::Release(const engine::Ref<GameObject>& popup) {
    std::erase_if(popups, [](const engine::Ref<Popup>& p) { return !p; });
    const auto listed = std::find_if(popups.begin(), popups.end(),
                                     [&popup](const engine::Ref<Popup>& p) { return &p->gameObject() == popup.get(); });
    if (listed != popups.end()) popups.erase(listed);
    ReleaseNow(popup);
}

PopupManager::InterfacePopup PopupManager::PrepareInterfacePopup(std::string_view pool, std::string text) {
    GameObject* object = AcquireFromPool(pool);
    if (!object) return {};
    object->transform().SetLocalScale(Vector3::one());
    if (uiPopupsParent)
        object->SetParent(&uiPopupsParent->gameObject());
    else
        engine::Log::Error("PopupManager: no uiPopupsParent to show '" + object->name() + "' on");
    object->SetAsFirstSibling();
    auto* label = object->GetComponentInChildren<engine::ui::TextLabel>();
    if (!label) {
        engine::Log::Error("PopupManager: the popup '" + object->name() + "' has no text label");
        ReleaseNow(object);
        return {};
    }
    label->SetText(std::move(text));
    return {object, label};
}

void PopupManager::PlaceAtScreenPointOf(GameObject& popup, const Vector3& worldPosition) {
    engine::CameraProjection* camera = GameCamera();
    auto* rect = popup.GetComponent<engine::ui::RectTransform>();
    if (!camera || !rect) {
        engine::Log::Error("PopupManager: '" + popup.name() + "' cannot be placed on the screen without " +
                           (camera ? "a RectTransform" : "a camera"));
        return;
    }
    CanvasPlacement::PlaceAtScreenPoint(*rect, camera->WorldToScreenPoint(worldPosition));
}

void PopupManager::StartFollowingThePlayer(GameObject& popup, const Vector3& offset) {
    auto* follower = popup.GetComponentInChildren<FollowPlayerOnCanvas>();
    if (!follower) {
        engine::Log::Error("PopupManager: the popup '" + popup.name() + "' has no FollowPlayerOnCanvas");
        return;
    }
    follower->Init(GameCamera(), offset);
}

GameObject* PopupManager::ShowCongratulationPopup(const Vector3& worldPosition, const std::string& text, float time) {
    const InterfacePopup shown =
        PrepareInterfacePopup(Constants::ObjectPool_CongratulationPopup, WithoutCarriageReturns(text));
    if (!shown.object) return nullptr;
    PlaceAtScreenPointOf(*shown.object, worldPosition);
    ReleaseAfter(shown.object, time);
    return shown.object;
}

GameObject* PopupManager::ShowXPpopup(const Vector3& worldPosition, const std::string& text) {
    const InterfacePopup shown = PrepareInterfacePopup(Constants::ObjectPool_XPpopup, WithoutCarriageReturns(text));
    if (!shown.object) return nullptr;
    PlaceAtScreenPointOf(*shown.object, worldPosition);
    engine::ui::TextLabel& label = *shown.label;
    // A copy given back before its tweens ended must not be moved or faded by them again.
    engine::Tweener::KillAll(label);
    Color opaque = label.color();
    opaque.a = 1;
    label.SetColor(opaque);
    if (auto* rect = shown.object->GetComponent<engine::ui::RectTransform>()) {
        engine::Tweener::KillAll(*rect);
        const engine::Ref<engine::ui::TextLabel> fading(&label);
        engine::Tweener::AnchorPosY(*rect, rect->anchoredPosition().y + kXpRise, kXpRiseSeconds,
                                    engine::TweenOptions().OnComplete([fading] {
                                        if (!fading) return;
                                        Color clear = fading->color();
                                        clear.a = 0;
                                        engine::Tweener::Colour(*fading, clear, kXpFadeSeconds);
                                    }));
    }
    ReleaseAfter(shown.object, kXpLifetime);
    return shown.object;
}

GameObject* PopupManager::ShowNewLevelSkillText(const Skill& skill, float time) {
    if (!skill.skillData) engine::Log::Error("PopupManager: a skill without its data reached a new level");
    const std::string name = skill.skillData
                                 ? BrindleMark::TextCatalog::Manager::GetText(skill.skillData->localizationKeyName)
                                 : std::string();
    const InterfacePopup shown = PrepareInterfacePopup(Constants::ObjectPool_SkillPopup, name);
    if (!shown.object) return nullptr;
    if (auto* icon = shown.object->GetComponentInChildren<engine::ui::Image>(); icon && skill.skillData)
        icon->SetSprite(skill.skillData->icon);
    StartFollowingThePlayer(*shown.object, kSkillTextOffset);
    ReleaseAfter(shown.object, time);
    return shown.object;
}

GameObject* PopupManager::ShowBonusHarvest(int amount) {
    const InterfacePopup shown =
        PrepareInterfacePopup(Constants::ObjectPool_BonusHarvestPopup, engine::Concat("x", amount));
    if (!shown.object) return nullptr;
    shown.label->SetColor(BonusHarvestColour(amount));
    StartFollowingThePlayer(*shown.object, Vector3::zero());
    ReleaseAfter(shown.object, kBonusLifetime);
    return shown.object;
}

Color PopupManager::BonusHarvestColour(int amount) {
    switch (amount) {
        case 3:
            return {1, 0, 0, 1};
        case 2:
            return {1, 235.0f / 255, 4.0f / 255, 1};
        default:
            return Color::white();
    }
}
