#include "core/constants/Constants.h"

#include <cstdint>

#include "core/constants/WordCharacters.h"

namespace BrindleMark {

namespace {

// 32-bit FNV-1a over the name's bytes: stable across runs and builds, so the
// animator fields can be initialised at compile time.
constexpr int Fnv1a(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

std::string ItemKey(std::string_view prefix, std::string_view name) {
    std::string key(prefix);
    key.append(name);
    return RemoveNonWordCharacters(key);
}

}  // namespace

constinit const int Constants::eventAnimation = Fnv1a("eventAnimation");
constinit const int Constants::directionInput = Fnv1a("direction");
constinit const int Constants::actionIndex = Fnv1a("actionIndex");
constinit const int Constants::random = Fnv1a("random");
constinit const int Constants::isSleeping = Fnv1a("isSleeping");
constinit const int Constants::isWalking = Fnv1a("isWalking");
constinit const int Constants::isDashing = Fnv1a("isDashing");
constinit const int Constants::isAttacking = Fnv1a("isAttacking");
constinit const int Constants::isEating = Fnv1a("isEating");
constinit const int Constants::isRunning = Fnv1a("isRunning");
constinit const int Constants::isIdle = Fnv1a("isIdle");
constinit const int Constants::isCarrying = Fnv1a("isCarrying");
constinit const int Constants::toolEffect = Fnv1a("toolEffect");
constinit const int Constants::isUsingToolRight = Fnv1a("isUsingToolRight");
constinit const int Constants::isUsingToolLeft = Fnv1a("isUsingToolLeft");
constinit const int Constants::isUsingToolUp = Fnv1a("isUsingToolUp");
constinit const int Constants::isUsingToolDown = Fnv1a("isUsingToolDown");
constinit const int Constants::isLiftingToolRight = Fnv1a("isLiftingToolRight");
constinit const int Constants::isLiftingToolLeft = Fnv1a("isLiftingToolLeft");
constinit const int Constants::isLiftingToolUp = Fnv1a("isLiftingToolUp");
constinit const int Constants::isLiftingToolDown = Fnv1a("isLiftingToolDown");
constinit const int Constants::holding = Fnv1a("holding");
constinit const int Constants::isSwingingToolRight = Fnv1a("isSwingingToolRight");
constinit const int Constants::isSwingingToolLeft = Fnv1a("isSwingingToolLeft");
constinit const int Constants::isSwingingToolUp = Fnv1a("isSwingingToolUp");
constinit const int Constants::isSwingingToolDown = Fnv1a("isSwingingToolDown");
constinit const int Constants::idleRight = Fnv1a("idleRight");
constinit const int Constants::idleLeft = Fnv1a("idleLeft");
constinit const int Constants::idleUp = Fnv1a("idleUp");
constinit const int Constants::idleDown = Fnv1a("idleDown");
constinit const int Constants::idle = Fnv1a("idle");
constinit const int Constants::sow = Fnv1a("sow");
constinit const int Constants::pullUp = Fnv1a("pullUp");
constinit const int Constants::sitOnChair = Fnv1a("sitOnChair");
constinit const int Constants::sword = Fnv1a("sword");
constinit const int Constants::fishingRod = Fnv1a("fishingRod");
constinit const int Constants::fishingStop = Fnv1a("fishingStop");
constinit const int Constants::fishingFail = Fnv1a("fishingFail");
constinit const int Constants::reel = Fnv1a("reel");
constinit const int Constants::fishPull = Fnv1a("Pull");
constinit const int Constants::bobInWater = Fnv1a("InWater");
constinit const int Constants::attack = Fnv1a("Attack");
constinit const int Constants::death = Fnv1a("Death");
constinit const int Constants::stopedWorkingLongAgo = Fnv1a("stopedWorkingLongAgo");
constinit const int Constants::stopedWorking = Fnv1a("stopedWorking");
constinit const int Constants::working = Fnv1a("working");

int Constants::AnimatorParameterHash(std::string_view parameterName) {
    return Fnv1a(parameterName);
}

std::string Constants::GetDialogueNameIDForLocalisationService(std::string_view dialogueName, std::string_view name) {
    std::string key = "D_";
    key.append(dialogueName).append("_").append(name);
    std::erase(key, '-');
    return key;
}

std::string Constants::GetInventoryItemNameIDForLocalisationService(std::string_view name) {
    return ItemKey(ItemNameLocalisationStartKey, name);
}

std::string Constants::GetInventoryItemDescriptionIDForLocalisationService(std::string_view name) {
    return ItemKey(ItemDescriptionLocalisationStartKey, name);
}

}  // namespace BrindleMark
