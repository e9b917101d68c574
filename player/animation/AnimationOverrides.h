#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "player/animation/CharacterAttribute.h"
#include "player/animation/SO_AnimationType.h"

namespace engine {
class AnimationClip;
class GameObject;
}  // namespace engine

// Swaps the clips the character's part animators play, so that one graph per part serves every
// tool and pose: asking for (part, variant) replaces each clip in effect on that part by the clip
// registered under the same animation name for the new variant.
class AnimationOverrides : public engine::Component {
public:
    // "character" (path of the object whose children hold the part animators; default this
    // object), "soAnimationTypeArray" (names of registration resources under Data/AnimationTypes/).
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;

    // For each attribute in order, the part's animator gets a new override controller over the
    // one it plays. A part without an animator of its name among the character's children is
    // logged and skipped.
    void ApplyCharacterCustomisationParameters(const std::vector<CharacterAttribute>& attributes);

    engine::Ref<engine::GameObject> character;
    std::vector<std::shared_ptr<const SO_AnimationType>> soAnimationTypeArray;
    std::map<const engine::AnimationClip*, std::shared_ptr<const SO_AnimationType>> animationTypeDictionaryByAnimaiton;
    std::map<std::string, std::shared_ptr<const SO_AnimationType>> animationTypeDictionaryByCompositeAttributeKey;

private:
    // Fills both maps once; a variant asked for before the first frame still finds its clips.
    void FillDictionaries();
    bool filled_ = false;
};
