/*
 * Runs one fishing attempt from the power dial to the catch or failure. Enabling the component
 * starts the dial, which calls Cast; rod-tip reports arriving through EnableLine then create and
 * throw the bob, and the cast handler answers with StartFishing or EndFishing(false). A successful
 * end gives the item in a timed presentation, and either outcome passes through FinalizeFishing,
 * which returns the game to its default mode. Three pieces of state tie the steps together: bob
 * exists from throw to end, fishingEnabled lets rod-tip reports in, and fishEndingProcessStarted
 * keeps interruptions out while an end is under way.
 */
#include "player/fishing/FishingHandler.h"

#include "core/audio/AudioManager.h"
#include "core/constants/Attributes.h"
#include "core/events/EventHandler.h"
#include "core/popups/PopupManager.h"
#include "core/text/TextCatalogManager.h"
#include "core/text/WordIDs.h"
#include "core/types/SkillName.h"
#include "core/vfx/VFXManager.h"
#include "menus/states/MenuLocator.h"
#include "menus/states/MenuStateMachine.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Concat.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/NumberFormat.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/inventory/InvAttribute.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/render/SpriteRenderer.h"
#include "player/Player.h"
#include "player/fishing/FishingBob.h"
#include "player/fishing/FishingCastHandler.h"
#include "player/fishing/FishingCastPowerHandler.h"
#include "player/fishing/FishingLine.h"
#include "player/fishing/FishingProcessHandler.h"
#include "player/fishing/FishingRecipes.h"
#include "player/fishing/FishingRecordsSaver.h"
#include "player/input/InputCategories.h"
#include "player/input/PlayerInput.h"
#include "player/stats/CharacterStats.h"
#include "player/water/Fish.h"

namespace {

constexpr float kPopupSeconds = 4;
const engine::Vector3 kExperiencePopupOffset{2, 1, 0};

void PlaySound(SoundName sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

engine::Vector3 PlayerPivot() {
    const Player* player = Player::Instance();
    return player ? player->GetCharacterPivotPosition() : engine::Vector3{};
}

engine::SpriteRenderer* HeldSprite() {
    const Player* player = Player::Instance();
    return player ? player->HarvestSprite() : nullptr;
}

// The hub passes definitions as mutable pointers; its listeners only read them.
engine::InvItemDefinition* HubDefinition(const engine::InvItemDefinition& definition) {
    return const_cast<engine::InvItemDefinition*>(&definition);
}

}  // namespace

void FishingHandler::Configure(const engine::ConfigNode& fields) {
    fields.Reference("castPowerHandler", castPowerHandler);
    fields.Reference("castHandler", castHandler);
    fields.Reference("fishingProcessHandler", fishingProcessHandler);
    fields.Reference("line", line);
    fields.Reference("fishRecords", fishRecords);
    fields.Reference("fishingRecipies", fishingRecipies);
    bobPrefab = fields.String("bobPrefab", bobPrefab);
    fields.Reference("playerInput", playerInput);
    fields.Reference("hotbarGameobject", hotbarGameobject);
    fields.Reference("fishingTipsGameobject", fishingTipsGameobject);
}

void FishingHandler::Awake() {
    // Configured references win; the component on this same object is only a fallback for those
    // left unset.
    if (!castPowerHandler) castPowerHandler = GetComponent<FishingCastPowerHandler>();
    if (!castHandler) castHandler = GetComponent<FishingCastHandler>();
    if (!fishingProcessHandler) fishingProcessHandler = GetComponent<FishingProcessHandler>();
    if (!line) line = GetComponent<FishingLine>();
    if (!fishingRecipies) fishingRecipies = GetComponent<FishingRecipes>();
}

PlayerInput* FishingHandler::Input() {
    // Looked up on first need and then kept, so a player that did not exist earlier can still be
    // found by a later call.
    if (!playerInput)
        if (Player* player = Player::Instance()) playerInput = player->GetPlayerInput();
    return playerInput.get();
}

void FishingHandler::OnEnable() {
    // EndFishing closes this gate, so each new attempt has to open it again before rod-tip reports
    // count.
    fishingEnabled = true;
    // Drops a rod-tip report parked by an earlier attempt, which would otherwise throw the next
    // bob from an old offset.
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
        // Keeps the cast handler's flight countdown idle until a bob has been thrown.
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
    // The input is remembered apart from playerInput, so that Unsubscribe reaches the very object
    // that was subscribed even if playerInput has changed since.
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
    // The tips show only at skill level 0 or below, while the hotbar is hidden during fishing at
    // every level.
    const bool beginner = BrindleMark::Stats::CharacterStats::PlayerSkillLevel(SkillName::Fishing) <= 0;
    if (fishingTipsGameobject) fishingTipsGameobject->SetActive(enable && beginner);
}

void FishingHandler::Cast(float power) {
    // Has to come before the EnableLine call below: with the dial still enabled and no bob, the
    // parked report would just be parked again and nothing would be thrown.
    if (castPowerHandler) castPowerHandler->SetEnabled(false);
    if (castHandler) {
        castHandler->SetEnabled(true);
        castHandler->SetPower(power);
    }
    if (line) {
        line->SetEnabled(true);
        line->CastStarted(fishingProcessHandler.get());
    }
    engine::Log::Info("Fishing: cast with power " + std::to_string(power));
    PlaySound(SoundName::FishingRodCast);
    // Replays the report that came in while the dial was still running. Without one, the throw
    // waits for the next report from the cast animation.
    if (pendingTip_) {
        pendingTip_ = false;
        EnableLine(true, pendingOffset_);
    }
}

void FishingHandler::EnableLine(bool enable, engine::Vector2 offset) {
    // The animation may go on reporting after the attempt has ended. Since the bob is gone by
    // then, such a report would throw a new one.
    if (!fishingEnabled) return;
    // The cast animation may report the rod tip in the frame before the dial lets go.
    if (!bob && castPowerHandler && castPowerHandler->enabled()) {
        // Only the latest offset is kept; a further report before the dial stops overwrites it.
        pendingTip_ = true;
        pendingOffset_ = offset;
        return;
    }
    ThrowBob(enable, offset);
}

// The first call creates the bob and throws it; later calls find the bob and only pass on the line
// state and the new rod-tip offset.
void FishingHandler::ThrowBob(bool enable, engine::Vector2 offset) {
    if (!bob) {
        FishingBob* created = CreateAndInitialiseBob(offset);
        // Called even when no bob could be made: the cast handler treats a null bob as a finished
        // flight and ends the attempt as failed. It also comes before EnableLine, so the countdown
        // is loaded before it is allowed to run.
        if (castHandler) castHandler->Cast(offset, created);
    }
    if (castHandler) castHandler->EnableLine(enable);
    if (line && bob) line->EnableLine(offset, bob.get());
}

FishingBob* FishingHandler::CreateAndInitialiseBob(engine::Vector2 offset) {
    Player* player = Player::Instance();
    engine::Vector3 at = player ? player->GetCharacterPivotPosition() : engine::Vector3{};
    const Direction facing = player ? player->GetDirection() : Direction::None;
    // The horizontal offset is left out when facing up or down. With the pivot at (3, 5) and an
    // offset of (0.5, 1), the bob starts at (3.5, 6) facing right and at (3, 6) facing up.
    if (facing != Direction::Up && facing != Direction::Down) at.x += offset.x;
    at.y += offset.y;
    engine::GameObject* object = bobPrefab.empty() ? nullptr : engine::Instantiate(bobPrefab, at);
    FishingBob* created = object ? object->GetComponent<FishingBob>() : nullptr;
    if (!created) {
        engine::Log::Error("Fishing: the bob template '" + bobPrefab + "' makes no FishingBob; the attempt has no bob");
        // An object built from a template without a FishingBob is removed, so it does not stay in
        // the scene with nobody holding it.
        if (object) engine::Destroy(object);
        return nullptr;
    }
    created->Init(this);
    bob = created;
    return created;
}

void FishingHandler::DestroyBob() {
    if (bob) engine::Destroy(&bob->gameObject());
    // Cleared at once, so the checks of bob elsewhere see the attempt as having none from here on.
    bob = nullptr;
}

// Called by the cast handler when the flight ends on water. The cast handler is switched off and
// the same bob passes to the process handler, which takes over the attempt.
void FishingHandler::StartFishing() {
    if (castHandler) castHandler->SetEnabled(false);
    if (fishingProcessHandler) {
        fishingProcessHandler->SetEnabled(true);
        fishingProcessHandler->Init(this, bob.get());
    }
    PlaySound(SoundName::FishingRodBobberSplash);
    EventHandler::CallFishingStarted();
}

void FishingHandler::EndFishing(bool success) {
    // Set before anything else, so an interruption raised by one of the calls below cannot start a
    // second ending.
    fishEndingProcessStarted = true;
    if (castHandler) castHandler->EnableLine(false);
    fishingEnabled = false;
    if (fishingProcessHandler) fishingProcessHandler->SetEnabled(false);
    if (line) {
        line->DisableLine();
        line->SetEnabled(false);
    }
    if (Player* player = Player::Instance()) player->EndFishing(success);
    EnableFishingTipsUI(false);
    if (!success) {
        // The fish is reached through the bob, so it has to be released before DestroyBob.
        if (bob)
            if (BrindleMark::Water::Fish* biter = bob->Fish()) biter->StopBitting();
        FinalizeFishing(false);
        // Cleared only after FinalizeFishing, so interruptions stay ignored while the game mode
        // changes.
        fishEndingProcessStarted = false;
        DestroyBob();
        return;
    }
    // The catch's presentation ends in FinalizeFishing(true).
    if (!CheckPlayerCaughtNewRecipe()) {
        // Read before DestroyBob below. The presentation outlives the bob, so it is handed the
        // definition and length and not the fish.
        const BrindleMark::Water::Fish* caught = bob ? bob->Fish() : nullptr;
        const auto [definition, length] =
            caught ? caught->GetFishCaught() : std::pair<const engine::InvItemDefinition*, float>{nullptr, 0.0f};
        if (definition) {
            ShowAndGivePlayerFish(*definition, length);
        } else {
            engine::Log::Error("Fishing: the landed fish gives no item; nothing is caught");
            // With no presentation to wait for, the attempt is closed here. It still counts as a
            // success, so it costs energy like any landed fish.
            FinalizeFishing(true);
            fishEndingProcessStarted = false;
        }
    }
    DestroyBob();
}

bool FishingHandler::CheckPlayerCaughtNewRecipe() {
    const engine::InvItemDefinition* scroll = fishingRecipies ? fishingRecipies->CheckPlayerCaughtNewRecipe() : nullptr;
    if (!scroll) return false;
    ShowAndGivePlayerRecipe(*scroll);
    return true;
}

void FishingHandler::ShowAndGivePlayerFish(const engine::InvItemDefinition& definition, float length) {
    // Stops a presentation still running, so that two never move and repaint the held sprite at
    // the same time.
    if (presentation_) StopRoutine(presentation_);
    presentation_ = StartRoutine(ShowAndGivePlayerFishRoutine(&definition, length));
}

void FishingHandler::ShowAndGivePlayerRecipe(const engine::InvItemDefinition& scroll) {
    if (presentation_) StopRoutine(presentation_);
    presentation_ = StartRoutine(ShowAndGivePlayerRecipeRoutine(&scroll));
}

void FishingHandler::ShowingWhatCaughtStage1(const engine::InvItemDefinition& definition) {
    // The item is given before the presentation's first wait, so the player already has it
    // whatever becomes of the routine afterwards.
    if (Player* player = Player::Instance()) player->AddToInventoryOneByOne(definition, 1);
    if (engine::SpriteRenderer* held = HeldSprite()) held->SetSprite(nullptr);
}

engine::Vector3 FishingHandler::ShowingWhatCaughtStage2(const engine::InvItemDefinition& definition) {
    engine::SpriteRenderer* held = HeldSprite();
    if (!held) return {};
    // Saved before the sprite is moved; the routine keeps it across the wait and gives it to stage
    // 3 to put the sprite back.
    const engine::Vector3 previous = held->transform().localPosition();
    const Player* player = Player::Instance();
    switch (player ? player->GetDirection() : Direction::None) {
        case Direction::Left:
            held->transform().SetLocalPosition(FISH_LEFT_POSITION);
            break;
        case Direction::Down:
            held->transform().SetLocalPosition(FISH_DOWN_POSITION);
            break;
        case Direction::Up:
            held->transform().SetLocalPosition(FISH_UP_POSITION);
            break;
        // Covers facing right as well as a missing player or direction.
        default:
            held->transform().SetLocalPosition(FISH_RIGHT_POSITION);
            break;
    }
    engine::SpriteRef icon;
    // Without an icon attribute the held sprite stays empty, as stage 1 left it.
    if (definition.DefaultItem() &&
        definition.DefaultItem()->TryGetAttributeValue(BrindleMark::Attributes::Icon_Sprite, icon))
        held->SetSprite(icon);
    return previous;
}

void FishingHandler::ShowingWhatCaughtStage3(const engine::Vector3& previousLocalPosition) {
    if (engine::SpriteRenderer* held = HeldSprite()) {
        held->transform().SetLocalPosition(previousLocalPosition);
        held->SetSprite(nullptr);
    }
}

bool FishingHandler::CheckPlayerNewFish(const engine::InvItemDefinition& definition) const {
    // With no record table every fish counts as a new kind.
    return !fishRecords || !fishRecords->HasEntryInRecordTable(definition);
}

// More than a check: when the length is a record it also stores it, plays the sound and raises the
// event. Call it once per catch.
bool FishingHandler::CheckPlayerNewRecordWithFish(const engine::InvItemDefinition& definition, float length) {
    if (!fishRecords || !fishRecords->IsRecord(definition, length)) return false;
    fishRecords->SetNewRecord(definition, length);
    PlaySound(SoundName::NewLevelNewRecord);
    EventHandler::CallFishNewRecord(HubDefinition(definition), length);
    return true;
}

// The routine keeps only the pointer across its waits, so the definition has to outlive the whole
// presentation; the length is its own copy.
engine::Routine FishingHandler::ShowAndGivePlayerFishRoutine(const engine::InvItemDefinition* definition,
                                                             float length) {
    namespace Text = BrindleMark::TextCatalog;
    ShowingWhatCaughtStage1(*definition);
    engine::Log::Info(
        engine::Concat("Fishing: caught ", definition->name(), ", ", engine::NumberFormat::Fixed(length, 2), " cm"));
    co_await engine::WaitForSeconds(WAIT_BEFORE_ANIMATION);
    const engine::Vector3 previous = ShowingWhatCaughtStage2(*definition);
    EventHandler::CallFishingRodFishCought(HubDefinition(*definition));
    VFXManager* vfx = VFXManager::Instance();
    PopupManager* popups = PopupManager::Instance();
    const auto congratulate = [popups](const std::string& text) {
        engine::Log::Info("Fishing popup: " + text);
        if (popups) popups->ShowCongratulationPopup(PlayerPivot(), text, kPopupSeconds);
    };
    // Has to be asked before the record is written, because storing the first length gives the
    // fish its entry and it would no longer look new.
    const bool newKind = CheckPlayerNewFish(*definition);
    if (newKind) {
        if (vfx) vfx->FishNewRecordEffect(definition->DefaultItem().get(), length);
        congratulate(Text::Manager::GetText(BrindleMark::WordIDs::FishingCaughtSomethingNew) + ": " +
                     Text::Manager::GetInventoryItemNameText(definition->name()));
        // The result is ignored because the popup for a new kind has already been shown; the call
        // is made to store the first length. A first catch therefore gets one congratulation and
        // not two.
        CheckPlayerNewRecordWithFish(*definition, length);
    } else if (CheckPlayerNewRecordWithFish(*definition, length)) {
        if (vfx) vfx->FishNewRecordEffect(definition->DefaultItem().get(), length);
        congratulate(Text::Manager::GetText(BrindleMark::WordIDs::FishNewRecordEffect) + " - " +
                     engine::NumberFormat::Fixed(length, 2) + " cm");
    }
    // Only shown here: this routine displays the item's experience value and does not add it to
    // the player's stats. A fish without the attribute gets no popup.
    int32_t experience = 0;
    if (definition->DefaultItem() &&
        definition->DefaultItem()->TryGetAttributeValue(BrindleMark::Attributes::Experience_Int, experience)) {
        const std::string text = engine::Concat(experience, " XP");
        engine::Log::Info("Fishing popup: " + text);
        if (popups) popups->ShowXPpopup(PlayerPivot() + kExperiencePopupOffset, text);
    }
    // The catch stays in view for this wait. The sprite is restored before FinalizeFishing, so the
    // default mode starts with the held sprite back in place.
    co_await engine::WaitForSeconds(WAIT_AFTER_ANIMATION);
    ShowingWhatCaughtStage3(previous);
    FinalizeFishing(true);
    // Comes last, so interruptions are ignored for the whole presentation and cannot turn a landed
    // catch into a failure.
    fishEndingProcessStarted = false;
}

// Goes through the same three stages as a fish, but skips the records, the caught-fish event and
// the experience popup. The scroll has to outlive the waits, since only its pointer is kept.
engine::Routine FishingHandler::ShowAndGivePlayerRecipeRoutine(const engine::InvItemDefinition* scroll) {
    ShowingWhatCaughtStage1(*scroll);
    engine::Log::Info(engine::Concat("Fishing: caught a recipe scroll, ", scroll->name()));
    co_await engine::WaitForSeconds(WAIT_BEFORE_ANIMATION);
    const engine::Vector3 previous = ShowingWhatCaughtStage2(*scroll);
    if (VFXManager* vfx = VFXManager::Instance()) vfx->FishingRecipeCoughtEffect();
    PlaySound(SoundName::NewLevelNewRecord);
    co_await engine::WaitForSeconds(WAIT_AFTER_ANIMATION);
    ShowingWhatCaughtStage3(previous);
    FinalizeFishing(true);
    fishEndingProcessStarted = false;
}

// The common exit of both outcomes. Mode, menu state and the two cast components are reset
// whatever the result, so a failed attempt leaves nothing of the throw running.
void FishingHandler::FinalizeFishing(bool success) {
    if (Player* player = Player::Instance())
        if (InputCategories* categories = player->GetInputCategories()) categories->ChangeGameMode(GameMode::Default);
    if (auto* locator = BrindleMark::Menu::MenuLocator::Instance())
        if (auto* machine = locator->MenuStateMachine()) machine->HandleInput(BrindleMark::Menu::Menu::None);
    if (castPowerHandler) castPowerHandler->SetEnabled(false);
    if (castHandler) castHandler->SetEnabled(false);
    engine::Log::Info(std::string("Fishing: the attempt ended in ") + (success ? "success" : "failure") +
                      "; the mode is back to Default");
    // A failed attempt costs no energy. A success takes one point, for example from 10 to 9, and
    // announces it even if the player's stats are not found.
    if (!success) return;
    if (auto* stats = BrindleMark::Stats::CharacterStats::OfPlayer())
        stats->SetCurrentEnergy(stats->CurrentEnergy() - 1);
    EventHandler::CallToolConsumedEnergy(1);
}

void FishingHandler::FishingInterruption() {
    if (fishEndingProcessStarted) return;
    // An interruption before the throw still sends a bob out, so the attempt ends along the usual
    // path. ThrowBob is called directly because EnableLine would only park the request while the
    // dial is enabled.
    if (!bob && fishingEnabled) ThrowBob(true, {});
    EndFishing(false);
}

HOLLOWMERE_REGISTER_COMPONENT(FishingHandler)
