#pragma once

#include <array>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class InvActionButton;
namespace ui {
class Image;
class RectTransform;
class TextLabel;
}  // namespace ui
}  // namespace engine

namespace BrindleMark::NPC {

class NPCRelationships;
class NPCRelationshipsMenu;

// One villager's row of the relationships page: portrait, name, level icon, gauge and value.
// Content fields (paths inside the row): "representativePortrait", "charName",
// "iconRelationshipLevel", "gaugeImage" (its rectangle is the fill), "gaugeParentObject",
// "relationshipValue", "actionButton"; "relationshipsColor1".."4" ([r, g, b, a]) and
// "relationshipsSprite1".."4" (sprite paths), level 1 lowest.
class NPCRelationshipsEntry : public engine::Component {
public:
    // Level 1 for 0..25, 2 for 26..50, 3 for 51..75, 4 above.
    static int RelationshipLevel(int value);

    engine::Ref<engine::ui::Image> representativePortrait;
    engine::Ref<engine::ui::TextLabel> charName;
    engine::Ref<engine::ui::Image> iconRelationshipLevel;
    engine::Ref<engine::ui::RectTransform> gaugeImageRectTr;
    engine::Ref<engine::ui::Image> gaugeImage;
    engine::Ref<engine::ui::RectTransform> gaugeParentObject;
    engine::Ref<engine::ui::TextLabel> relationshipValue;
    std::array<engine::Color, 4> relationshipsColor{};
    std::array<std::string, 4> relationshipsSprite{};
    engine::Ref<engine::InvActionButton> actionButton;
    engine::Ref<NPCRelationshipsMenu> nPCRelationshipsMenu;

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnDestroy() override;

    void Init(const std::string& name, NPCRelationshipsMenu* menu);
    void SnapOnSelect();
    void UpdateInfo(const NPCRelationships& relationships);
    engine::InvActionButton* Button() const { return actionButton.get(); }

private:
    int selectListener = -1;
};

}  // namespace BrindleMark::NPC
