/*
 * Sorts item infos in place; only a negative Compare result puts one info before another.
 */
#include "platform/inventory/InvItemSorter.h"

#include <algorithm>

namespace engine {

void InvItemSorter::Sort(std::vector<InvItemInfo>& infos) const {
    std::stable_sort(infos.begin(), infos.end(),
                     [this](const InvItemInfo& a, const InvItemInfo& b) { return Compare(a, b) < 0; });
}

}  // namespace engine
