#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InvItem;

// How an item is saved: its ID, its definition (by ID, and by name as a fallback when IDs
// were renumbered), and the attributes it overrides, each as kind + JSON value text.
struct InvItemAttributeRecord {
    static constexpr std::string_view TypeName = "Inventory.InvItemAttributeRecord";
    std::string name;
    std::string kind;
    std::string value;

    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("kind", kind);
        v("value", value);
    }
    bool operator==(const InvItemAttributeRecord&) const = default;
};

struct InvItemRecord {
    static constexpr std::string_view TypeName = "Inventory.InvItemRecord";
    uint32_t ID = 0;
    std::string name;
    uint32_t definitionID = 0;
    std::vector<InvItemAttributeRecord> attributes;

    template <class V>
    void Visit(V& v) {
        v("ID", ID);
        v("name", name);
        v("definitionID", definitionID);
        v("attributes", attributes);
    }
    bool operator==(const InvItemRecord&) const = default;

    static InvItemRecord FromItem(const InvItem& item);
    // The registered item to use (registration hand-back applies); null, logged, when the
    // definition is unknown. Broken attributes are logged and skipped.
    static std::shared_ptr<InvItem> ToItem(const InvItemRecord& record);
};

}  // namespace engine
