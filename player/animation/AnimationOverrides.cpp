/*
 * Builds two indexes over the registered clips, one by clip and one by key, and uses them to
 * re-dress part animators. A request goes from the animator's present clip to its animation name,
 * then with the wanted part and variant to a key, and from there to the new clip. Configure has to
 * come before the first fill, because the indexes are built once, by Start or by the first
 * request, whichever is earlier.
 */
#include "player/animation/AnimationOverrides.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorOverrideController.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

HOLLOWMERE_REGISTER_COMPONENT(AnimationOverrides)

void AnimationOverrides::Configure(const engine::ConfigNode& fields) {
    fields.Reference("character", character);
    // Configuring again replaces the list instead of adding to it. The order of the names matters,
    // as the earlier of two clashing registrations wins.
    soAnimationTypeArray.clear();
    for (const std::string& name : fields.StringList("soAnimationTypeArray"))
        for (auto& registration : SO_AnimationType::Load(name)) soAnimationTypeArray.push_back(std::move(registration));
}

void AnimationOverrides::Start() {
    FillDictionaries();
}

void AnimationOverrides::FillDictionaries() {
    if (filled_) return;
    filled_ = true;
    for (const auto& registration : soAnimationTypeArray) {
        // The list is a public field, so an empty entry or one without a clip is passed over
        // before its clip is used.
        if (!registration || !registration->animationClip) continue;
        const std::string key = registration->GetKey();
        // The clip's address is the key, so two different clips of the same name do not clash. The
        // insertion keeps an existing entry and reports false.
        const bool newClip =
            animationTypeDictionaryByAnimaiton.emplace(registration->animationClip.get(), registration).second;
        // Independent of the insertion above: a clip registered under two keys is found by both
        // keys, but its own lookup gives only the first registration's animation name.
        const bool newKey = animationTypeDictionaryByCompositeAttributeKey.emplace(key, registration).second;
        if (!newClip)
            engine::Log::Error("AnimationOverrides: the clip '" + registration->animationClip->name() +
                               "' is registered twice; the first registration counts");
        if (!newKey)
            engine::Log::Error("AnimationOverrides: the key " + key +
                               " is registered twice; the first registration counts");
    }
}

void AnimationOverrides::ApplyCharacterCustomisationParameters(const std::vector<CharacterAttribute>& attributes) {
    // A request can arrive before Start; without this the maps would be empty and no clip would be
    // replaced.
    FillDictionaries();
    engine::GameObject* holder = character ? character.get() : &gameObject();
    const std::vector<engine::Animator*> animators = holder->GetComponentsInChildren<engine::Animator>();
    for (const CharacterAttribute& attribute : attributes) {
        const std::string_view partName = ToString(attribute.characterPart);
        engine::Animator* animator = nullptr;
        // The first animator whose object has exactly the part's name is taken, such as "Tool".
        for (engine::Animator* candidate : animators)
            if (candidate->gameObject().name() == partName) {
                animator = candidate;
                break;
            }
        // The graph is required too, because the override controller is built on top of it.
        if (!animator || !animator->runtimeAnimatorController()) {
            engine::Log::Error("AnimationOverrides: no animator with a graph named " + std::string(partName) +
                               " among the children of " + holder->name());
            continue;
        }
        auto overrideController =
            std::make_shared<engine::AnimatorOverrideController>(animator->runtimeAnimatorController());
        std::vector<engine::AnimatorOverrideController::ClipPair> overrides;
        for (const auto& [clip, replacement] : overrideController->GetOverrides()) {
            // Only the animation name is used from this registration; part and variant come from
            // the attribute. For (Tool, Axe), a clip registered as RunUp leads to the key
            // "ToolAxeRunUp".
            const auto registered = animationTypeDictionaryByAnimaiton.find(clip.get());
            if (registered == animationTypeDictionaryByAnimaiton.end()) continue;
            const auto variantClip = animationTypeDictionaryByCompositeAttributeKey.find(SO_AnimationType::GetKey(
                attribute.characterPart, attribute.partVariantType, registered->second->animationName));
            // A clip that is unregistered, or has no counterpart in the variant, adds no pair, so
            // this request asks for no change to it.
            if (variantClip == animationTypeDictionaryByCompositeAttributeKey.end()) continue;
            overrides.emplace_back(clip, variantClip->second->animationClip);
        }
        overrideController->ApplyOverrides(overrides);
        // Set within the loop, so a later attribute for the same part builds on this controller.
        animator->SetRuntimeAnimatorController(std::move(overrideController));
    }
}
