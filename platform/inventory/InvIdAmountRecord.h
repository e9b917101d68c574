#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// An amount of one currency or item by ID, as the inventory framework saves it.
struct InvIdAmountRecord {
    static constexpr std::string_view TypeName = "InvIdAmountRecord";
    uint32_t ID = 0;
    int32_t Amount = 0;
    std::string name;

    template <class V>
    void Visit(V& v) {
        v("ID", ID);
        v("Amount", Amount);
        v("name", name);
    }
    bool operator==(const InvIdAmountRecord&) const = default;
};

}  // namespace engine
