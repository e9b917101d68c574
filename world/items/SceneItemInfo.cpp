/*
 * Builds a save record from a live item info; without an item the name is empty, but the amount is
 * still taken.
 */
#include "world/items/SceneItemInfo.h"

#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemInfo.h"

SceneItemInfo::SceneItemInfo(Category category_, const engine::Vector3& position_, const engine::InvItemInfo& info)
    : itemName(info.Item() ? info.Item()->name() : std::string()),
      category(category_),
      position(position_),
      amount(info.Amount()) {}
