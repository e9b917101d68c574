#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/inventory/InvAttribute.h"

namespace engine {

class InvItem;
class InvItemDefinition;

// A node of the category graph: a category may have several parents. Its attributes are the
// last level of an item's attribute lookup, after its own ones its parents' in order.
class InvItemCategory : public InvAttributeHolder {
public:
    InvItemCategory(uint32_t id, std::string name) : id_(id), name_(std::move(name)) {}

    uint32_t ID() const { return id_; }
    const std::string& name() const { return name_; }
    const std::vector<const InvItemCategory*>& Parents() const { return parents_; }
    const std::vector<const InvItemCategory*>& Children() const { return children_; }
    InvAttributeCollection& OwnAttributes() { return attributes_; }
    const InvAttributeCollection& OwnAttributes() const { return attributes_; }

    // True when other is this category or one of its ancestors.
    bool IsOrDescendsFrom(const InvItemCategory& other) const;
    // True when other is a strict ancestor (this category itself excluded).
    bool DescendsFrom(const InvItemCategory& other) const;
    // True when the category of the item (definition) is this category or descends from it.
    bool InherentlyContains(const InvItem& item) const;
    bool InherentlyContains(const InvItemDefinition& definition) const;
    bool InherentlyContains(const InvItemCategory& category) const { return category.IsOrDescendsFrom(*this); }
    // This category and every descendant, each once, breadth first.
    std::vector<const InvItemCategory*> SelfAndDescendants() const;

    const InvAttributeValue* FindAttribute(std::string_view name) const override;

    // Wiring, done by the database loader.
    void AddParent(InvItemCategory& parent);

private:
    uint32_t id_;
    std::string name_;
    std::vector<const InvItemCategory*> parents_;
    std::vector<const InvItemCategory*> children_;
    InvAttributeCollection attributes_;
};

}  // namespace engine
