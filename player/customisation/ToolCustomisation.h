#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "player/customisation/ToolTextureCustomisationSwapInfo.h"

class Tool;
namespace engine {
class InvItemInfo;
}

// Swaps the held tool's sprites for the sheet of its material: the animation sets the base
// tool sprite every frame, and the swap runs after it, once all updates are done.
class ToolCustomisation : public engine::Component {
public:
    // "textureCustomisationSwapInfo" (asset under Data/ToolTextures/), "toolSpriteRenderer"
    // (path; this object's renderer when absent).
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // At most once a frame; an item without a known material keeps the previous sheet.
    void ChangeToolTexture(Tool* tool, engine::InvItemInfo* itemInfo);
    const std::shared_ptr<const engine::SpriteSheet>& currentSpritesheet() const { return currentSpritesheet_; }

    std::shared_ptr<const ToolTextureCustomisationSwapInfo> textureCustomisationSwapInfo;
    engine::Ref<engine::SpriteRenderer> toolSpriteRenderer;

private:
    int lastFrameUpdated = -1;
    std::shared_ptr<const engine::SpriteSheet> currentSpritesheet_;
};
