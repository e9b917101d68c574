/*
 * Fills one row of the relationships page and reports its selection to the page. Configure
 * resolves the widgets, Init names the row, ties it to its menu and starts listening to the
 * button, and UpdateInfo can then be called repeatedly to show current values. Selecting the
 * button goes through SnapOnSelect to the menu, which scrolls the row into view.
 */
#include "villagers/relationships/NPCRelationshipsEntry.h"

#include "core/text/TextCatalogManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvActionButton.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "villagers/npc/NPCRelationships.h"
#include "villagers/npc/NPC_Data.h"
#include "villagers/relationships/NPCRelationshipsMenu.h"

namespace BrindleMark::NPC {

HOLLOWMERE_REGISTER_COMPONENT(NPCRelationshipsEntry)

namespace {
// The gauge's fill sits 2 units inside each side of its frame.
constexpr float kGaugeInset = 4;

// Gives "sheet/name", or the name alone for a sprite without a sheet; a missing sprite gives an
// empty path.
std::string SpritePath(const engine::SpriteRef& sprite) {
    if (!sprite) return {};
    return sprite->sheet().empty() ? sprite->name() : sprite->sheet() + "/" + sprite->name();
}
}  // namespace

// The limits are strict: 75 is still level 3 and 76 is level 4. Zero and negative values fall
// through to level 1.
int NPCRelationshipsEntry::RelationshipLevel(int value) {
    if (value > 75) return 4;
    if (value > 50) return 3;
    if (value > 25) return 2;
    return 1;
}

void NPCRelationshipsEntry::Configure(const engine::ConfigNode& fields) {
    fields.Reference("representativePortrait", representativePortrait);
    fields.Reference("charName", charName);
    fields.Reference("iconRelationshipLevel", iconRelationshipLevel);
    fields.Reference("gaugeImage", gaugeImage);
    // The same content field is read twice, once for the image that takes the colour and once for
    // the rectangle that takes the width.
    fields.Reference("gaugeImage", gaugeImageRectTr);
    fields.Reference("gaugeParentObject", gaugeParentObject);
    fields.Reference("relationshipValue", relationshipValue);
    fields.Reference("actionButton", actionButton);
    for (size_t i = 0; i < 4; ++i) {
        // Content numbers the levels from 1, the arrays from 0: "relationshipsColor1" lands in
        // slot 0. A colour that is not given becomes white.
        const std::string n = std::to_string(i + 1);
        relationshipsColor[i] = fields.Colour("relationshipsColor" + n, engine::Color::white());
        relationshipsSprite[i] = fields.String("relationshipsSprite" + n);
    }
}

void NPCRelationshipsEntry::Awake() {
    // A button named in the content wins; the row's own component is only the fallback.
    if (!actionButton) actionButton = GetComponent<engine::InvActionButton>();
}

void NPCRelationshipsEntry::OnDestroy() {
    // The listener captures this row, so it must not stay on a button that outlives it.
    if (auto* button = actionButton.get(); button && selectListener >= 0)
        button->onSelect.RemoveListener(selectListener);
    selectListener = -1;
}

void NPCRelationshipsEntry::Init(const std::string& name, NPCRelationshipsMenu* menu) {
    gameObject().SetName(name);
    nPCRelationshipsMenu = menu;
    // selectListener is -1 while nothing is registered. The check keeps a second Init from adding
    // another listener, though it still replaces the name and the menu.
    if (auto* button = actionButton.get(); button && selectListener < 0)
        selectListener = button->onSelect.AddListener([this] { SnapOnSelect(); });
}

void NPCRelationshipsEntry::SnapOnSelect() {
    if (auto* menu = nPCRelationshipsMenu.get()) menu->SnapToScrollView(this);
}

void NPCRelationshipsEntry::UpdateInfo(const NPCRelationships& relationships) {
    const int value = relationships.Relationships();
    // Without villager data the portrait and name stay as they were, while level, gauge and value
    // are still refreshed.
    if (relationships.npcData) {
        if (auto* portrait = representativePortrait.get())
            portrait->SetSprite(SpritePath(relationships.npcData->representationalPortrait));
        if (auto* label = charName.get())
            label->SetText(TextCatalog::Manager::GetText(relationships.npcData->charName));
    }
    const size_t level = static_cast<size_t>(RelationshipLevel(value) - 1);
    if (auto* icon = iconRelationshipLevel.get()) icon->SetSprite(relationshipsSprite[level]);
    if (auto* gauge = gaugeImage.get()) gauge->SetColor(relationshipsColor[level]);
    // With value 60 and a frame 104 wide, the fill is 0.6 * (104 - 4) = 60 wide. The cast comes
    // before the division, which would otherwise drop the fraction.
    if (auto* fill = gaugeImageRectTr.get(); fill && gaugeParentObject)
        fill->SetWidth(static_cast<float>(value) / 100.0f * (gaugeParentObject->width() - kGaugeInset));
    if (auto* label = relationshipValue.get()) label->SetText(std::to_string(value) + "/" + "100");
}

}  // namespace BrindleMark::NPC
