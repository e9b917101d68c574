#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace BrindleMark::Save {

// One stack in a storage container's slot.
struct SaveItemInfo {
    static constexpr std::string_view TypeName = "BrindleMark.Save.SaveItemInfo";
    uint32_t ID = 0;
    int32_t Amount = 0;
    int32_t index = 0;

    SaveItemInfo() = default;
    SaveItemInfo(uint32_t id, int32_t amount, int32_t index_) : ID(id), Amount(amount), index(index_) {}
    template <class V>
    void Visit(V& v) {
        v("ID", ID);
        v("Amount", Amount);
        v("index", index);
    }
    bool operator==(const SaveItemInfo&) const = default;
};

// One entry per item collection, each the stacks of that collection.
struct SaveItemInfoData {
    static constexpr std::string_view TypeName = "BrindleMark.Save.SaveItemInfoData";
    std::vector<std::vector<SaveItemInfo>> items;
    template <class V>
    void Visit(V& v) {
        v("items", items);
    }
};

}  // namespace BrindleMark::Save
