#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/inventory/InvItemInfo.h"

namespace engine {

class InvInventory;
class InvItemCollection;
class InvItemCategory;

// A rule of an inventory on what its collections take and give. Conditions only answer; they
// never change the inventory. AddCondition returns the info with the amount that may be added
// (the info itself when all may, None when nothing may); RemoveCondition likewise for removal.
class InvItemRestriction {
public:
    virtual ~InvItemRestriction() = default;
    // Called when the restriction joins an inventory (and again with force to re-read it).
    virtual void Initialize(InvInventory& inventory, bool force);
    virtual InvItemInfo AddCondition(const InvItemInfo& itemInfo, const InvItemCollection& receiver) const;
    virtual InvItemInfo RemoveCondition(const InvItemInfo& itemInfo, const InvItemCollection& giver) const;
    // Told when an actual add (not a question) was refused by this restriction.
    virtual void OnAddRefused(const InvItemInfo& /*itemInfo*/, const InvItemCollection& /*receiver*/) const {}

protected:
    InvInventory* inventory_ = nullptr;
};

// Limits a group of collections (by name; none listed = all) to a number of stacks together.
class InvGroupItemRestriction : public InvItemRestriction {
public:
    explicit InvGroupItemRestriction(int32_t fullSizeLimit, std::vector<std::string> collectionNames = {})
        : fullSizeLimit_(fullSizeLimit < 0 ? 0 : fullSizeLimit), collectionNames_(std::move(collectionNames)) {}

    int32_t FullSizeLimit() const { return fullSizeLimit_; }
    void SetFullSizeLimit(int32_t limit) { fullSizeLimit_ = limit < 0 ? 0 : limit; }
    bool Applies(const InvItemCollection& collection) const;
    // Stacks held by the collections of the group.
    int32_t StackCount() const;

    InvItemInfo AddCondition(const InvItemInfo& itemInfo, const InvItemCollection& receiver) const override;

private:
    int32_t fullSizeLimit_;
    std::vector<std::string> collectionNames_;
};

// Lets the named collections (none listed = all) take only items inherently contained in one of
// the categories. A refused add raises "c_ItemCollection_OnCategoryRestriction_ItemInfo" on the
// receiving collection; asking the condition raises nothing.
class InvCategoryItemRestriction : public InvItemRestriction {
public:
    InvCategoryItemRestriction(std::vector<const InvItemCategory*> categories,
                               std::vector<std::string> collectionNames = {})
        : categories_(std::move(categories)), collectionNames_(std::move(collectionNames)) {}

    const std::vector<const InvItemCategory*>& Categories() const { return categories_; }
    bool Allows(const InvItemInfo& itemInfo) const;

    InvItemInfo AddCondition(const InvItemInfo& itemInfo, const InvItemCollection& receiver) const override;
    void OnAddRefused(const InvItemInfo& itemInfo, const InvItemCollection& receiver) const override;

private:
    std::vector<const InvItemCategory*> categories_;
    std::vector<std::string> collectionNames_;
};

}  // namespace engine
