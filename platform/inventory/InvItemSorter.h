#pragma once

#include <vector>

#include "platform/inventory/InvItemInfo.h"

namespace engine {

// An order of item infos for a grid's layout: Compare gives -1, 0 or 1; equal infos keep
// their order.
class InvItemSorter {
public:
    virtual ~InvItemSorter() = default;
    virtual int Compare(const InvItemInfo& first, const InvItemInfo& second) const = 0;
    void Sort(std::vector<InvItemInfo>& infos) const;
};

}  // namespace engine
