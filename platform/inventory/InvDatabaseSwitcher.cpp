/*
 * Carries a category over to another database; the name is tried before the ID, so a match by
 * number counts only when no category there shares the name.
 */
#include "platform/inventory/InvDatabaseSwitcher.h"

#include "platform/inventory/InvDatabase.h"
#include "platform/inventory/InvItemCategory.h"

namespace engine {

const InvItemCategory* InvMostSimilarCategory(const InvDatabase& database, const InvItemCategory& category) {
    if (const InvItemCategory* same = database.FindCategory(category.name())) return same;
    if (const InvItemCategory* same = database.FindCategory(category.ID())) return same;
    return database.Categories().empty() ? nullptr : database.Categories().front().get();
}

}  // namespace engine
