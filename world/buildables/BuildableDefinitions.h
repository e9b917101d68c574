#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "world/items/SceneItemInfo.h"

namespace engine {
class GameObject;
class InvItem;
class InvItemCategory;
class InvItemDefinition;
class InvItemInfo;
}  // namespace engine

// What the buildables read of the item database and of loose items, in one place.
namespace buildables {

// None when the database has no such definition or category.
const engine::InvItemDefinition* FindDefinition(const std::string& name);
const engine::InvItemCategory* FindCategory(const std::string& name);
// Every definition of the category and of its descendants, each once.
std::vector<const engine::InvItemDefinition*> DefinitionsOfCategory(const engine::InvItemCategory& category);
// The item of an item info; none for the empty info.
const engine::InvItem* ItemOf(const engine::InvItemInfo& itemInfo);
// True when the item's category is the named one or descends from it.
bool ItemIsOf(const engine::InvItem& item, const std::string& categoryName);
// The loose items stored for an interior; none when nothing is stored there.
std::optional<std::vector<SceneItemInfo>> StoredItems(const std::string& interiorKey);
// The item a world object carries; none without one.
const engine::InvItem* ItemOnWorldObject(const engine::GameObject& object);
// One item of the definition as a loose item at the position, without a push.
void DropItem(const engine::InvItemDefinition& definition, const engine::Vector3& position);

}  // namespace buildables
