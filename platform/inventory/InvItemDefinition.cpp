/*
 * Holds the data of one kind of item and resolves its attributes, with the category as fallback.
 */
#include "platform/inventory/InvItemDefinition.h"

#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemCategory.h"

namespace engine {

InvItemDefinition::InvItemDefinition(uint32_t id, std::string name, const InvItemCategory* category)
    : id_(id), name_(std::move(name)), category_(category) {}

InvItemDefinition::~InvItemDefinition() = default;

const InvAttributeValue* InvItemDefinition::FindAttribute(std::string_view name) const {
    // An own attribute hides the category's; null means neither has it.
    if (const InvAttributeValue* own = attributes_.Find(name)) return own;
    return category_ ? category_->FindAttribute(name) : nullptr;
}

}  // namespace engine
