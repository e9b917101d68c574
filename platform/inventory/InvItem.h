#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/inventory/InvAttribute.h"

namespace engine {

class InvItemDefinition;
class InvItemCategory;

// An item: a definition plus the attributes this item overrides. Items are shared
// (std::shared_ptr) and registered by ID in InvRegistry.
class InvItem : public InvAttributeHolder {
public:
    InvItem(uint32_t id, const InvItemDefinition& definition);

    uint32_t ID() const { return id_; }
    // The item's own name: its definition's when it is made, kept until set otherwise (a saved
    // item keeps the name it was saved with).
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const InvItemDefinition& GetItemDefinition() const { return *definition_; }
    const InvItemCategory* GetCategory() const;
    bool IsMutable() const;
    bool IsDefaultItem() const;

    // Attributes this item sets itself (the Override level of the lookup); every attribute an
    // item holds that does not inherit its definition's value is one of these.
    const InvAttributeCollection& OverriddenAttributes() const { return overrides_; }
    // Refused (logged) on an immutable item: its values are the definition's for everyone.
    bool OverrideAttribute(std::string name, InvAttributeValue value);
    bool RemoveOverride(std::string_view name);

    // Same definition and equal overridden attributes: the items stack together.
    bool ValueEquivalentTo(const InvItem& other) const;
    // Same object or value equivalent.
    static bool SimilarItems(const InvItem* a, const InvItem* b);

    const InvAttributeValue* FindAttribute(std::string_view name) const override;

    // Only InvRegistry changes an ID (registration of a saved item whose ID is taken).
    void SetID(uint32_t id) { id_ = id; }

private:
    uint32_t id_;
    const InvItemDefinition* definition_;
    std::string name_;
    InvAttributeCollection overrides_;
};

}  // namespace engine
