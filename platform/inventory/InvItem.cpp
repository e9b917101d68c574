/*
 * Lets an item act as a thin layer over its definition: attribute lookups try the item's own
 * overrides first and fall back to the definition, which also decides category and mutability. The
 * definition is held by plain pointer, so it must outlive the item.
 */
#include "platform/inventory/InvItem.h"

#include "platform/engine/Log.h"
#include "platform/inventory/InvItemDefinition.h"

namespace engine {

InvItem::InvItem(uint32_t id, const InvItemDefinition& definition)
    : id_(id), definition_(&definition), name_(definition.name()) {}

const InvItemCategory* InvItem::GetCategory() const {
    return definition_->GetCategory();
}

bool InvItem::IsMutable() const {
    return definition_->IsMutable();
}

bool InvItem::IsDefaultItem() const {
    // Compared by identity: an equal copy of the default item does not count.
    return definition_->DefaultItem().get() == this;
}

bool InvItem::OverrideAttribute(std::string name, InvAttributeValue value) {
    if (!IsMutable()) {
        Log::Warning("Inventory item '" + this->name() + "' is immutable; attribute '" + name + "' was not overridden");
        return false;
    }
    overrides_.Set(std::move(name), std::move(value));
    return true;
}

bool InvItem::RemoveOverride(std::string_view name) {
    return overrides_.Remove(name);
}

bool InvItem::ValueEquivalentTo(const InvItem& other) const {
    // ID and name take no part, so items with different IDs can still be equivalent.
    return definition_ == other.definition_ && overrides_ == other.overrides_;
}

bool InvItem::SimilarItems(const InvItem* a, const InvItem* b) {
    // Two nulls count as similar; a null and an item do not.
    if (a == b) return true;
    return a != nullptr && b != nullptr && a->ValueEquivalentTo(*b);
}

const InvAttributeValue* InvItem::FindAttribute(std::string_view name) const {
    if (const InvAttributeValue* own = overrides_.Find(name)) return own;
    return definition_->FindAttribute(name);
}

}  // namespace engine
