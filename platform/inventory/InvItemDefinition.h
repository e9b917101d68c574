#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/inventory/InvAttribute.h"

namespace engine {

class InvItem;
class InvItemCategory;

// An authored kind of item. Its default item carries the definition's own ID; immutable
// definitions hand out only that item, mutable ones a new item per creation.
class InvItemDefinition : public InvAttributeHolder {
public:
    InvItemDefinition(uint32_t id, std::string name, const InvItemCategory* category);
    ~InvItemDefinition() override;

    uint32_t ID() const { return id_; }
    const std::string& name() const { return name_; }
    const InvItemCategory* GetCategory() const { return category_; }
    // Largest amount one stack holds (at least 1).
    int32_t StackSizeLimit() const { return stackSizeLimit_; }
    bool IsMutable() const { return mutable_; }
    const std::shared_ptr<InvItem>& DefaultItem() const { return defaultItem_; }
    InvAttributeCollection& OwnAttributes() { return attributes_; }
    const InvAttributeCollection& OwnAttributes() const { return attributes_; }

    const InvAttributeValue* FindAttribute(std::string_view name) const override;

    // Set by the database loader before the default item is made.
    void SetStackSizeLimit(int32_t limit) { stackSizeLimit_ = limit < 1 ? 1 : limit; }
    void SetMutable(bool isMutable) { mutable_ = isMutable; }
    void SetDefaultItem(std::shared_ptr<InvItem> item) { defaultItem_ = std::move(item); }

private:
    uint32_t id_;
    std::string name_;
    const InvItemCategory* category_;
    int32_t stackSizeLimit_ = 99;
    bool mutable_ = false;
    InvAttributeCollection attributes_;
    std::shared_ptr<InvItem> defaultItem_;
};

}  // namespace engine
