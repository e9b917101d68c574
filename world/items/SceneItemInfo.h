#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/save/SerializableVectors.h"
#include "platform/engine/Math.h"
#include "platform/inventory/InvTypeNames.h"

namespace engine {
class InvItemInfo;
}

// One loose item as it is saved: enough to make it again from its name.
class SceneItemInfo {
public:
    static constexpr std::string_view TypeName = "SceneItemInfo";

    // Which template recreates the item.
    enum class Category : int32_t { All = 0, Reapable = 1, PickaxeSmall = 2, PickaxeMiddle = 3, PickaxeBig = 4 };

    std::string itemName;
    Category category = Category::All;
    Vector3Serializable position;
    int32_t amount = 0;

    SceneItemInfo() = default;
    // Copies the item's name and the info's amount.
    SceneItemInfo(Category category, const engine::Vector3& position, const engine::InvItemInfo& info);

    template <class V>
    void Visit(V& v) {
        v("itemName", itemName);
        v("category", category);
        v("position", position);
        v("amount", amount);
    }
};

template <>
inline constexpr std::string_view engine::inv::EnumTypeName<SceneItemInfo::Category> = "SceneItemInfo+Category";
