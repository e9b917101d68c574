/*
 * Keeps the held tool drawn from the sheet of its material. An equip event picks the sheet through
 * the swap info, by tool and then by the item's material, and LateUpdate replaces the renderer's
 * sprite with the one of the same name from that sheet. The two halves share only
 * currentSpritesheet_, which stays null, leaving sprites untouched, until a first sheet loads.
 */
#include "player/customisation/ToolCustomisation.h"

#include "core/constants/Attributes.h"
#include "core/events/EventHandler.h"
#include "core/types/Material.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemInfo.h"

void ToolCustomisation::Configure(const engine::ConfigNode& fields) {
    if (fields.Has("textureCustomisationSwapInfo"))
        textureCustomisationSwapInfo =
            ToolTextureCustomisationSwapInfo::Load(fields.String("textureCustomisationSwapInfo"));
    fields.Reference("toolSpriteRenderer", toolSpriteRenderer);
}

void ToolCustomisation::Awake() {
    if (!toolSpriteRenderer) toolSpriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void ToolCustomisation::OnEnable() {
    EventHandler::OnToolEquipped.Subscribe(this, &ToolCustomisation::ChangeToolTexture);
}

void ToolCustomisation::OnDisable() {
    EventHandler::OnToolEquipped.Unsubscribe(this, &ToolCustomisation::ChangeToolTexture);
}

void ToolCustomisation::ChangeToolTexture(Tool* tool, engine::InvItemInfo* itemInfo) {
    if (lastFrameUpdated == engine::Time::frameCount()) return;
    // Marked before the checks below, so the frame's first event counts even when it changes no
    // sheet.
    lastFrameUpdated = engine::Time::frameCount();
    if (!itemInfo || itemInfo->IsNone() || !textureCustomisationSwapInfo) return;
    Material material = Material::Copper;
    if (!itemInfo->Item()->TryGetAttributeValue(BrindleMark::Attributes::Material_Material, material)) return;
    const CustomisationTextureInfo* info = textureCustomisationSwapInfo->GetInfoForTool(tool);
    if (!info) return;
    const int index = info->GetIndexOf(material);
    if (index < 0) return;
    // A sheet that fails to load leaves the previous one in use.
    if (auto sheet = engine::SpriteSheet::Load(info->cachedTextures[static_cast<size_t>(index)]))
        currentSpritesheet_ = std::move(sheet);
}

void ToolCustomisation::LateUpdate() {
    engine::SpriteRenderer* renderer = toolSpriteRenderer.get();
    if (!renderer || !renderer->sprite() || !currentSpritesheet_) return;
    // Sheets are matched by sprite name, so a material sheet must name its sprites as the base
    // sheet does; a name it lacks leaves the base sprite showing.
    if (engine::SpriteRef swapped = currentSpritesheet_->Find(renderer->sprite()->name()))
        if (swapped != renderer->sprite()) renderer->SetSprite(std::move(swapped));
}

HOLLOWMERE_REGISTER_COMPONENT(ToolCustomisation)
