#include "player/fishing/FishingHandler.h"

#include "core/audio/AudioManager.h"
#include "core/events/EventHandler.h"
#include "core/types/SkillName.h"
#include "menus/states/MenuLocator.h"
#include "menus/states/MenuStateMachine.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectBuilder.h"
#include "player/Player.h"
#include "player/fishing/FishingBob.h"
#include "player/fishing/FishingCastHandler.h"
#include "player/fishing/FishingCastPowerHandler.h"
#include "player/input/InputCategories.h"
#include "player/input/PlayerInput.h"
#include "player/stats/CharacterStats.h"
#include "player/water/Fish.h"

namespace {

void PlaySound(SoundName sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

}  // namespace

void FishingHandler::Configure(const engine::ConfigNode& fields) {
    fields.Reference("castPowerHandler", castPowerHandler);
    fields.Reference("castHandler", castHandler);
    bobPrefab = fields.String("bobPrefab", bobPrefab);
    fields.Reference("playerInput", playerInput);
    fields.Reference("hotbarGameobject", hotbarGameobject);
    fields.Reference("fishingTipsGameobject", fishingTipsGameobject);
}

void FishingHandler::Awake() {
    if (!castPowerHandler) castPowerHandler = GetComponent<FishingCastPowerHandler>();
    if (!castHandler) castHandler = GetComponent<FishingCastHandler>();
}

PlayerInput* FishingHandler::Input() {
    if (!playerInput)
        if (Player* player = Player::Instance()) playerInput = player->GetPlayerInput();
    return playerInput.get();
}

void FishingHandler::OnEnable() {
    fishingEnabled = true;
    pendingTip_ = false;
    if (castPowerHandler) castPowerHandler->SetEnabled(true);
    fishEndingProcessStarted = false;
    Subscribe();
    EnableFishingTipsUI(true);
}

void FishingHandler::Start() {
    if (castPowerHandler) castPowerHandler->Init(this);
    if (castHandler) {
        castHandler->Init(this);
        castHandler->EnableLine(false);
    }
}

void FishingHandler::OnDisable() {
    fishEndingProcessStarted = false;
    Unsubscribe();
}

void FishingHandler::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    EventHandler::PlayerForcedToSleep.Subscribe(this, &FishingHandler::FishingInterruption);
    EventHandler::PlayerDead.Subscribe(this, &FishingHandler::FishingInterruption);
    subscribedInput_ = Input();
    if (subscribedInput_)
        subscribedInput_->FishingInterruptionInquiry.Subscribe(this, &FishingHandler::FishingInterruption);
}

void FishingHandler::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    EventHandler::PlayerForcedToSleep.Unsubscribe(this, &FishingHandler::FishingInterruption);
    EventHandler::PlayerDead.Unsubscribe(this, &FishingHandler::FishingInterruption);
    if (subscribedInput_)
        subscribedInput_->FishingInterruptionInquiry.Unsubscribe(this, &FishingHandler::FishingInterruption);
    subscribedInput_ = nullptr;
}

void FishingHandler::EnableFishingTipsUI(bool enable) {
    if (hotbarGameobject) hotbarGameobject->SetActive(!enable);
    const bool beginner = BrindleMark::Stats::CharacterStats::PlayerSkillLevel(SkillName::Fishing) <= 0;
    if (fishingTipsGameobject) fishingTipsGameobject->SetActive(enable && beginner);
}

void FishingHandler::Cast(float power) {
    if (castPowerHandler) castPowerHandler->SetEnabled(false);
    if (castHandler) {
        castHandler->SetEnabled(true);
        castHandler->SetPower(power);
    }
    engine::Log::Info("Fishing: cast with power " + std::to_string(power));
    PlaySound(SoundName::FishingRodCast);
    if (pendingTip_) {
        pendingTip_ = false;
        EnableLine(true, pendingOffset_);
    }
}

void FishingHandler::EnableLine(bool enable, engine::Vector2 offset) {
    if (!fishingEnabled) return;
    // The cast animation may report the rod tip in the frame before the dial lets go.
    if (!bob && castPowerHandler && castPowerHandler->enabled()) {
        pendingTip_ = true;
        pendingOffset_ = offset;
        return;
    }
    ThrowBob(enable, offset);
}

void FishingHandler::ThrowBob(bool enable, engine::Vector2 offset) {
    if (!bob) {
        FishingBob* created = CreateAndInitialiseBob(offset);
        if (castHandler) castHandler->Cast(offset, created);
    }
    if (castHandler) castHandler->EnableLine(enable);
}

FishingBob* FishingHandler::CreateAndInitialiseBob(engine::Vector2 offset) {
    Player* player = Player::Instance();
    engine::Vector3 at = player ? player->GetCharacterPivotPosition() : engine::Vector3{};
    const Direction facing = player ? player->GetDirection() : Direction::None;
    if (facing != Direction::Up && facing != Direction::Down) at.x += offset.x;
    at.y += offset.y;
    engine::GameObject* object = bobPrefab.empty() ? nullptr : engine::Instantiate(bobPrefab, at);
    FishingBob* created = object ? object->GetComponent<FishingBob>() : nullptr;
    if (!created) {
        engine::Log::Error("Fishing: the bob template '" + bobPrefab + "' makes no FishingBob; the attempt has no bob");
        if (object) engine::Destroy(object);
        return nullptr;
    }
    created->Init(this);
    bob = created;
    return created;
}

void FishingHandler::DestroyBob() {
    if (bob) engine::Destroy(&bob->gameObject());
    bob = nullptr;
}

void FishingHandler::StartFishing() {
    if (castHandler) castHandler->SetEnabled(false);
    if (bob) {
        const engine::Vector3 at = bob->transform().position();
        engine::Log::Info("Fishing: the bob rests in water at (" + std::to_string(at.x) + ", " + std::to_string(at.y) +
                          ")");
    }
    PlaySound(SoundName::FishingRodBobberSplash);
    EventHandler::CallFishingStarted();
}

void FishingHandler::EndFishing(bool success) {
    fishEndingProcessStarted = true;
    if (castHandler) castHandler->EnableLine(false);
    fishingEnabled = false;
    if (Player* player = Player::Instance()) player->EndFishing(success);
    EnableFishingTipsUI(false);
    if (!success) {
        if (bob)
            if (BrindleMark::Water::Fish* biter = bob->Fish()) biter->StopBitting();
        FinalizeFishing(false);
        fishEndingProcessStarted = false;
        DestroyBob();
        return;
    }
    // The catch's presentation ends in FinalizeFishing(true).
    DestroyBob();
    FinalizeFishing(true);
}

void FishingHandler::FinalizeFishing(bool success) {
    if (Player* player = Player::Instance())
        if (InputCategories* categories = player->GetInputCategories()) categories->ChangeGameMode(GameMode::Default);
    if (auto* locator = BrindleMark::Menu::MenuLocator::Instance())
        if (auto* machine = locator->MenuStateMachine()) machine->HandleInput(BrindleMark::Menu::Menu::None);
    if (castPowerHandler) castPowerHandler->SetEnabled(false);
    if (castHandler) castHandler->SetEnabled(false);
    engine::Log::Info(std::string("Fishing: the attempt ended in ") + (success ? "success" : "failure") +
                      "; the mode is back to Default");
    if (!success) return;
    if (auto* stats = BrindleMark::Stats::CharacterStats::OfPlayer())
        stats->SetCurrentEnergy(stats->CurrentEnergy() - 1);
    EventHandler::CallToolConsumedEnergy(1);
}

void FishingHandler::FishingInterruption() {
    if (fishEndingProcessStarted) return;
    if (!bob && fishingEnabled) ThrowBob(true, {});
    EndFishing(false);
}

HOLLOWMERE_REGISTER_COMPONENT(FishingHandler)
