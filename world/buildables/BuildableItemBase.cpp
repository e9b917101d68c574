/*
 * Gives a placed object its default behaviour: it reads the content fields, names itself, and
 * drops its item and goes when chopped. Configure fills the authored fields, and the manager sets
 * the position and the cells when it places the object. The saved state is empty here, and loading
 * ignores its text, so a subclass with state of its own overrides both methods.
 */
#include "world/buildables/BuildableItemBase.h"

#include <nlohmann/json.hpp>

#include "core/audio/AudioManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvItemDefinition.h"
#include "world/buildables/BuildableDefinitions.h"
#include "world/buildables/BuildableItemManager.h"
#include "world/grid/GridPropertyDetails.h"

namespace {

// An enumeration field authored as a member name or as its number.
std::string MemberText(const engine::ConfigNode& fields, const std::string& key) {
    // at() throws on an absent key, so callers ask Has first. The number 12 becomes the text "12"
    // for the parser, and a value that is neither integer nor string becomes empty text.
    const nlohmann::json& value = fields.Raw().at(key);
    if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
    return value.is_string() ? value.get<std::string>() : std::string();
}

}  // namespace

std::string BuildableItemBase::GetName() const {
    // The name follows from scene, type and anchor, so changing one of them also changes the key
    // under which an interior is looked up.
    return gameObject().scene().name() + " | " + std::string(BuildableItemTypeToString(type)) + " | " +
           position.ToString();
}

engine::GameObject& BuildableItemBase::GetGameObject() {
    return gameObject();
}

void BuildableItemBase::LoadData(const std::string& /*data*/) {}

std::string BuildableItemBase::GetDataToSaveString() const {
    return {};
}

const engine::InvItemDefinition* BuildableItemBase::GetUnderlyingItemDefenition() const {
    return buildables::FindDefinition(itemDefinition);
}

void BuildableItemBase::SetItemDefinition(const engine::InvItemDefinition* definition) {
    // Null clears the name, after which the object resolves to no definition.
    itemDefinition = definition ? definition->name() : std::string();
}

bool BuildableItemBase::CanBeChopped() const {
    // Only the fixture flag protects an object; one with just buildedAtCompilationTime can be
    // chopped.
    return !buildedAtCompilationTimeAndWontBeSaved;
}

std::string BuildableItemBase::CantBeUsedByToolMessage() const {
    return {};
}

void BuildableItemBase::Chop(int /*damage*/, const MovementInfo& /*movementInfo*/, IHitter* /*hitter*/) {
    // Damage is not counted here: one call removes the object.
    if (auto* audio = AudioManager::Instance()) audio->PlaySound(soundOnChopping);
    if (const auto* definition = GetUnderlyingItemDefenition())
        buildables::DropItem(*definition, transform().position());
    else
        engine::Log::Warning(gameObject().name() + ": removed without an item definition, so nothing is dropped");
    // The manager reads the object's type, cells and name to unregister it, so this comes before
    // Destroy.
    if (auto* manager = BuildableItemManager::Instance()) manager->RemoveBuildable(*this);
    engine::Destroy(&gameObject());
}

engine::Vector3 BuildableItemBase::GetClosestToPlayerPoint(const engine::Vector3& /*playerPosition*/) const {
    return transform().position();
}

void BuildableItemBase::OnBuildableItemManagerFinishedInitialization() {}

void BuildableItemBase::Configure(const engine::ConfigNode& fields) {
    // Each field's present value serves as its default, so a key left out of the content changes
    // nothing.
    buildedAtCompilationTimeAndWontBeSaved =
        fields.Bool("buildedAtCompilationTimeAndWontBeSaved", buildedAtCompilationTimeAndWontBeSaved);
    buildedAtCompilationTime = fields.Bool("buildedAtCompilationTime", buildedAtCompilationTime);
    itemDefinition = fields.String("itemDefinition", itemDefinition);
    if (fields.Has("buildableType")) {
        const std::string text = MemberText(fields, "buildableType");
        if (const auto parsed = TryParseBuildableItemType(text))
            type = *parsed;
        else
            engine::Log::Error("BuildableItemBase: \"" + text + "\" names no buildable type; the object keeps None");
    }
    if (fields.Has("itemPurpose")) {
        const std::string text = MemberText(fields, "itemPurpose");
        if (const auto parsed = TryParseBuildableItemPurpose(text))
            itemPurpose = *parsed;
        else
            engine::Log::Error("BuildableItemBase: \"" + text +
                               "\" names no buildable purpose; the object keeps Other");
    }
    if (fields.Has("position")) position = Vector3IntSerializable(fields.Vec3Int("position"));
    if (fields.Has("soundOnChopping")) {
        // An unknown sound keeps the earlier one and, unlike type and purpose, is not logged.
        if (const auto sound = TryParseSoundName(MemberText(fields, "soundOnChopping"))) soundOnChopping = *sound;
    }
}

// The cells hold plain pointers; an object that goes (removed, or with its scene) must not stay listed.
void BuildableItemBase::OnDestroy() {
    // RemoveBuildable may already have taken the object off these cells, so this can be a second
    // removal for the same cell.
    for (const auto& cell : occupiedTiles)
        if (cell) cell->RemoveBuildableItem(this);
}

HOLLOWMERE_REGISTER_COMPONENT(BuildableItemBase)
